#include "calculators/household/lean_body_weight.h"
#include "calculators/household/body_measure_rows.h"

namespace velmar::household {

namespace lean_body_weight_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Lean Body Weight", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 248}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("WeightGroup", " Weight ", {256, 8, 236, 90}, "Panel2"),
    group("LeanGroup", " Lean Body Weight", {256, 104, 236, 90}, "Panel2"),
};

// The lean weight takes typing too: with the height (or the weight) it gives
// the weight (or the height) by the searches.
constexpr Field LeanRows[] = {
    {.name = "LBWlbEdit", .decimals = 0, .min = 0, .max = MostPounds, .what = "Lean body weight in pounds",
     .colour = Colour::Blue},
    {.name = "LBWkgEdit", .decimals = 1, .min = 0, .max = MostKilograms, .what = "Lean body weight in kilograms",
     .colour = Colour::Blue},
};
constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
    labelledColumn("WeightGroup", WeightRows),
    {.parent = "LeanGroup", .rows = LeanRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 100},
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "Pounds (lbs.)", .rect = {114, 24, 116, 24}, .parent = "LeanGroup"},
    {.name = "Label7", .text = "Kilograms  (kg)", .rect = {114, 56, 116, 24}, .parent = "LeanGroup"},
    {.name = "SexLabel", .text = "Sex:", .rect = {8, 140, 236, 22}, .parent = "Panel2"},
    {.name = "NoSolutionLabel", .text = "", .rect = {8, 204, 484, 36}, .parent = "Panel2", .colour = Colour::Red,
     .align = Align::Centre, .bold = true},
};

constexpr Control Controls[] = {
    Choice{.name = "Sex", .parent = "Panel2", .rect = {8, 164, 236, 26}, .items = SexNames,
           .hint = "Select sex", .setting = {"LBW", "Formula"}},
};

constexpr Design Table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls,
                       .checks = HeightChecks};

} // namespace lean_body_weight_design

const design::Design &leanBodyWeightDesign()
{
    return lean_body_weight_design::Table;
}

} // namespace velmar::household
