#include "reference/gauges/tap_drill_fit.h"

namespace velmar::gauges {

namespace tap_drill_fit_design {

using namespace design;

constexpr Box Boxes[] = {
    title("DrillFitTitle", "Calculate Tap Drill Fit", {8, 6, 592, 36}),
    panel("Panel1", {8, 48, 592, 300}),
    group("EnglishGroup", " Imperial ", {8, 6, 284, 146}, "Panel1", Colour::Design, Colour::ListColour),
    group("MetricGroup", " Metric ", {300, 6, 284, 146}, "Panel1", Colour::Design, Colour::ListColour),
    group("GroupBox1", " Closest Drill Bit Sizes ", {8, 158, 284, 134}, "Panel1", Colour::Design, Colour::ListColour),
    group("GroupBox2", " Drill Bit Designation ", {300, 158, 284, 134}, "Panel1", Colour::Design, Colour::ListColour),
};

// The sizes the window supports: 3 inches (76.2 mm), its own limit. The finest
// threads are those of a 0.08 mm pitch (12.5 a millimetre, 317.5 an inch), the
// finest of the miniature screw threads; full thread is a percentage.
constexpr Field ImperialRows[] = {
    {.name = "ODEdit", .label = "Outside Diameter, in.:", .decimals = 4,
     .hint = "Enter outside diameter of fastener in inches", .min = 0, .max = LargestInches,
     .rangeMessage = "Tap Drill sizing not supported over 3 inches.  See 'Help' for more info."},
    {.name = "TpIEdit", .label = "Threads per Inch:", .decimals = 1, .hint = "Enter threads per inch for fastener",
     .min = 0, .max = 317.5},
    {.name = "FTEdit", .label = "% Full Thread:", .decimals = 2, .hint = "Enter % full thread desired", .min = 0,
     .max = 100},
    {.name = "DSEdit", .label = "Drill Size Required, in.:", .decimals = 4,
     .hint = "Enter drill bit size required in inches", .min = 0, .max = LargestInches,
     .rangeMessage = "Tap Drill sizing not supported over 3 inches.  See 'Help' for more info."},
};
constexpr Field MetricRows[] = {
    {.name = "ODmmEdit", .label = "Outside Diameter, mm.:", .decimals = 3,
     .hint = "Enter outside of fastener in millimeters", .min = 0, .max = LargestMillimetres,
     .rangeMessage = "Tap Drill sizing not supported over 76.2 millimeters.  See 'Help' for more info."},
    {.name = "TpMMEdit", .label = "Threads per millimeter:", .decimals = 3,
     .hint = "Enter threads per millimeter for fastener", .min = 0, .max = 12.5},
    {.name = "FTmmEdit", .label = "% Full Thread:", .decimals = 2, .hint = "Enter % full thread desired", .min = 0,
     .max = 100},
    {.name = "DSmmEdit", .label = "Drill Size Required, mm.:", .decimals = 3,
     .hint = "Enter drill bit size required in millimeters", .min = 0, .max = LargestMillimetres,
     .rangeMessage = "Tap Drill sizing not supported over 76.2 millimeters.  See 'Help' for more info."},
};
constexpr Field ClosestRows[] = {
    {.name = "SmallInEdit", .label = "Smaller, in.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in inches"},
    {.name = "LargeInEdit", .label = "Larger, in.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in inches"},
    {.name = "SmallMmEdit", .label = "Smaller, mm:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in millimeters"},
    {.name = "LargeMmEdit", .label = "Larger, mm:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read closest Imperial size drill bit in millimeters"},
};

constexpr Column Columns[] = {
    {.parent = "EnglishGroup", .rows = ImperialRows, .top = 24, .step = 29, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
    {.parent = "MetricGroup", .rows = MetricRows, .top = 24, .step = 29, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
    {.parent = "GroupBox1", .rows = ClosestRows, .top = 24, .step = 26, .height = 24, .fieldX = 172,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 162},
};

// The designations: read-only lines of text.
constexpr Control Controls[] = {
    Line{.name = "SmallerBit", .parent = "GroupBox2", .label = "Smaller Bit Designation:",
         .labelRect = {6, 34, 162, 24}, .rect = {172, 34, 100, 24}, .hint = "Read smaller bit designation",
         .readOnly = true, .focus = Focus::None},
    Line{.name = "LargerBit", .parent = "GroupBox2", .label = "Larger Bit Designation:",
         .labelRect = {6, 78, 162, 24}, .rect = {172, 78, 100, 24}, .hint = "Read larger bit designation",
         .readOnly = true, .focus = Focus::None},
};

constexpr Note Notes[] = {
    {.name = "Label9",
     .text = " Enter three known values in a group to calculate fourth value.  Values in second group will be "
             "calculated automatically.  C&lear between calculations.",
     .rect = {8, 354, 592, 44}, .colour = Colour::Blue, .align = Align::Centre},
};

constexpr Design Table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls};

} // namespace tap_drill_fit_design

const design::Design &tapDrillFitDesign()
{
    return tap_drill_fit_design::Table;
}

} // namespace velmar::gauges
