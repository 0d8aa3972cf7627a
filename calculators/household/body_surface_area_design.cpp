#include "calculators/household/body_surface_area.h"
#include "calculators/household/body_measure_rows.h"

namespace velmar::household {

namespace body_surface_area_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Body Surface Area", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 248}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("WeightGroup", " Weight ", {256, 8, 236, 90}, "Panel2"),
    group("AreaGroup", " Body Surface Area ", {256, 104, 236, 90}, "Panel2"),
};

constexpr Field AreaRows[] = {
    {.name = "BSAftEdit", .decimals = 2, .min = 0, .max = MostSquareFeet, .what = "Body surface area in square feet"},
    {.name = "BSAmEdit", .decimals = 2, .min = 0, .max = MostSquareMeters,
     .what = "Body surface area in square meters"},
};
constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
    labelledColumn("WeightGroup", WeightRows),
    {.parent = "AreaGroup", .rows = AreaRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 90},
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "square feet (ft²)", .rect = {104, 24, 126, 24}, .parent = "AreaGroup"},
    {.name = "Label7", .text = "square meters (m²)", .rect = {104, 56, 126, 24}, .parent = "AreaGroup"},
    {.name = "FormulaLabel", .text = "Formula:", .rect = {8, 140, 236, 22}, .parent = "Panel2"},
    {.name = "Label8", .text = "", .rect = {8, 208, 484, 26}, .parent = "Panel2", .colour = Colour::Red,
     .align = Align::Centre, .bold = true},
};

constexpr Control Controls[] = {
    Choice{.name = "Formula", .parent = "Panel2", .rect = {8, 164, 236, 26},
           .items = BsaFormulaNames, .hint = "Select formula for calculation", .setting = {"BSA", "Formula"}},
};

// Each step reads the fields as they show them: 175 cm and 70 kg give
// 1.85 m², shown as 19.91 ft² (1.85 x 10.76391).
constexpr Design Table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls, .readsRounded = true,
                       .checks = HeightChecks};

} // namespace body_surface_area_design

const design::Design &bodySurfaceAreaDesign()
{
    return body_surface_area_design::Table;
}

} // namespace velmar::household
