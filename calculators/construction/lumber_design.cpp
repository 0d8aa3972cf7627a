#include "calculators/construction/lumber.h"

#include "core/design_builder.h"

#include <utility>

namespace velmar::construction {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace lumber_design {

using namespace design;

constexpr Box Boxes[] = {
    panel("LumberTabPanel", {4, 4, 632, 396}),
    pages("LumberTabs", {4, 4, 624, 388}, "LumberTabPanel"),
    page("BoardFeet", "Board Feet", "LumberTabs"),
    page("LumberCost", "Imperial Lumber Cost", "LumberTabs"),
    page("MLumberCost", "Metric Lumber Cost", "LumberTabs"),
    title("LumberTitlePanel", "Lumber Measure", {8, 8, 604, 32}, "BoardFeet"),
    {BoxKind::Title, "LumberCostPanel", "Imperial Lumber Cost", {8, 4, 604, 26}, "LumberCost"},
    {BoxKind::Title, "MLumberCostPanel", "Metric Lumber Cost", {8, 4, 604, 26}, "MLumberCost"},
    group("GroupBox1", "Total Cost for All Sizes", {8, 32, 220, 44}, "LumberCost", Colour::Maroon),
    group("GroupBox2", "Total Cost for All Sizes", {8, 32, 220, 44}, "MLumberCost", Colour::Maroon),
};

// The dimensions of a piece. The maxima kept with the fields disagree between
// the two units of one dimension (72 inches of width beside 183 mm, 50 feet
// of length beside 1,000 m), so each dimension takes the larger of its two in
// both units: nothing one column accepts is refused by the other.
constexpr double MostThicknessInches = 50, MostThicknessMm = 1270;
constexpr double MostWidthInches = 72, MostWidthMm = 1828.8;
constexpr double MostLengthFeet = 3281, MostLengthMeters = 1000;

// Board Feet page: imperial column left, metric right, pieces and results below.
constexpr Field ImperialRows[] = {
    {.name = "TInchesEdit", .label = "Thickness, in. :", .decimals = 3, .min = 0, .max = MostThicknessInches,
     .what = "Thickness (inches)"},
    {.name = "WInchesEdit", .label = "Width, in. :", .decimals = 3, .min = 0, .max = MostWidthInches,
     .what = "Width (inches)"},
    {.name = "LFeetEdit", .label = "Length, feet :", .decimals = 2, .min = 0, .max = MostLengthFeet,
     .what = "Length (feet)"},
};
constexpr Field MetricRows[] = {
    {.name = "TCmEdit", .label = "Thickness, mm :", .decimals = 3, .min = 0, .max = MostThicknessMm,
     .what = "Thickness (mm)"},
    {.name = "WCmEdit", .label = "Width, mm :", .decimals = 3, .min = 0, .max = MostWidthMm, .what = "Width (mm)"},
    {.name = "LCmEdit", .label = "Length, m :", .decimals = 2, .min = 0, .max = MostLengthMeters,
     .what = "Length (meters)"},
};
constexpr Field BoardFeetFields[] = {
    {.name = "PiecesEdit", .parent = "BoardFeet", .label = "Number of pieces:", .labelRect = {20, 176, 150, 24},
     .rect = {174, 176, 100, 24}, .decimals = 0, .min = 1, .max = 10000, .start = 1},
    {.name = "NumFeetEdit", .parent = "BoardFeet", .label = "Number of Board Feet:", .labelRect = {20, 230, 150, 24},
     .rect = {174, 230, 100, 24}, .decimals = 2, .kind = Kind::Result, .colour = Colour::Navy},
    {.name = "NumMetersEdit", .parent = "BoardFeet", .label = "Number of Cubic Meters:",
     .labelRect = {300, 230, 160, 24}, .rect = {464, 230, 100, 24}, .decimals = 3, .kind = Kind::Result,
     .colour = Colour::Navy},
};
constexpr Column Columns[] = {
    {.parent = "BoardFeet", .rows = ImperialRows, .top = 62, .step = 34, .height = 24, .fieldX = 174,
     .fieldWidth = 100, .labelX = 20, .labelWidth = 150},
    {.parent = "BoardFeet", .rows = MetricRows, .top = 62, .step = 34, .height = 24, .fieldX = 464, .fieldWidth = 100,
     .labelX = 310, .labelWidth = 150},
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

// The ranges of a size's fields: a length of up to 1,000 feet or meters, up to
// 1,000 pieces, a cost per piece up to 10,000, a cost up to 50 per board foot
// (as kept with the fields); per cubic meter up to 100,000, since the 50 kept
// with those fields is below the window's own example of 400.
struct CostRange {
    double most;
    int decimals;
};
CostRange costRange(LumberPage page, char row)
{
    const bool metric = page == LumberPage::Metric;
    switch (row) {
    case 'L':
        return {1000, metric ? 1 : 0};
    case 'B':
        return {0, metric ? 3 : 2};
    case 'C':
        return {metric ? 100000.0 : 50.0, 3};
    case 'T':
        return {10000, metric ? 3 : 2};
    default:
        return {1000, 0};
    }
}

} // namespace lumber_design

// The table of the whole window: the Board Feet page as written above, the
// cost pages laid out by loops over their sizes and rows.
const design::Builder &lumberTable()
{
    using namespace lumber_design;
    using namespace design;
    static const Builder table = [] {
        Builder d;
        d.tabOrder.assign(std::begin(BoardFeetInputs), std::end(BoardFeetInputs));
        for (LumberPage page : {LumberPage::Imperial, LumberPage::Metric}) {
            const bool metric = page == LumberPage::Metric;
            const char *parent = metric ? "MLumberCost" : "LumberCost";
            const auto &sizes = metric ? MetricLumberSizes : ImperialLumberSizes;
            const auto &captions = metric ? MetricCaptions : ImperialCaptions;
            const QString prefix = QString::fromLatin1(metric ? "Metric" : "Imperial");
            for (int block = 0; block < 2; ++block)
                for (int r = 0; r < 5; ++r)
                    d.notes.push_back({.name = d.text(prefix + QStringLiteral("Caption%1%2").arg(block + 1).arg(r + 1)),
                                       .text = captions[block][r],
                                       .rect = {4, BlockTop[block] + HeaderHeight + 2 + r * RowStep, CaptionWidth, 20},
                                       .parent = parent,
                                       .align = Align::Right});
            for (int i = 1; i <= LumberSizes; ++i) {
                const int block = (i - 1) / 8;
                const int x = ColumnLeft + ((i - 1) % 8) * ColumnStep;
                const QString size = QString::fromLatin1(sizes[i - 1].caption).trimmed();
                d.notes.push_back({.name = d.text(prefix + QStringLiteral("Size%1").arg(i)),
                                   .text = sizes[i - 1].caption,
                                   .rect = {x, BlockTop[block], ColumnWidth, HeaderHeight},
                                   .parent = parent,
                                   .align = Align::Centre,
                                   .bold = true,
                                   .background = Colour::Silver,
                                   .pixels = 11, .wraps = false});   // a size header stands on one line
                for (int r = 0; r < 5; ++r) {
                    const char row = Rows[r];
                    const CostRange range = costRange(page, row);
                    QString what = QString::fromLatin1(captions[0][r]);
                    what.chop(what.size() - what.lastIndexOf(QLatin1Char(':')));
                    Field f{.name = d.text(lumberCostField(page, row, i)),
                            .parent = parent,
                            .rect = {x, BlockTop[block] + HeaderHeight + 2 + r * RowStep, ColumnWidth, 20},
                            .decimals = range.decimals,
                            .kind = row == 'B' ? Kind::Result : Kind::Input};
                    if (row != 'B') {
                        f.min = 0;
                        f.max = range.most;
                        f.what = d.text(what.trimmed() + QStringLiteral(" (") + size + QLatin1Char(')'));
                        d.tabOrder.push_back(f.name);
                    }
                    d.fields.push_back(f);
                }
            }
        }
        // The totals bold, black on white.
        for (const auto &[total, box] : {std::pair{"TC", "GroupBox1"}, std::pair{"MTC", "GroupBox2"}})
            d.notes.push_back({.name = total, .text = "", .rect = {8, 18, 204, 20}, .parent = box,
                               .colour = Colour::Black, .align = Align::Right, .bold = true,
                               .background = Colour::White});
        // The cost fields' own figures are read back as shown: the totals add
        // the costs per piece shown (10 pieces at 2.67 make 26.70), and a unit
        // cost comes back from the board feet shown (4.00 / 2.67 = 1.498).
        d.finish({.boxes = Boxes,
                  .fields = BoardFeetFields,
                  .columns = Columns,
                  .readsRounded = true,
                  .labelColour = Colour::ConversionText});
        return d;
    }();
    return table;
}

const design::Design &lumberDesign()
{
    return lumberTable().design();
}

} // namespace velmar::construction
