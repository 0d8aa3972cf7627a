#include "calculators/household/body_mass_index.h"
#include "calculators/household/body_measure_rows.h"

namespace velmar::household {

namespace body_mass_index_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Body Mass Index", {8, 6, 502, 36}),
    panel("Panel1", {8, 48, 502, 248}),
    group("WeightGroup", " Body Weight ", {8, 8, 236, 90}, "Panel1"),
    group("HeightGroup", " Body Height ", {256, 8, 236, 122}, "Panel1"),
    group("IndexGroup", " Body Mass Index ", {8, 106, 236, 60}, "Panel1"),
};

constexpr Field BmiWeightRows[] = {
    {.name = "LbEdit", .label = "Pounds (lb.):", .decimals = 0, .min = LeastPounds, .max = MostPounds,
     .what = "Weight in pounds"},
    {.name = "KgEdit", .label = "Kilograms (kg):", .decimals = 1, .min = LeastKilograms, .max = MostKilograms,
     .what = "Weight in kilograms"},
};
constexpr Field Fields[] = {
    {.name = "BMIEdit", .parent = "IndexGroup", .label = "Body Mass Index (BMI):", .labelRect = {8, 24, 144, 24},
     .rect = {156, 24, 68, 24}, .decimals = 1, .min = 0, .max = MostIndex, .what = "Body mass index"},
};
constexpr Column Columns[] = {
    labelledColumn("WeightGroup", BmiWeightRows),
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "BMIRankLabel", .text = "BMI Ranking:", .rect = {256, 140, 236, 22}, .parent = "Panel1"},
    // No ranking before an index is known.
    // The ranking in its colour (the handler's), bold on white in a sunken panel.
    {.name = "BMIRank", .text = "", .rect = {256, 164, 236, 30}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre, .bold = true, .background = Colour::White, .edge = Edge::Sunken},
    {.name = "Label1", .text = "", .rect = {8, 208, 484, 26}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre, .bold = true},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .checks = HeightChecks};

} // namespace body_mass_index_design

const design::Design &bodyMassIndexDesign()
{
    return body_mass_index_design::Table;
}

} // namespace velmar::household
