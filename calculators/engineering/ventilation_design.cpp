#include "calculators/engineering/ventilation.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace ventilation_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Ventilation Requirements", {8, 6, 624, 34}),
    panel("Panel1", {8, 46, 624, 356}),
    group("GroupBox1", " Space to Ventilate - Rectangular Cross Section ", {6, 70, 276, 182}, "Panel1"),
    group("GroupBox2", " Target Air Changes ", {6, 256, 276, 94}, "Panel1"),
    group("GroupBox3", " Air Handler (Fan) Rating ", {286, 4, 334, 72}, "Panel1"),
    group("GroupBox4", " Air Flow Properties ", {286, 80, 334, 270}, "Panel1"),
};

// A space of up to 10,000 ft (3,048 m) each way, far beyond any building; fans
// up to a million cubic feet a minute.
constexpr Field Space[] = {
    {.name = "LenFt", .label = "Length in feet, ft.:", .decimals = 1,
     .hint = "Enter length of space to ventilate in feet", .min = 0, .max = 10000, .what = "Length in feet"},
    {.name = "LenM", .label = "Length in meters, m:", .decimals = 3,
     .hint = "Enter length of space to ventilate in meters", .min = 0, .max = 3048, .what = "Length in meters"},
    {.name = "WidFt", .label = "Width in feet, ft.:", .decimals = 1, .hint = "Enter width of space to ventilate in feet",
     .min = 0, .max = 10000, .what = "Width (or base) in feet"},
    {.name = "WidM", .label = "Width in meters, m:", .decimals = 3,
     .hint = "Enter width of space to ventilate in meters", .min = 0, .max = 3048,
     .what = "Width (or base) in meters"},
    {.name = "HeiFt", .label = "Height in feet, ft.:", .decimals = 1,
     .hint = "Enter height of space to ventilate in feet", .min = 0, .max = 10000, .what = "Height in feet"},
    {.name = "HeiM", .label = "Height in meters, m:", .decimals = 3,
     .hint = "Enter height of space to ventilate in meters", .min = 0, .max = 3048, .what = "Height in meters"},
};
// The rates' limits are the window's own.
constexpr Field Rates[] = {
    {.name = "TACperHr", .label = "Per Hour:", .hint = "Enter target air changes per hour", .min = 0, .max = 6000,
     .what = "Target air changes per hour"},
    {.name = "TACperMin", .label = "Per minute:", .hint = "Enter target air changes per minute", .min = 0, .max = 100,
     .what = "Target air changes per minute"},
    {.name = "TACperDay", .label = "Per Day:", .decimals = 1, .hint = "Enter target air changes per day", .min = 0,
     .max = 144000, .what = "Target air changes per day"},
};
constexpr Field Fan[] = {
    {.name = "CFM", .label = "Cubic feet per minute, ft.\u00b3/min:", .decimals = 0,
     .hint = "Enter air handler (fan) rating in cubic feet per minute", .min = 0, .max = 1000000,
     .what = "Fan rating in cubic feet per minute"},
    {.name = "CMM", .label = "Cubic meters per minute, m\u00b3/min:",
     .hint = "Enter air handler (fan) rating in cubic meters per minute", .min = 0, .max = 30000,
     .what = "Fan rating in cubic meters per minute"},
};
constexpr Field Flow[] = {
    {.name = "VolFt", .label = "Volume of enclosed area, ft\u00b3.:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read volume of enclosed area in cubic feet"},
    {.name = "VolM", .label = "Volume of enclosed area, m\u00b3:", .decimals = 3, .kind = Kind::Result,
     .hint = "Read volume of enclosed area in cubic meters"},
    {.name = "TCAC", .label = "Time for complete air change, min:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read minutes for complete air change"},
    {.name = "VACperHrCFt", .label = "Volume of air changed per hour, ft\u00b3:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cubic feet of air changed per hour"},
    {.name = "VACperHrCM", .label = "Volume of air changed per hour, m\u00b3:", .kind = Kind::Result,
     .hint = "Read cubic meters of air changed per hour"},
    {.name = "NAHR", .label = "Number of target air handlers (fans) required:", .kind = Kind::Result,
     .hint = "Read number of target air handlers (fans) required"},
    {.name = "SAHReqCFt", .label = "Single air handler (fan) size required, ft\u00b3/min:", .decimals = 1,
     .kind = Kind::Result, .hint = "Read size of single air handler (fan) required in cubic feet per minute"},
    {.name = "SAHReqCM", .label = "Single air handler (fan) size required, m\u00b3/min:", .kind = Kind::Result,
     .hint = "Read size of single air handler (fan) required in cubic meters per minute"},
};

constexpr int RateTop = 18, RateStep = 25, RateHeight = 22, RateX = 150, RateWidth = 94;

constexpr Column Columns[] = {
    {.parent = "GroupBox1", .rows = Space, .top = 20, .step = 26, .height = 22, .fieldX = 150, .fieldWidth = 110,
     .labelX = 4, .labelWidth = 142},
    {.parent = "GroupBox2", .rows = Rates, .top = RateTop, .step = RateStep, .height = RateHeight, .fieldX = RateX,
     .fieldWidth = RateWidth, .labelX = 4, .labelWidth = 142},
    {.parent = "GroupBox3", .rows = Fan, .top = 18, .step = 26, .height = 22, .fieldX = 268, .fieldWidth = 62,
     .labelX = 2, .labelWidth = 264},
    {.parent = "GroupBox4", .rows = Flow, .top = 20, .step = 31, .height = 22, .fieldX = 272, .fieldWidth = 58,
     .labelX = 2, .labelWidth = 268},
};

// The arrows beside each rate field: <field>Top steps it up, <field>Bottom down.
constexpr Rect arrow(int row, bool up)
{
    return {RateX + RateWidth + 1, RateTop + row * RateStep + (up ? 0 : RateHeight / 2), 18, RateHeight / 2};
}
constexpr design::Button Buttons[] = {
    {.name = "TACperHrTop", .caption = "\u25b4", .rect = arrow(0, true), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
    {.name = "TACperHrBottom", .caption = "\u25be", .rect = arrow(0, false), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
    {.name = "TACperMinTop", .caption = "\u25b4", .rect = arrow(1, true), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
    {.name = "TACperMinBottom", .caption = "\u25be", .rect = arrow(1, false), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
    {.name = "TACperDayTop", .caption = "\u25b4", .rect = arrow(2, true), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
    {.name = "TACperDayBottom", .caption = "\u25be", .rect = arrow(2, false), .parent = "GroupBox2",
     .focus = Focus::None, .qt = {{"autoRepeat", true}}},
};

constexpr Item CrossSections[] = {
    {.name = "CSGroupSquare", .caption = CrossSectionItems[0], .rect = {8, 18, 228, 20}},
    {.name = "CSGroupTriangular", .caption = CrossSectionItems[1], .rect = {8, 38, 228, 20}},
};
constexpr Control Controls[] = {
    RadioGroup{.name = "CSGroup", .parent = "Panel1", .rect = {6, 4, 276, 62},
               .buttons = CrossSections, .caption = " Cross Section ",
               .hint = "Select the cross section of space to ventilate"},
};

// Each measure in feet and in metres: the one typed is never rewritten from its
// twin (a Tab arriving in the twin recomputes from it).
constexpr Linked TwinRows[] = {
    {.fields = {"LenFt", "LenM"}}, {.fields = {"WidFt", "WidM"}}, {.fields = {"HeiFt", "HeiM"}},
    {.fields = {"CFM", "CMM"}},
};

constexpr Design VentilationDesign{.boxes = Boxes, .columns = Columns, .buttons = Buttons, .controls = Controls,
                                   .linked = TwinRows};

} // namespace ventilation_design

const design::Design &ventilationDesign()
{
    return ventilation_design::VentilationDesign;
}

} // namespace velmar::engineering
