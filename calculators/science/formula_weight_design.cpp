#include "calculators/science/formula_weight.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace formula_weight_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Formula Weight Calculator", {8, 6, 595, 36}),
    panel("Panel1", {8, 48, 595, 184}),
};

constexpr Note Notes[] = {
    {.name = "Label1", .text = "Chemical Formula:", .rect = {16, 14, 200, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText},
    {.name = "Label2", .text = "Formula Weight:", .rect = {396, 14, 180, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText},
    {.name = "Label3",
     .text = "Enter Chemical formula using conventional notation.  Formula weight is calculated as the formula is "
             "entered.  Waters of hydration may be entered using period key to enter '\u2022' notation. Follow "
             "capitalization convention for entering elements with two-letter symbols, i.e., Ca for Calcium.",
     .rect = {16, 84, 563, 90}, .parent = "Panel1", .align = Align::Centre},
};

// The formula, and the weight shown as text (read-only, skipped by Tab), both
// black on white.
constexpr Control Lines[] = {
    Line{.name = "FormulaEdit", .parent = "Panel1", .rect = {16, 40, 360, 30},
         .hint = "Enter chemical formula.", .windowRewrites = true, .colour = Colour::Black,
         .background = Colour::White, .face = Face::Chemical, .pixels = 19},
    Line{.name = "WtLabel", .parent = "Panel1", .rect = {396, 40, 183, 30},
         .hint = "Shows formula weight.", .readOnly = true, .colour = Colour::Black, .background = Colour::White,
         .pixels = 19},
};

constexpr Design FormulaWeightDesign{.boxes = Boxes, .notes = Notes, .controls = Lines};

} // namespace formula_weight_design

const design::Design &formulaWeightDesign()
{
    return formula_weight_design::FormulaWeightDesign;
}

} // namespace velmar::science
