#include "calculators/roads/gradation.h"

#include "core/design_builder.h"

namespace velmar::roads {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace gradation_design {

using namespace design;

// Page coordinates (pages 564 x 328): headings, then twelve rows.
constexpr int FirstRow = 40, RowStep = 24, RowHeight = 22;
constexpr int SieveX = 4, SieveWidth = 236;
constexpr int FX = 250, FBX = 326, TX = 412, TBX = 488, RangeWidth = 58;
constexpr int FRX = 276, TRX = 420, ResultWidth = 80;

constexpr Box Boxes[] = {
    title("Title", "Gradation Conversion", {150, 4, 280, 32}),
    panel("GradTabPanel", {4, 40, 572, 358}),
    pages("PageControl", {4, 4, 564, 350}, "GradTabPanel"),
    page("Specification", "Specification", "PageControl"),
    page("Results", "Results", "PageControl"),
};

constexpr Note Headings[] = {
    {.name = "SievesHeading", .text = "Sieves", .rect = {SieveX, 0, SieveWidth, 18}, .parent = "Specification",
     .align = Align::Centre, .bold = true},
    {.name = "StandardHeading", .text = "Standard", .rect = {SieveX + 6, 18, 100, 18}, .parent = "Specification"},
    {.name = "AlternateHeading", .text = "Alternate", .rect = {SieveX + 130, 18, 100, 18}, .parent = "Specification"},
    {.name = "Label4", .text = "Passing/Retained", .rect = {FX, 14, 140, 22}, .parent = "Specification",
     .colour = Colour::Red, .align = Align::Centre, .bold = true},
    {.name = "Label5", .text = "Total Percent Passing", .rect = {TX - 8, 14, 160, 22}, .parent = "Specification",
     .colour = Colour::Red, .align = Align::Centre, .bold = true},
    {.name = "ResultsSievesHeading", .text = "Sieves", .rect = {SieveX, 0, SieveWidth, 18}, .parent = "Results",
     .align = Align::Centre, .bold = true},
    {.name = "ResultsStandardHeading", .text = "Standard", .rect = {SieveX + 6, 18, 100, 18}, .parent = "Results"},
    {.name = "ResultsAlternateHeading", .text = "Alternate", .rect = {SieveX + 130, 18, 100, 18}, .parent = "Results"},
    // Their texts and colour follow the direction (red while passing is computed).
    {.name = "Label9", .text = "Percent Retained", .rect = {FRX - 30, 14, 140, 22}, .parent = "Results",
     .colour = Colour::Red, .align = Align::Centre, .bold = true},
    {.name = "Label10", .text = "Percent Passing", .rect = {TRX - 30, 14, 140, 22}, .parent = "Results",
     .colour = Colour::Red, .align = Align::Centre, .bold = true},
};

constexpr design::Button Buttons[] = {
    // In the button row, first (placed with the row below).
    {.name = "CalcBtn", .caption = "Sol&ve", .rect = {0, 0, 75, 30}, .hint = "Calculate gradations"},
};

// The direction of Solve: two radio buttons left and right of the title, shown
// on the Results page. Each stands in a flat group of its own (the buttons on
// the window itself), so Tab reaches both.
constexpr Item RetainedButton[] = {
    {.name = "PRRadio", .caption = "Percent Retained", .rect = {4, 4, 134, 18}, .hint = "Select Percent Retained gradation"},
};
constexpr Item PassingButton[] = {
    {.name = "TPPRadio", .caption = "Percent Passing", .rect = {4, 4, 134, 18}, .hint = "Select Percent Passing gradation"},
};
// The table: twelve rows on each page, each a sieve list and its fields.
const Builder &gradationTable()
{
    static const Builder table = [] {
        Builder d;
        // The inputs are percentages; the results are Solve's alone.
        auto add = [&d](const char *format, int row, const char *parent, int x, int width, const char *hint,
                        const char *what) {
            Field f{.name = d.text(QString::asprintf(format, row + 1)), .parent = parent,
                    .rect = {x, FirstRow + row * RowStep, width, RowHeight}, .decimals = 1,
                    .kind = what ? Kind::Input : Kind::Result, .hint = hint};
            if (what) {
                f.min = 0;
                f.max = 100;
                f.what = d.text(QString::asprintf(what, row + 1));
            }
            d.fields.push_back(f);
        };
        for (int i = 0; i < GradationRows; ++i) {
            const int y = FirstRow + i * RowStep;
            add("F%d", i, "Specification", FX, RangeWidth, "Enter sieve range", "The lower percentage of row %d");
            add("F%dB", i, "Specification", FBX, RangeWidth, "Enter sieve range", "The upper percentage of row %d");
            add("T%d", i, "Specification", TX, RangeWidth, "Enter sieve range", nullptr);
            add("T%dB", i, "Specification", TBX, RangeWidth, "Enter sieve range", nullptr);
            add("F%dR", i, "Results", FRX, ResultWidth, "Enter sieve data", "The percentage of row %d");
            add("T%dR", i, "Results", TRX, ResultWidth, "Enter sieve data", nullptr);
            for (int x : {FX + RangeWidth, TX + RangeWidth})
                d.notes.push_back({.name = d.text(QStringLiteral("Dash%1_%2").arg(i + 1).arg(x)), .text = "--",
                                   .rect = {x, y, FBX - FX - RangeWidth, RowHeight}, .parent = "Specification",
                                   .align = Align::Centre});
            d.controls.push_back(Choice{.name = d.text(sieveName(i + 1)),
                                        .parent = "Specification", .rect = {SieveX, y, SieveWidth, RowHeight},
                                        .items = SieveItems, .opensEmpty = true, .hint = "Select sieve", .editable = true});
            d.controls.push_back(Choice{.name = d.text(resultsSieveName(i + 1)),
                                        .parent = "Results", .rect = {SieveX, y, SieveWidth, RowHeight},
                                        .items = SieveItems, .opensEmpty = true, .hint = "Enter sieve size", .editable = true});
        }
        d.controls.push_back(RadioGroup{.name = "PRGroup", .rect = {4, 8, 142, 26},
                                        .buttons = RetainedButton, .opensEmpty = true, .colour = Colour::Blue,
                                        .qt = {{"flat", true}}});
        d.controls.push_back(RadioGroup{.name = "TPPGroup", .rect = {434, 8, 142, 26},
                                        .buttons = PassingButton, .index = 0, .colour = Colour::Red, .qt = {{"flat", true}}});
        d.finish({.boxes = Boxes, .notes = Headings, .buttons = Buttons});
        return d;
    }();
    return table;
}

} // namespace gradation_design

const design::Design &gradationDesign()
{
    return gradation_design::gradationTable().design();
}

} // namespace velmar::roads
