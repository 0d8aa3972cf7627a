#include "calculators/household/weight_maintenance.h"
#include "calculators/household/body_measure_rows.h"

namespace velmar::household {

namespace weight_maintenance_design {

using namespace design;

constexpr Box Boxes[] = {
    title("WeightPanel", "Weight Maintenance", {8, 6, 538, 36}),
    panel("Panel2", {8, 48, 538, 342}),
    group("WeightGroup", " Weight ", {8, 8, 256, 90}, "Panel2"),
    group("HeightGroup", " Height ", {272, 8, 256, 122}, "Panel2"),
    group("AgeGroup", " Age ", {8, 106, 256, 60}, "Panel2"),
    group("BMRGroup", " Basal Metabolic Rate ", {272, 138, 256, 60}, "Panel2"),
    group("MaintenanceGroup", " Weight Maintenance ", {8, 206, 520, 92}, "Panel2"),
};

constexpr Field PoundsKilograms[] = {
    {.name = "LbEdit", .label = "Pounds, lbs.:", .decimals = 0, .maxLength = 3, .min = LeastPounds, .max = MostPounds,
     .what = "Weight in pounds"},
    {.name = "KgEdit", .label = "Kilograms, Kg.:", .decimals = 0, .maxLength = 3, .min = LeastKilograms, .max = MostKilograms,
     .what = "Weight in kilograms"},
};
constexpr Field FeetInchesCentimeters[] = {
    {.name = "FtEdit", .label = "Feet, ft.:", .decimals = 0, .maxLength = 1, .min = 0, .max = MostFeet,
     .what = "Height in feet"},
    {.name = "InEdit", .label = "Inches, in.:", .decimals = 0, .maxLength = 2, .min = 0, .max = MostInches,
     .what = "Inches of the height"},
    {.name = "CmEdit", .label = "Centimeters, cm.:", .decimals = 1, .maxLength = 5, .min = LeastCentimeters, .max = MostCentimeters,
     .what = "Height in centimeters"},
};
constexpr Field Fields[] = {
    {.name = "YearsEdit", .parent = "AgeGroup", .label = "Years, yr.:", .labelRect = {8, 24, 120, 24},
     .rect = {132, 24, 100, 24}, .decimals = 0, .maxLength = 3, .min = 0, .max = MostYears, .what = "Age in years"},
    {.name = "BMREdit", .parent = "BMRGroup", .label = "BMR :", .labelRect = {8, 24, 120, 24},
     .rect = {132, 24, 100, 24}, .decimals = 0, .maxLength = 5, .min = 0, .max = MostBmr,
     .what = "Basal metabolic rate"},
    {.name = "CalEdit", .parent = "MaintenanceGroup", .rect = {240, 58, 70, 24}, .decimals = 0,
     .kind = Kind::Result, .maxLength = 4, .unit = "Calories", .unitRect = {314, 58, 60, 24}},
    {.name = "KJEdit", .parent = "MaintenanceGroup", .rect = {380, 58, 70, 24}, .decimals = 0,
     .kind = Kind::Result, .maxLength = 4, .unit = "kilojoules", .unitRect = {454, 58, 62, 24}},
};
constexpr Column Columns[] = {
    {.parent = "WeightGroup", .rows = PoundsKilograms, .top = 24, .step = 32, .height = 24, .fieldX = 132,
     .fieldWidth = 100, .labelX = 8, .labelWidth = 120},
    {.parent = "HeightGroup", .rows = FeetInchesCentimeters, .top = 24, .step = 32, .height = 24, .fieldX = 132,
     .fieldWidth = 100, .labelX = 8, .labelWidth = 120},
};

constexpr const char *ActivityNames[] = {ActivityLevels[0].name, ActivityLevels[1].name, ActivityLevels[2].name,
                                         ActivityLevels[3].name, ActivityLevels[4].name};
constexpr Control Controls[] = {
    Choice{.name = "ALCombo", .parent = "MaintenanceGroup", .label = "Activity Level:",
           .labelRect = {8, 24, 100, 24}, .rect = {112, 24, 400, 24}, .items = ActivityNames,
           .hint = "Enter Activity Level"},
};

constexpr Note Notes[] = {
    {.name = "DailyLabel", .text = "Daily requirement to maintain weight:", .rect = {8, 58, 228, 24},
     .parent = "MaintenanceGroup"},
    {.name = "WeightHelp",
     .text = "Enter data for any three of Weight, Height, Age and Basal Metabolic Rate to calculate the fourth. "
             "Optionally, select an Activity Level to calculate maintenance Calories required.",
     .rect = {8, 302, 520, 34}, .parent = "Panel2", .colour = Colour::Blue, .align = Align::Centre},
};

// Each step reads the fields as they show them: a BMR of 1497 (1496.74)
// gives 1722 Calories (1497 x 1.15) and 7205 kJ (1722 x 4.184).
constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .controls = Controls,
                       .readsRounded = true, .checks = HeightChecks};

} // namespace weight_maintenance_design

const design::Design &weightMaintenanceDesign()
{
    return weight_maintenance_design::Table;
}

} // namespace velmar::household
