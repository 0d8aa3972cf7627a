#include "calculators/engineering/own_cost_window.h"

#include "core/global.h"
#include "platform/numeric_edit.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <iterator>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Cost of Ownership", {8, 6, 456, 34}),
    panel("Panel1", {8, 46, 624, 352}),
    group("PriceGroup", " Delivered Price (total, incl. attachments) ", {6, 2, 302, 48}, "Panel1"),
    group("ResidualValueGroup", " Residual Value at Replacment ", {6, 52, 302, 96}, "Panel1"),
    group("ARIGroup", " Adjust Residual for Inflation ", {6, 150, 302, 72}, "Panel1"),
    group("OperatingCostGroup", " Total Operating Cost ", {6, 224, 302, 66}, "Panel1"),
    group("InterestCostGroup", "Interest Cost and Depreciation per Hour", {316, 2, 302, 144}, "Panel1"),
    group("InsuranceGroup", "Insurance Cost per Hour", {316, 150, 302, 96}, "Panel1"),
    group("TaxGroup", " Other Fixed Costs ", {316, 250, 302, 96}, "Panel1"),
};

constexpr Field Fields[] = {
    {.name = "OCEdit", .parent = "OperatingCostGroup",
     .label = "Hourly operating cost (fuel, repairs, maintenance, etc.):", .labelRect = {4, 18, 182, 40},
     .rect = {190, 26, 104, 22}, .hint = "Enter total operating costs per hour"},
    {.name = "THCOEdit", .parent = "Panel1", .label = "Ownership cost per hour:", .labelRect = {6, 296, 226, 22},
     .rect = {236, 296, 72, 22}, .kind = Kind::Result},
    {.name = "THCOOEdit", .parent = "Panel1", .label = "Owning and operating cost per hour:",
     .labelRect = {6, 322, 226, 22}, .rect = {236, 322, 72, 22}, .kind = Kind::Result},
};

constexpr Field Price[] = {
    {.name = "DPEdit", .label = "Delivered price:"},
};
constexpr Field Residual[] = {
    {.name = "RVDPEdit", .label = "Delivered price:"},
    {.name = "RVPerCentEdit", .label = "% of delivered price:"},
    {.name = "RVEdit", .label = "Residual value:"},
};
constexpr Field Inflation[] = {
    {.name = "AIREdit", .label = "Anticipated rate of inflation, %:"},
    {.name = "ARVEdit", .label = "Adjusted residual value:", .kind = Kind::Result},
};
constexpr Field Interest[] = {
    {.name = "IntHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours used per year"},
    {.name = "IntULEdit", .label = "Useful life, in years:", .decimals = 1},
    {.name = "IntPerCentEdit", .label = "Interest rate, %:"},
    {.name = "IntHCEdit", .label = "Hourly interest cost:", .kind = Kind::Result,
     .hint = "Hourly interest cost (calculated or entered)"},
    {.name = "DCEdit", .label = "Depreciation cost per hour:", .kind = Kind::Result,
     .hint = "Calculated total hourly cost of depreciation"},
};
constexpr Field Insurance[] = {
    {.name = "InsCostEdit", .label = "Insurance cost per year:"},
    {.name = "InsHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours use per year"},
    {.name = "InsHCEdit", .label = "Hourly cost", .kind = Kind::Result, .hint = "Hourly insurance cost"},
};
constexpr Field Tax[] = {
    {.name = "TaxCostEdit", .label = "Other fixed costs per year:"},
    {.name = "TaxHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours use per year"},
    {.name = "TaxHCEdit", .label = "Hourly cost", .kind = Kind::Result, .hint = "Hourly cost for other fixed costs"},
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 18, .step = 24, .height = 22, .fieldX = 190, .fieldWidth = 104,
            .labelX = 4, .labelWidth = 182};
}

constexpr Column Columns[] = {
    column("PriceGroup", Price),       column("ResidualValueGroup", Residual), column("ARIGroup", Inflation),
    column("InterestCostGroup", Interest), column("InsuranceGroup", Insurance), column("TaxGroup", Tax),
};

const FrameOptions OwnCostFrame{
    .className = "TOwnCostDlg",
    .caption = QStringLiteral("Cost of Ownership"),
    .helpButton = QStringLiteral("OwnCostHelpBtn"),
    .cancelButton = QStringLiteral("OwnCostCloseBtn"),
    .copyButton = QStringLiteral("OwnCostCopyBtn"),
    .printButton = QStringLiteral("OwnCostPrintBtn"),
    .clearButton = QStringLiteral("OwnCostClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy calculated results to clipboard and file"),
    .printHint = QStringLiteral("Print calculated results to default printer"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = engineering::ownCostReport,
    .firstFocus = "DPEdit",
};

const QString CostOwnSection = QStringLiteral("CostOwn");
const QString OwnKindKey = QStringLiteral("OwnKind");

} // namespace

TOwnCostDlg::TOwnCostDlg(QWidget *owner)
    : CalculatorFrame(owner, OwnCostFrame)
{
    OwnKind = new QComboBox(control("Panel2")->parentWidget());
    OwnKind->setObjectName(QStringLiteral("OwnKind"));
    OwnKind->setEditable(true);
    OwnKind->setInsertPolicy(QComboBox::NoInsert);   // Enter adds no basis of its own
    OwnKind->addItems({QStringLiteral("Hourly"), QStringLiteral("Kilometers"), QStringLiteral("Miles")});
    OwnKind->setGeometry(472, 10, 160, 26);
    OwnKind->setStyleSheet(QStringLiteral("QComboBox, QComboBox QLineEdit { background: black; color: lime; }"));

    // The basis kept from the last time.
    const int stored = IniFile(IniFileName).readInteger(CostOwnSection, OwnKindKey, 0);
    applyOwnKind(stored);
    connect(OwnKind, &QComboBox::currentIndexChanged, this, [this] { OwnKindChange(); });

    using C = engineering::OwnCost;
    const std::pair<const char *, void (C::*)(long double)> handlers[] = {
        {"DPEdit", &C::DPEditKeyUp},           {"RVDPEdit", &C::RVDPEditKeyUp},
        {"RVPerCentEdit", &C::RVPerCentEditKeyUp}, {"RVEdit", &C::RVEditKeyUp},
        {"IntHEdit", &C::IntHEditKeyUp},       {"InsHEdit", &C::InsHEditKeyUp},
        {"TaxHEdit", &C::TaxHEditKeyUp},       {"InsCostEdit", &C::InsCostEditKeyUp},
        {"TaxCostEdit", &C::TaxCostEditKeyUp},
    };
    for (const auto &[name, handler] : handlers)
        m_binding.keyUp(name, [this, handler](long double v) { (m_logic.*handler)(v); });
    for (const char *name : {"IntULEdit", "IntPerCentEdit", "AIREdit", "OCEdit"})
        m_binding.keyUp(name, [this, name](long double v) { m_logic.plainKeyUp(QString::fromLatin1(name), v); });
    control<QLabel>("OCEditLabel")->setWordWrap(true);
    onClear([this] { m_binding.pull(); });
    // Tab runs down the left column and then the right one, group by group, and
    // ends at the operating cost, not across the two columns row by row.
    const char *tabOrder[] = {"DPEdit",      "RVDPEdit",  "RVPerCentEdit", "RVEdit",   "AIREdit",
                              "IntHEdit",    "IntULEdit", "IntPerCentEdit", "InsCostEdit", "InsHEdit",
                              "TaxCostEdit", "TaxHEdit",  "OCEdit"};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(field(tabOrder[i - 1]), field(tabOrder[i]));
}

Report TOwnCostDlg::report() const
{
    // The labels follow the chosen item, not the text typed over it, and so does
    // the report: text that names no basis leaves the chosen one in force.
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("OwnKind"), OwnKind->itemText(OwnKind->currentIndex()));
    return engineering::ownCostReport(t);
}

void TOwnCostDlg::applyOwnKind(int index)
{
    const engineering::OwnKind kind = engineering::ownKindFromIndex(index);
    const QSignalBlocker block(OwnKind);
    if (kind == engineering::OwnKind::None) {
        OwnKind->setCurrentIndex(-1);
        OwnKind->setEditText(QString());
        return;
    }
    OwnKind->setCurrentIndex(index);
    OwnKindChange();
}

void TOwnCostDlg::OwnKindChange()
{
    const engineering::OwnKind kind = engineering::ownKindFromIndex(OwnKind->currentIndex());
    if (kind == engineering::OwnKind::None)
        return;
    const engineering::OwnKindTexts t = engineering::ownKindTexts(kind);
    control<QGroupBox>("InterestCostGroup")->setTitle(t.interestGroup);
    control<QGroupBox>("InsuranceGroup")->setTitle(t.insuranceGroup);
    for (const char *label : {"IntHEditLabel", "InsHEditLabel", "TaxHEditLabel"})
        control<QLabel>(label)->setText(t.usePerYearLabel);
    field("IntHEdit")->setToolTip(t.intHHint);
    field("InsHEdit")->setToolTip(t.insTaxHHint);
    field("TaxHEdit")->setToolTip(t.insTaxHHint);
    control<QLabel>("IntHCEditLabel")->setText(t.hicLabel);
    field("IntHCEdit")->setToolTip(t.intHCHint);
    control<QLabel>("DCEditLabel")->setText(t.depreciationLabel);
    field("DCEdit")->setToolTip(t.dcHint);
    control<QLabel>("InsHCEditLabel")->setText(t.costLabel);
    control<QLabel>("TaxHCEditLabel")->setText(t.costLabel);
    field("InsHCEdit")->setToolTip(t.insHCHint);
    field("TaxHCEdit")->setToolTip(t.taxHCHint);
    control<QLabel>("OCEditLabel")->setText(t.operatingLabel);
    field("OCEdit")->setToolTip(t.ocHint);
    control<QLabel>("THCOEditLabel")->setText(t.ownershipLabel);
    control<QLabel>("THCOOEditLabel")->setText(t.owningOperatingLabel);
    try {
        IniFile(IniFileName).writeInteger(CostOwnSection, OwnKindKey, OwnKind->currentIndex());
    } catch (const std::exception &e) {
        showApplicationError(this, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace velmar
