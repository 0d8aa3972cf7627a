/*
 * Describes the water pressure window as constant tables: the boxes, the fields with their limits
 * and texts, and the columns that lay out the rows. Fields are tied to the handlers by name, so a
 * name here must match the one the calculation uses. The limits of the pressure and depth rows are
 * one pressure and one depth converted into every unit.
 */
#include "calculators/earth/water_pressure.h"

namespace velmar::earth {

namespace water_pressure_design {

using namespace design;

// Positions inside a parent count from that parent. The left group and the two on the right all
// end at 280 (4 + 276 and 118 + 162), inside the panel's height of 286.
constexpr Box Boxes[] = {
    title("WatPresTitle", "Water Pressure (Sea Water)", {8, 6, 557, 30}),
    panel("Panel1", {8, 42, 557, 286}),
    group("PressureGroup", " Water Pressure ", {6, 4, 312, 276}, "Panel1", Colour::Design, Colour::ListColour),
    group("LatitudeGroup", " Latitude ", {324, 4, 227, 108}, "Panel1", Colour::Design, Colour::ListColour),
    group("DepthGroup", " Depth in Ocean  ", {324, 118, 227, 162}, "Panel1", Colour::Design, Colour::ListColour),
};

// The upper limits are 12,000 dbar, or 120,000,000 Pa, in each unit with the fraction cut off:
// times 2.953e-4 gives 35436 inches, and times 1.45038e-4 gives 17404.56, kept as 17404 psi. A
// change to MostDecibars moves only its own row, so the others have to be worked out again.
constexpr Field PressureRows[] = {
    {.name = "PreInHg", .decimals = 5, .hint = "Enter pressure in inches of mercury", .unit = "inches of mercury, \"Hg",
     .min = 0, .max = 35436, .what = "Pressure (inches of mercury)"},
    {.name = "PreMmHg", .decimals = 1, .hint = "Enter pressure in millimeters of mercury",
     .unit = "millimeters of mercury, mm Hg", .min = 0, .max = 900074, .what = "Pressure (millimeters of mercury)"},
    {.name = "PreDb", .decimals = 2, .hint = "Enter pressure in decibars", .unit = "decibar, db",
     .min = 0, .max = MostDecibars, .what = "Pressure (decibars)"},
    {.name = "PreMb", .decimals = 3, .hint = "Enter pressure in millibars", .unit = "millibar, mb",
     .min = 0, .max = 1200000, .what = "Pressure (millibars)"},
    {.name = "PrePa", .decimals = 1, .hint = "Enter pressure in Pascals", .unit = "Pascals, Pa",
     .min = 0, .max = 120000000, .what = "Pressure (Pascals)"},
    {.name = "PrePsi", .decimals = 5, .hint = "Enter pressure in psi", .unit = "pounds per square inch, psi",
     .min = 0, .max = 17404, .what = "Pressure (psi)"},
    {.name = "PreHpa", .decimals = 3, .hint = "Enter pressure in hectoPascals", .unit = "hectoPascals, hPa",
     .min = 0, .max = 1200000, .what = "Pressure (hectoPascals)"},
    {.name = "PreAtm", .decimals = 4, .hint = "Enter pressure in atmospheres", .unit = "atmospheres, atm",
     .min = 0, .max = 1184, .what = "Pressure (atmospheres)"},
};

// The limits follow DeepestSea in the same way: 11,000 m are 36089.2 feet and 6014.9 fathoms, cut
// to 36089 and 6014.
constexpr Field DepthRows[] = {
    {.name = "DFeet", .decimals = 1, .hint = "Enter ocean depth in feet", .unit = "feet, ft.",
     .min = 0, .max = 36089, .what = "Depth (feet)"},
    {.name = "DMeters", .decimals = 1, .hint = "Enter ocean depth in meters", .unit = "meters, m",
     .min = 0, .max = DeepestSea, .what = "Depth (meters)"},
    {.name = "DFathoms", .decimals = 2, .hint = "Enter ocean depth in fathoms", .unit = "fathoms, fath",
     .min = 0, .max = 6014, .what = "Depth (fathoms)"},
};

// Three characters are just enough for -90. The sign belongs to the degrees, so the minutes start
// at 0 and need two characters.
constexpr Field Fields[] = {
    {.name = "FromLatDeg", .parent = "LatitudeGroup", .label = "Degrees/Minutes:", .labelRect = {8, 24, 110, 24},
     .rect = {120, 24, 40, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {162, 24, 8, 24}, .min = -90, .max = 90, .what = "Degrees latitude"},
    {.name = "FromLatMin", .parent = "LatitudeGroup", .rect = {172, 24, 36, 24}, .decimals = 0, .maxLength = 2,
     .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {210, 24, 8, 24},
     .min = 0, .max = 60, .what = "Minutes latitude"},
    {.name = "LatDegDecimal", .parent = "LatitudeGroup", .label = "Decimal:", .labelRect = {8, 64, 110, 24},
     .rect = {120, 64, 88, 24}, .decimals = 3, .hint = "Enter latitude in decimal degrees", .min = -90,
     .max = 90, .what = "Decimal latitude"},
};

// A row's top is top + index * step: the eighth pressure row starts at 24 + 7 * 31 = 241 and ends
// at 265, within the group's 276. A further row would not fit without a smaller step.
constexpr Column Columns[] = {
    {.parent = "PressureGroup", .rows = PressureRows, .top = 24, .step = 31, .height = 24, .fieldX = 8,
     .fieldWidth = 100, .unitX = 114, .unitWidth = 192},
    {.parent = "DepthGroup", .rows = DepthRows, .top = 28, .step = 42, .height = 24, .fieldX = 8, .fieldWidth = 100,
     .unitX = 114, .unitWidth = 108},
};

// The examples read each field as it is shown: one atmosphere gives 10.13
// dbar and the depth of 10.13 dbar; 45.99 degrees shows 45 degrees 59
// minutes, which give the decimal latitude 45.983 back.
constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .readsRounded = true};

} // namespace water_pressure_design

// The table has static storage, so the reference stays valid while the program runs.
const design::Design &waterPressureDesign()
{
    return water_pressure_design::Table;
}

} // namespace velmar::earth
