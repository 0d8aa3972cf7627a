#include "calculators/earth/ocean_view.h"

namespace velmar::earth {

namespace ocean_view_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Ocean Viewing Distance", {8, 6, 624, 30}),
    group("ViewGroup", " Viewing Height ", {256, 42, 186, 166}),
    group("ViewedGroup", " Height of Viewed Object ", {448, 42, 184, 166}),
    group("MDGroup", " Maximum Distance ", {8, 214, 624, 146}),
};

constexpr Field ViewRows[] = {
    {.name = "ViewIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter viewing height in inches",
     .min = 0, .max = 1200000, .what = "Viewing height (inches)"},
    {.name = "ViewFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter viewing height in feet",
     .min = 0, .max = MostHeightFeet, .what = "Viewing height (feet)"},
    {.name = "ViewCm", .label = "Centimeters, cm:", .decimals = 1, .hint = "Enter viewing height in centimeters",
     .min = 0, .max = 3048000, .what = "Viewing height (centimeters)"},
    {.name = "ViewM", .label = "Meters, m:", .decimals = 3, .hint = "Enter viewing height in meters",
     .min = 0, .max = 30480, .what = "Viewing height (meters)"},
};
constexpr Field ViewedRows[] = {
    {.name = "ViewedIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter height of viewed object in inches ",
     .min = 0, .max = 1200000, .what = "Height of viewed object (inches)"},
    {.name = "ViewedFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter height of viewed object in  feet",
     .min = 0, .max = MostHeightFeet, .what = "Height of viewed object (feet)"},
    {.name = "ViewedCm", .label = "Centimeters, cm:", .decimals = 1,
     .hint = "Enter height of viewed object in  centimeters",
     .min = 0, .max = 3048000, .what = "Height of viewed object (centimeters)"},
    {.name = "ViewedM", .label = "Meters, m:", .decimals = 3, .hint = "Enter height of viewed object in  meters",
     .min = 0, .max = 30480, .what = "Height of viewed object (meters)"},
};
constexpr Field DistanceLeft[] = {
    {.name = "MDFt", .label = "Feet, ft.:", .decimals = 1,
     .hint = "Enter maximum distance in feet for line of sight viewing",
     .min = 0, .max = 5280000, .what = "Maximum distance (feet)"},
    {.name = "MDSM", .label = "Statute Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in statute miles for line of sight viewing",
     .min = 0, .max = MostDistanceMiles, .what = "Maximum distance (statute miles)"},
    {.name = "MDIM", .label = "International Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in international miles for line of sight viewing",
     .min = 0, .max = 869, .what = "Maximum distance (international nautical miles)"},
};
constexpr Field DistanceRight[] = {
    {.name = "MDNM", .label = "U.S. Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in nautical miles for line of sight viewing",
     .min = 0, .max = 869, .what = "Maximum distance (U.S. nautical miles)"},
    {.name = "MDM", .label = "Meters, m:", .decimals = 3,
     .hint = "Enter maximum distance in meters for line of sight viewing",
     .min = 0, .max = 1609347, .what = "Maximum distance (meters)"},
    {.name = "MDKm", .label = "Kilometers, km:", .decimals = 4,
     .hint = "Enter maximum distance in kilometers for line of sight viewing",
     .min = 0, .max = 1609, .what = "Maximum distance (kilometers)"},
};

constexpr Column Columns[] = {
    {.parent = "ViewGroup", .rows = ViewRows, .top = 48, .step = 28, .height = 24, .fieldX = 108, .fieldWidth = 72,
     .labelX = 2, .labelWidth = 104},
    {.parent = "ViewedGroup", .rows = ViewedRows, .top = 48, .step = 28, .height = 24, .fieldX = 108,
     .fieldWidth = 70, .labelX = 2, .labelWidth = 104},
    {.parent = "MDGroup", .rows = DistanceLeft, .top = 52, .step = 30, .height = 24, .fieldX = 206, .fieldWidth = 96,
     .labelX = 4, .labelWidth = 200},
    {.parent = "MDGroup", .rows = DistanceRight, .top = 52, .step = 30, .height = 24, .fieldX = 516, .fieldWidth = 100,
     .labelX = 310, .labelWidth = 204},
};

constexpr Control CheckBoxes[] = {
    CheckBox{.name = "ViewCk", .parent = "ViewGroup", .rect = {8, 20, 170, 22},
             .caption = "Calculate", .hint = "Check box to calculate values in the viewing height group"},
    CheckBox{.name = "ViewedCk", .parent = "ViewedGroup", .rect = {8, 20, 170, 22},
             .caption = "Calculate", .hint = "Check box to calculate values in the height of viewed object group"},
    CheckBox{.name = "MDCk", .parent = "MDGroup", .rect = {8, 20, 170, 22}, .ticked = true,
             .caption = "Calculate", .hint = "Check box to calculate values in the maximum distance group"},
};

// The examples' figures come from each field as shown (6 ft shows 3.4660
// miles and so 18300.5 ft, 1.7 m whole tenths of an inch, 66.9).
constexpr Design Table{.boxes = Boxes, .columns = Columns, .controls = CheckBoxes, .readsRounded = true};

} // namespace ocean_view_design

const design::Design &oceanDesign()
{
    return ocean_view_design::Table;
}

} // namespace velmar::earth
