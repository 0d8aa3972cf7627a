#include "calculators/construction/lumber_window.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QLabel>

#include <vector>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("LumberTabPanel", {4, 4, 632, 396}),
    pages("LumberTabs", {4, 4, 624, 388}, "LumberTabPanel"),
    page("BoardFeet", "Board Feet", "LumberTabs"),
    page("LumberCost", "Imperial Lumber Cost", "LumberTabs"),
    page("MLumberCost", "Metric Lumber Cost", "LumberTabs"),
    title("LumberTitlePanel", "Lumber Measure", {8, 8, 604, 32}, "BoardFeet"),
    {BoxKind::Title, "LumberCostPanel", "Imperial Lumber Cost", {8, 4, 604, 26}, "LumberCost", Fill::Design},
    {BoxKind::Title, "MLumberCostPanel", "Metric Lumber Cost", {8, 4, 604, 26}, "MLumberCost", Fill::Design},
    group("GroupBox1", "Total Cost for All Sizes", {8, 32, 220, 44}, "LumberCost"),
    group("GroupBox2", "Total Cost for All Sizes", {8, 32, 220, 44}, "MLumberCost"),
};

// Board Feet page: imperial column left, metric right, pieces and results below.
constexpr Field ImperialRows[] = {
    {.name = "TInchesEdit", .label = "Thickness, in. :", .decimals = 3, .maxValue = 50},
    {.name = "WInchesEdit", .label = "Width, in. :", .decimals = 3, .maxValue = 72},
    {.name = "LFeetEdit", .label = "Length, feet :", .decimals = 2, .maxValue = 50},
};
constexpr Field MetricRows[] = {
    {.name = "TCmEdit", .label = "Thickness, mm :", .decimals = 3, .maxValue = 183},
    {.name = "WCmEdit", .label = "Width, mm :", .decimals = 3, .maxValue = 183},
    {.name = "LCmEdit", .label = "Length, m :", .decimals = 2, .maxValue = 1000},
};
constexpr Field BoardFeetFields[] = {
    {.name = "PiecesEdit", .parent = "BoardFeet", .label = "Number of pieces:", .labelRect = {20, 176, 150, 24},
     .rect = {174, 176, 100, 24}, .decimals = 0, .maxValue = 10000},
    {.name = "NumFeetEdit", .parent = "BoardFeet", .label = "Number of Board Feet:", .labelRect = {20, 230, 150, 24},
     .rect = {174, 230, 100, 24}, .decimals = 2, .kind = Kind::Result, .maxValue = 10000},
    {.name = "NumMetersEdit", .parent = "BoardFeet", .label = "Number of Cubic Meters:",
     .labelRect = {300, 230, 160, 24}, .rect = {464, 230, 100, 24}, .decimals = 3, .kind = Kind::Result,
     .maxValue = 10000},
};
constexpr Column Columns[] = {
    {.parent = "BoardFeet", .rows = ImperialRows, .top = 62, .step = 34, .height = 24, .fieldX = 174,
     .fieldWidth = 100, .labelX = 20, .labelWidth = 150},
    {.parent = "BoardFeet", .rows = MetricRows, .top = 62, .step = 34, .height = 24, .fieldX = 464, .fieldWidth = 100,
     .labelX = 310, .labelWidth = 150},
};

constexpr std::pair<const char *, const char *> LabelNames[] = {
    {"TInchesEditLabel", "ThickLabel"},   {"WInchesEditLabel", "WidthLabel"},    {"LFeetEditLabel", "LengthLabel"},
    {"TCmEditLabel", "MThicknessLabel"},  {"WCmEditLabel", "MWidthLabel"},       {"LCmEditLabel", "MLengthLabel"},
    {"PiecesEditLabel", "NoPiecesLabel"}, {"NumFeetEditLabel", "NoBoardFtLabel"}, {"NumMetersEditLabel", "Label26"},
};

// The cost pages: two blocks of eight sizes, five rows each.
constexpr int BlockTop[] = {78, 212};
constexpr int HeaderHeight = 18;
constexpr int RowStep = 22;
constexpr int CaptionWidth = 118;
constexpr int ColumnLeft = 126;
constexpr int ColumnStep = 61;
constexpr int ColumnWidth = 58;
constexpr char Rows[] = {'L', 'B', 'C', 'T', 'N'};

const char *const ImperialCaptions[2][5] = {
    {"Length, ft. :", "Board Feet :", "Cost / board foot :", "Cost per piece:", "Number pieces :"},
    {"Length, ft. :", "Board Feet :", "Cost / board foot :", "Cost per piece:", "Number pieces :"},
};
const char *const MetricCaptions[2][5] = {
    {"Length, meters :", "Cubic Meters:", "Cost / cubic meter:", "Cost per piece:", "Number pieces :"},
    {"Length, meters :", "Cubic meters :", "Cost / cubic meter :", "Cost per piece:", "Number pieces :"},
};

// The table of the whole window: the Board Feet page as written above, the
// cost pages laid out by loops over their sizes and rows.
using LumberDesign = construction::GeneratedDesign;

const LumberDesign &lumberDesign()
{
    static const LumberDesign design = [] {
        LumberDesign d;
        d.fields.assign(std::begin(BoardFeetFields), std::end(BoardFeetFields));
        for (LumberPage page : {LumberPage::Imperial, LumberPage::Metric}) {
            const bool metric = page == LumberPage::Metric;
            const char *parent = metric ? "MLumberCost" : "LumberCost";
            const auto &sizes = metric ? MetricLumberSizes : ImperialLumberSizes;
            const auto &captions = metric ? MetricCaptions : ImperialCaptions;
            const QString prefix = QString::fromLatin1(metric ? "Metric" : "Imperial");
            for (int block = 0; block < 2; ++block)
                for (int r = 0; r < 5; ++r)
                    d.notes.push_back({.name = d.keep(prefix + QStringLiteral("Caption%1%2").arg(block + 1).arg(r + 1)),
                                       .text = captions[block][r],
                                       .rect = {4, BlockTop[block] + HeaderHeight + 2 + r * RowStep, CaptionWidth, 20},
                                       .parent = parent,
                                       .align = Align::Right});
            for (int i = 1; i <= LumberSizes; ++i) {
                const int block = (i - 1) / 8;
                const int x = ColumnLeft + ((i - 1) % 8) * ColumnStep;
                d.notes.push_back({.name = d.keep(prefix + QStringLiteral("Size%1").arg(i)),
                                   .text = sizes[i - 1].caption,
                                   .rect = {x, BlockTop[block], ColumnWidth, HeaderHeight},
                                   .parent = parent,
                                   .align = Align::Centre});
                for (int r = 0; r < 5; ++r) {
                    const char row = Rows[r];
                    d.fields.push_back({.name = d.keep(lumberCostField(page, row, i)),
                                        .parent = parent,
                                        .rect = {x, BlockTop[block] + HeaderHeight + 2 + r * RowStep, ColumnWidth, 20},
                                        .decimals = row == 'L'   ? (metric ? 1 : 0)
                                                    : row == 'B' ? (metric ? 3 : 2)
                                                    : row == 'C' ? 3
                                                    : row == 'T' ? (metric ? 3 : 2)
                                                                 : 0,
                                        .kind = row == 'B' ? Kind::Result : Kind::Input,
                                        .maxValue = row == 'C' ? 50.0 : row == 'T' ? 10000.0 : 1000.0});
                }
            }
        }
        d.notes.push_back({.name = "TC", .text = "", .rect = {8, 18, 204, 20}, .parent = "GroupBox1", .align = Align::Right});
        d.notes.push_back({.name = "MTC", .text = "", .rect = {8, 18, 204, 20}, .parent = "GroupBox2", .align = Align::Right});
        return d;
    }();
    return design;
}

const FrameOptions &lumberFrame()
{
    static const FrameOptions options{
        .className = "TLumber",
        .caption = QStringLiteral("Lumber"),
        .helpButton = QStringLiteral("LumberHelpBtn"),
        .cancelButton = QStringLiteral("LumberCloseBtn"),
        .copyButton = QStringLiteral("LumberCopyBtn"),
        .printButton = QStringLiteral("LumberPrint"),
        .clearButton = QStringLiteral("LumberClearBtn"),
        .exitItem = QStringLiteral("LumberExit"),
        .design = {.boxes = Boxes, .fields = lumberDesign().fields, .columns = Columns, .notes = lumberDesign().notes},
        .report = lumberReport,
        .firstFocus = "TInchesEdit",
        .labels = LabelColour::ConversionText,
    };
    return options;
}

constexpr const char *BoardFeetInputs[] = {"TInchesEdit", "WInchesEdit", "LFeetEdit", "TCmEdit",
                                           "WCmEdit",     "LCmEdit",     "PiecesEdit"};

} // namespace

TLumber::TLumber(QWidget *owner)
    : CalculatorFrame(owner, lumberFrame())
    , m_sheet(lumberSheet())
    , m_binding(this, &m_sheet)
    , TC(control<QLabel>("TC"))
    , MTC(control<QLabel>("MTC"))
{
    construction::renameLabels(this, LabelNames);
    field("PiecesEdit")->setValue(1);
    for (const char *name : {"NumFeetEdit", "NumMetersEdit"})
        field(name)->setStyleSheet(QStringLiteral("color: navy"));

    // Totals: bold, black on white; size headers bold on the border colour.
    for (QLabel *total : {TC, MTC}) {
        total->setText(lumberCurrency(0));
        total->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; font-weight: bold; }"));
    }
    for (const char *group : {"GroupBox1", "GroupBox2"})
        control(group)->setStyleSheet(QStringLiteral("QGroupBox { color: maroon; }"));
    for (const QString &prefix : {QStringLiteral("Imperial"), QStringLiteral("Metric")})
        for (int i = 1; i <= LumberSizes; ++i) {
            auto *header = control<QLabel>((prefix + QStringLiteral("Size%1").arg(i)).toLatin1().constData());
            header->setWordWrap(false);
            QFont font = header->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 0.85);
            header->setFont(font);
            header->setAutoFillBackground(true);
            header->setBackgroundRole(QPalette::Mid);
        }

    // The imperial column, then the metric one, then the pieces.
    for (const char *name : BoardFeetInputs)
        m_binding.keyRelease(name, [this, name](int) { boardFeetKeyUp(m_sheet, QString::fromLatin1(name)); });
    for (std::size_t i = 1; i < std::size(BoardFeetInputs); ++i)
        QWidget::setTabOrder(field(BoardFeetInputs[i - 1]), field(BoardFeetInputs[i]));

    // The cost pages: size by size in the Tab order; every key recomputes the
    // size and the page's total.
    for (LumberPage page : {LumberPage::Imperial, LumberPage::Metric}) {
        QWidget *previous = nullptr;
        QLabel *total = page == LumberPage::Metric ? MTC : TC;
        for (int i = 1; i <= LumberSizes; ++i)
            for (char row : {'L', 'C', 'T', 'N'}) {
                const QByteArray name = lumberCostField(page, row, i).toLatin1();
                m_binding.keyRelease(name.constData(), [this, page, i, row, total](int key) {
                    lumberCostKeyUp(m_sheet, page, i, row, key == Qt::Key_Tab);
                    total->setText(lumberCurrency(lumberTotal(m_sheet, page)));
                });
                QWidget *edit = field(name.constData());
                if (previous)
                    QWidget::setTabOrder(previous, edit);
                previous = edit;
            }
    }

    // A page chosen: the focus to its first field.
    PageControl *tabs = pageControl("LumberTabs");
    connect(tabs, &PageControl::currentChanged, this, [this](int index) {
        static constexpr const char *First[] = {"TInchesEdit", "L1", "ML1"};
        if (index >= 0 && index < 3)
            field(First[index])->setFocus();
    });

    onClear([this] {
        field("PiecesEdit")->setValue(1);
        TC->setText(lumberCurrency(0));
        MTC->setText(lumberCurrency(0));
    });
}

} // namespace velmar
