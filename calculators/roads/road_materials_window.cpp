#include "calculators/roads/road_materials_window.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmar {

using namespace roads;

namespace {

using namespace design;

// F1 on the window's controls opens this topic (the Help button the window's 136).
constexpr int ControlsHelpContext = 137;

// Page coordinates (pages 624 x 366): a left column (density, aggregate type,
// the hint) and a grid of two by two groups at the right.
constexpr int R1 = 200, R2 = 412, GroupWidth = 208, T1 = 34, T2 = 158, GroupHeight = 118, TallHeight = 150;
constexpr int RowStep = 23, RowHeight = 21, HeaderHeight = 17;
constexpr Rect HintRect = {4, 290, 190, 70};
constexpr const char *Hint = "Select group to calculate, then enter data in remaining groups and press 'Solve'.";

constexpr Box Boxes[] = {
    panel("RoadTabPanel", {4, 4, 632, 398}),
    pages("RoadMatTabs", {4, 4, 624, 390}, "RoadTabPanel"),
    page("AsphaltMix", "Asphalt Mix", "RoadMatTabs"),
    page("TabSheet2", "Aggregate", "RoadMatTabs"),
    page("CutbackEmulsion", "Cutback/Emulsion", "RoadMatTabs"),
    title("AsphaltMixTitlePanel", "Asphalt Mix Calculation", {4, 2, 616, 28}, "AsphaltMix"),
    title("AggregateTitlePanel", "Aggregate Calculation", {4, 2, 616, 28}, "TabSheet2"),
    title("CutEmulTitlePanel", "Cutback or Emulsion Calculation", {4, 2, 616, 28}, "CutbackEmulsion"),
    group("MixDensityGroup", " Density of Mix  ", {4, T1, 190, 150}, "AsphaltMix"),
    group("MixWidthGroup", " Width of Placement ", {R1, T1, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixThicknessGroup", " Thickness of Placement ", {R2, T1, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixLengthGroup", " Length of Placement ", {R1, T2, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixRequiredGroup", " Amount of Asphalt Mix Required ", {R2, T2, GroupWidth, GroupHeight}, "AsphaltMix"),
    panel("Panel1", HintRect, "AsphaltMix"),
    group("AgKindGroup", " Aggregate Type", {4, T1, 190, 76}, "TabSheet2"),
    group("AgDensityGroup", " Density of Aggregate ", {4, T1 + 80, 190, 150}, "TabSheet2"),
    group("AgWidthGroup", " Width of Placement ", {R1, T1, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgThicknessGroup", " Thickness of Placement ", {R2, T1, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgLengthGroup", " Length of Placement ", {R1, T2, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgRequiredGroup", " Amount of Aggregate Required ", {R2, T2, GroupWidth, GroupHeight}, "TabSheet2"),
    panel("Panel2", HintRect, "TabSheet2"),
    group("CELengthGroup", " Length of Application ", {R1, T1, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    group("CEWidthGroup", " Width of Application ", {R2, T1, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    group("CERateGroup", " Rate of Application ", {R1, T2, GroupWidth, TallHeight}, "CutbackEmulsion"),
    group("CEMaterialGroup", " Amount of Material Required ", {R2, T2, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    panel("Panel3", HintRect, "CutbackEmulsion"),
};

constexpr Column sideBySide(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = HeaderHeight, .step = RowStep, .height = RowHeight,
            .fieldX = 106, .fieldWidth = 76, .labelX = 1, .labelWidth = 103};
}

constexpr auto AsWidth = designRows(AsWidthFields);
constexpr auto AsThickness = designRows(AsThicknessFields);
constexpr auto AsLength = designRows(AsLengthFields);
constexpr auto AsAmount = designRows(AsAmountFields);
constexpr auto AgWidth = designRows(AgWidthFields);
constexpr auto AgThickness = designRows(AgThicknessFields);
constexpr auto AgLength = designRows(AgLengthFields);
constexpr auto AgAmount = designRows(AgAmountFields);
constexpr auto CEDistance = designRows(CELengthFields);
constexpr auto CEBreadth = designRows(CEWidthFields);
constexpr auto CEAmount = designRows(CEMaterialFields);

constexpr Column Columns[] = {
    sideBySide("MixWidthGroup", AsWidth),     sideBySide("MixThicknessGroup", AsThickness),
    sideBySide("MixLengthGroup", AsLength),   sideBySide("MixRequiredGroup", AsAmount),
    sideBySide("AgWidthGroup", AgWidth),      sideBySide("AgThicknessGroup", AgThickness),
    sideBySide("AgLengthGroup", AgLength),    sideBySide("AgRequiredGroup", AgAmount),
    sideBySide("CELengthGroup", CEDistance),  sideBySide("CEWidthGroup", CEBreadth),
    sideBySide("CEMaterialGroup", CEAmount),
};

// The densities and the rate have long labels: each label stands over its field.
constexpr auto Stacked = [] {
    std::array<Field, 9> out{};
    std::size_t n = 0;
    auto stack = [&](std::span<const RoadField> rows, const char *parent) {
        for (std::size_t i = 0; i < rows.size(); ++i, ++n) {
            out[n].name = rows[i].name;
            out[n].label = rows[i].label;
            out[n].decimals = rows[i].decimals;
            out[n].hint = rows[i].hint;
            out[n].parent = parent;
            out[n].labelRect = {6, HeaderHeight + 1 + int(i) * 42, 172, 18};
            out[n].rect = {6, HeaderHeight + 19 + int(i) * 42, 100, RowHeight};
        }
    };
    stack(AsDensityFields, "MixDensityGroup");
    stack(AgDensityFields, "AgDensityGroup");
    stack(CERateFields, "CERateGroup");
    return out;
}();

constexpr Note Notes[] = {
    {.name = "Label53", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel1", .align = Align::TopLeft},
    {.name = "Label54", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel2", .align = Align::TopLeft},
    {.name = "Label55", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel3", .align = Align::TopLeft},
};

constexpr design::Button Buttons[] = {
    // In the button row, between Copy and Home (placed with the row below).
    {.name = "RoadMatSolve", .caption = "Sol&ve", .rect = {0, 0, 75, 30}, .hint = "Perform the calculation"},
};

const FrameOptions RoadFrame{
    .className = "TRoadMatDlg",
    .caption = QStringLiteral("Road Materials"),
    .helpButton = QStringLiteral("RoadMatHelpBtn"),
    .cancelButton = QStringLiteral("RoadMatCloseBtn"),
    .copyButton = QStringLiteral("RoadMatCopyBtn"),
    .printButton = QStringLiteral("RoadMatPrint"),
    .clearButton = QStringLiteral("RoadMatClearBtn"),
    .popupMenu = QStringLiteral("RoadMatPop"),
    .design = {.boxes = Boxes, .fields = Stacked, .columns = Columns, .notes = Notes, .buttons = Buttons},
    .report = roadMaterialsReport,
    .labels = LabelColour::ConversionText,
};

constexpr RoadPage PageOrder[] = {RoadPage::Asphalt, RoadPage::Aggregate, RoadPage::Cutback};

} // namespace

TRoadMatDlg::TRoadMatDlg(QWidget *owner)
    : CalculatorFrame(owner, RoadFrame)
    , m_sync(this, &m_logic.fields())
{
    // The fields open as the logic starts them (the densities).
    for (const QString &name : m_logic.fields().names())
        field(name.toLatin1().constData())->setValue(m_logic.fields()[name]);
    m_sync.keyUps([this](const QString &name) { m_logic.keyUp(name); });

    buildCheckBoxes();
    buildLists();
    // The button row holds Solve too: Clear, Print, Copy, Solve, Home, Cancel, Help.
    placeButtonRow(this, {button(FrameButton::Clear), button(FrameButton::Print), button(FrameButton::Copy),
                          control("RoadMatSolve"), button(FrameButton::Home), button(FrameButton::Cancel),
                          button(FrameButton::Help)});
    onClick("RoadMatSolve", [this] { RoadMatSolveClick(); });
    onClear([this] {
        m_sync.run([this] { m_logic.clear(); });
        const QSignalBlocker typeBlock(AgType), sizeBlock(AgSize);
        AgType->setCurrentIndex(0);
        AgSize->setCurrentIndex(0);
    });

    // Tab: the groups of each page in turn, each group's check box after its fields.
    QStringList order;
    for (const RoadGroup &g : RoadGroups) {
        if (QLatin1String(g.name) == QLatin1String("AgDensityGroup"))
            order << QStringLiteral("AgType") << QStringLiteral("AgSize");
        for (const RoadField &f : g.fields)
            order << QString::fromLatin1(f.name);
        order << QString::fromLatin1(g.checkBox);
    }
    order << QStringLiteral("RoadMatSolve");
    setTabChain(this, order);

    // F1 on any control opens the topic of the window's controls.
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            w->setProperty("helpContext", ControlsHelpContext);
}

void TRoadMatDlg::buildCheckBoxes()
{
    for (const RoadGroup &g : RoadGroups) {
        QWidget *group = control(g.name);
        auto *box = new QCheckBox(group);
        box->setObjectName(QString::fromLatin1(g.checkBox));
        box->setGeometry(group->width() - 22, HeaderHeight, 18, RowHeight);
        box->setToolTip(QStringLiteral("Select group to calculate"));
        // The amount group of each page is the one ticked at the start.
        box->setChecked(g.kind == GroupKind::Amount || g.kind == GroupKind::Material);
        box->setProperty("roadPage", int(g.page));
        box->installEventFilter(this);
        m_checkBoxes << box;
        // A click (or Space) leaves this box ticked and the others of its page clear.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            box->setChecked(true);
            for (QCheckBox *other : std::as_const(m_checkBoxes))
                if (other != box && other->property("roadPage") == box->property("roadPage"))
                    other->setChecked(false);
        });
    }
}

bool TRoadMatDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Another character key on a check box clears every box of its page: Solve
    // then computes nothing there.
    if (auto *box = qobject_cast<QCheckBox *>(watched); box && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space
            && !(key->modifiers() & Qt::AltModifier))
            for (QCheckBox *other : std::as_const(m_checkBoxes))
                if (other->property("roadPage") == box->property("roadPage"))
                    other->setChecked(false);
    }
    return CalculatorFrame::eventFilter(watched, event);
}

void TRoadMatDlg::buildLists()
{
    QWidget *kind = control("AgKindGroup");
    auto makeList = [kind](const char *name, std::span<const char *const> items, int top, const char *hint) {
        auto *list = new QComboBox(kind);
        list->setObjectName(QString::fromLatin1(name));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        for (const char *item : items)
            list->addItem(QString::fromLatin1(item));
        list->setGeometry(6, top, 172, 24);
        list->setToolTip(QString::fromLatin1(hint));
        list->setCurrentIndex(0);
        return list;
    };
    AgType = makeList("AgType", AggregateTypes, 18, "Select the aggregate type");
    AgSize = makeList("AgSize", AggregateSizes, 46, "Select the agregate size");
    auto chosen = [this](bool typeChosen) {
        guarded([&] {
            std::pair<int, int> lists;
            m_sync.run([&] {
                lists = typeChosen ? m_logic.aggregateTypeChosen(AgType->currentIndex(), AgSize->currentIndex())
                                   : m_logic.aggregateSizeChosen(AgType->currentIndex(), AgSize->currentIndex());
            });
            const QSignalBlocker typeBlock(AgType), sizeBlock(AgSize);
            AgType->setCurrentIndex(lists.first);
            AgSize->setCurrentIndex(lists.second);
        });
    };
    connect(AgType, &QComboBox::activated, this, [chosen] { chosen(true); });
    connect(AgSize, &QComboBox::activated, this, [chosen] { chosen(false); });
}

RoadPage TRoadMatDlg::activePage() const
{
    const int index = pageControl("RoadMatTabs")->currentIndex();
    return PageOrder[std::clamp(index, 0, 2)];
}

void TRoadMatDlg::RoadMatSolveClick()
{
    const RoadPage page = activePage();
    QString message;
    m_sync.run([&] {
        message = m_logic.solve(page, [this](const char *box) { return control<QCheckBox>(box)->isChecked(); });
    });
    if (!message.isEmpty())
        messages().information(this, message, QStringLiteral("Velmar"));
}

} // namespace velmar
