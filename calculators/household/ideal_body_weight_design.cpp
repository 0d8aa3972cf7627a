#include "calculators/household/ideal_body_weight.h"
#include "calculators/household/body_measure_rows.h"

namespace velmar::household {

namespace ideal_body_weight_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Ideal Body Weight", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 196}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("IdealGroup", " Ideal Body Weight", {256, 8, 236, 90}, "Panel2"),
};

constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "Pounds (lbs.)", .rect = {124, 24, 106, 24}, .parent = "IdealGroup"},
    {.name = "Label7", .text = "Kilograms  (kg)", .rect = {124, 56, 106, 24}, .parent = "IdealGroup"},
    {.name = "SexLabel", .text = "Sex:", .rect = {256, 108, 236, 22}, .parent = "Panel2"},
};

// The two ranges are plain texts the window writes.
constexpr Control Controls[] = {
    Line{.name = "IBWlbEdit", .parent = "IdealGroup", .rect = {8, 24, 112, 24},
         .readOnly = true, .colour = Colour::Blue, .align = Align::Right},
    Line{.name = "IBWkgEdit", .parent = "IdealGroup", .rect = {8, 56, 112, 24},
         .readOnly = true, .colour = Colour::Blue, .align = Align::Right},
    Choice{.name = "Sex", .parent = "Panel2", .rect = {256, 132, 236, 26}, .items = SexNames,
           .hint = "Select sex for calculation", .setting = {"IBW", "Formula"}},
};

constexpr Design Table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls,
                       .checks = HeightChecks};

} // namespace ideal_body_weight_design

const design::Design &idealBodyWeightDesign()
{
    return ideal_body_weight_design::Table;
}

} // namespace velmar::household
