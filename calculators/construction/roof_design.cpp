#include "calculators/construction/roof.h"

namespace velmar::construction {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace roof_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Angle/Pitch of Roof", {8, 4, 624, 30}),
    panel("Panel3", {8, 168, 150, 226}),
    panel("Panel1", {164, 40, 468, 354}),
    group("GroupBox1", " Rise ", {6, 4, 224, 208}, "Panel1"),
    group("GroupBox2", " Run ", {238, 4, 224, 208}, "Panel1"),
    group("GroupBox5", " Angle of Roof ", {6, 216, 456, 132}, "Panel1"),
    group("GroupBox3", " Angle - Degrees from Horizontal ", {6, 18, 218, 108}, "GroupBox5"),
    group("GroupBox4", " Angle - Degrees from Vertical ", {232, 18, 218, 108}, "GroupBox5"),
};

constexpr Field RiseRows[] = {
    {.name = "RiIn", .label = "Inches, In.:", .hint = "Enter the rise of roof in inches", .min = 0, .max = MostRoofInches,
     .what = "Rise (inches)"},
    {.name = "RiFt", .label = "Feet, ft.:", .hint = "Enter the rise of roof in feet", .min = 0, .max = MostRoofFeet,
     .what = "Rise (feet)"},
    {.name = "RiCm", .label = "Centimeters, cm:", .hint = "Enter the rise of roof in centimeters", .min = 0, .max = MostRoofCentimeters,
     .what = "Rise (centimeters)"},
    {.name = "RiM", .label = "Meters, m:", .hint = "Enter the rise of roof in meters", .min = 0, .max = MostRoofMeters,
     .what = "Rise (meters)"},
};
constexpr Field RunRows[] = {
    {.name = "RuIn", .label = "Inches, In.:", .hint = "Enter the run of roof in inches", .min = 0, .max = MostRoofInches,
     .what = "Run (inches)"},
    {.name = "RuFt", .label = "Feet, ft.:", .hint = "Enter the run of roof in feet", .min = 0, .max = MostRoofFeet,
     .what = "Run (feet)"},
    {.name = "RuCm", .label = "Centimeters, cm:", .hint = "Enter the run of roof in centimeters", .min = 0, .max = MostRoofCentimeters,
     .what = "Run (centimeters)"},
    {.name = "RuM", .label = "Meters, m:", .hint = "Enter the run of roof in meters", .min = 0, .max = MostRoofMeters,
     .what = "Run (meters)"},
};
constexpr Field HorizontalRows[] = {
    {.name = "AfHDeg", .label = "Degrees, \u00B0 :", .decimals = 0,
     .hint = "Enter the degrees of the angle of the roof from horizontal", .min = 0, .max = 90,
     .what = "Angle from horizontal (degrees)"},
    {.name = "AfHMin", .label = "Minutes, ' :", .decimals = 0,
     .hint = "Enter the minutes of the angle of the roof from horizontal", .min = 0, .max = 60,
     .what = "Angle from horizontal (minutes)"},
    {.name = "AfHDecDeg", .label = "Degrees (decimal) :",
     .hint = "Enter the angle of the roof from horizontal in decimal degrees", .min = 0, .max = 90,
     .what = "Angle from horizontal (decimal degrees)"},
};
constexpr Field VerticalRows[] = {
    {.name = "AfVDeg", .label = "Degrees, \u00B0 :", .decimals = 0,
     .hint = "Enter the degrees of the angle of the roof from vertical", .min = 0, .max = 90,
     .what = "Angle from vertical (degrees)"},
    {.name = "AfVMin", .label = "Minutes, ' :", .decimals = 0,
     .hint = "Enter the minutes of the angle of the roof from vertical", .min = 0, .max = 60,
     .what = "Angle from vertical (minutes)"},
    {.name = "AfVDecDeg", .label = "Degrees (decimal) :",
     .hint = "Enter the angle of the roof from vertical in decimal degrees", .min = 0, .max = 90,
     .what = "Angle from vertical (decimal degrees)"},
};
// Whole feet of the fractional notation; the inches beside them are free text.
constexpr Field WholeFeet[] = {
    {.name = "RiFrFt", .parent = "GroupBox1", .label = "Feet, ft.:", .labelRect = {6, 152, 56, 18},
     .rect = {6, 172, 56, 24}, .decimals = 0, .hint = "Enter whole number of feet of rise in roof", .min = 0,
     .max = MostRoofFeet, .what = "Rise (whole feet)"},
    {.name = "RuFrFt", .parent = "GroupBox2", .label = "Feet, ft.:", .labelRect = {6, 152, 56, 18},
     .rect = {6, 172, 56, 24}, .decimals = 0, .hint = "Enter whole number of feet of run in roof", .min = 0,
     .max = MostRoofFeet, .what = "Run (whole feet)"},
};

constexpr Column Columns[] = {
    {.parent = "GroupBox1", .rows = RiseRows, .top = 20, .step = 28, .height = 24, .fieldX = 120, .fieldWidth = 96,
     .labelX = 6, .labelWidth = 110},
    {.parent = "GroupBox2", .rows = RunRows, .top = 20, .step = 28, .height = 24, .fieldX = 120, .fieldWidth = 96,
     .labelX = 6, .labelWidth = 110},
    {.parent = "GroupBox3", .rows = HorizontalRows, .top = 20, .step = 28, .height = 24, .fieldX = 128,
     .fieldWidth = 82, .labelX = 6, .labelWidth = 118},
    {.parent = "GroupBox4", .rows = VerticalRows, .top = 20, .step = 28, .height = 24, .fieldX = 128,
     .fieldWidth = 82, .labelX = 6, .labelWidth = 118},
};

constexpr Note Notes[] = {
    {.name = "RiseFractionNote", .text = "Fractional Notation:", .rect = {6, 134, 150, 18}, .parent = "GroupBox1"},
    {.name = "RunFractionNote", .text = "Fractional Notation:", .rect = {6, 134, 150, 18}, .parent = "GroupBox2"},
    {.name = "RiseInchesLabel", .text = "Inches, In.:", .rect = {68, 152, 74, 18}, .parent = "GroupBox1"},
    {.name = "RiseRemainderLabel", .text = "(remainder)", .rect = {142, 152, 78, 18}, .parent = "GroupBox1"},
    {.name = "RunInchesLabel", .text = "Inches, In.:", .rect = {68, 152, 74, 18}, .parent = "GroupBox2"},
    {.name = "RunRemainderLabel", .text = "(remainder)", .rect = {142, 152, 78, 18}, .parent = "GroupBox2"},
    {.name = "Label13",
     .text = "Enter data in two of the three groups.  Remaining group is automatically calculated when data is "
             "entered in second group.\n\nClear between calculations.",
     .rect = {4, 4, 142, 146}, .parent = "Panel3", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "Label22", .text = "Calculate fractional values to the nearest:", .rect = {4, 152, 142, 38},
     .parent = "Panel3", .colour = Colour::Blue, .align = Align::TopLeft, .bold = true},
};

// A fractional text holds whole inches, a space, a fraction and the bracketed
// remainder the window adds: any other key types nothing.
constexpr const char *FractionalInches = "\\d* ?\\d*/?\\d*( ?\\([0-9.,]*\\)?)?";

// The fractional texts beside the whole feet, and the precision of the fractions.
constexpr Control Controls[] = {
    Line{.name = "RiFrIn", .parent = "GroupBox1", .rect = {68, 172, 150, 24},
         .hint = "Enter the inches of rise of the roof in fractional notation", .pattern = FractionalInches},
    Line{.name = "RuFrIn", .parent = "GroupBox2", .rect = {68, 172, 150, 24},
         .hint = "Enter the inches of run of the roof in fractional notation", .pattern = FractionalInches},
    Choice{.name = "FracSelect", .parent = "Panel3", .rect = {4, 194, 142, 24},
           .items = RoofPrecisions, .index = 1, .hint = "Select the format of fractional notation", .editable = true},
};

constexpr Design RoofDesign{.boxes = Boxes, .fields = WholeFeet, .columns = Columns, .notes = Notes,
                            .controls = Controls};

} // namespace roof_design

const design::Design &roofDesign()
{
    return roof_design::RoofDesign;
}

} // namespace velmar::construction
