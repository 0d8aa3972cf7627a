#include "calculators/engineering/conductors.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace conductors_design {

using namespace design;

constexpr Box Boxes[] = {
    title("ResConTitle", "Resistance/Conductance", {8, 4, 611, 30}),
    panel("ResConPanel", {8, 38, 611, 338}),
    group("ConTypeGroup", " Conductor Type ", {6, 46, 296, 132}, "ResConPanel"),
    group("CrossSectionGroup", " Cross Sectional Area ", {6, 182, 296, 148}, "ResConPanel"),
    group("ResConLengthGroup", " Conductor Length ", {308, 46, 296, 132}, "ResConPanel"),
    group("ResisGroup", " Resistance/Conductance ", {308, 182, 296, 104}, "ResConPanel"),
};

// Resistivities from the best conductors to semiconductors (1e12 x 1e-8 ohm-metre,
// 10,000 ohm-metres); areas up to 1e9 circular mils (785 square inches);
// conductors up to 10,000 km; resistances and conductances up to 1e12.
constexpr Field Fields[] = {
    {.name = "ResistivityEdit", .parent = "ConTypeGroup", .label = "Conductor resistivity:",
     .labelRect = {6, 74, 150, 18}, .rect = {6, 96, 130, 22}, .decimals = 4, .unit = "\u00d710\u207b\u2078 ohm-meter",
     .unitRect = {140, 96, 150, 22}, .min = 0, .max = 1e12, .focus = Focus::Click},
    {.name = "CirMilEdit", .parent = "CrossSectionGroup", .rect = {6, 86, 150, 22}, .decimals = 3,
     .unit = "Circular mils", .unitRect = {162, 86, 126, 22}, .min = 0, .max = 1e9, .what = "Area in circular mils"},
    {.name = "SqInEdit", .parent = "CrossSectionGroup", .rect = {6, 114, 150, 22}, .decimals = 9,
     .unit = "sq. inches", .unitRect = {162, 114, 126, 22}, .min = 0, .max = 1000, .what = "Area in square inches"},
};

constexpr Field Lengths[] = {
    {.name = "ResMeterEdit", .decimals = 4, .unit = "meters", .min = 0, .max = 1e7, .what = "Length in meters"},
    {.name = "ResFeetEdit", .decimals = 4, .unit = "feet", .min = 0, .max = 3.3e7, .what = "Length in feet"},
    {.name = "ResInchEdit", .decimals = 4, .unit = "inches", .min = 0, .max = 4e8, .what = "Length in inches"},
};
constexpr Field Resistance[] = {
    {.name = "ResEdit", .label = "Resistance:", .decimals = 8, .unit = "ohms", .min = 0, .max = 1e12},
    {.name = "ConEdit", .label = "Conductance:", .decimals = 8, .unit = "siemens", .min = 0, .max = 1e12},
};

constexpr Column Columns[] = {
    {.parent = "ResConLengthGroup", .rows = Lengths, .top = 24, .step = 32, .height = 22, .fieldX = 60,
     .fieldWidth = 150, .unitX = 216, .unitWidth = 74},
    {.parent = "ResisGroup", .rows = Resistance, .top = 24, .step = 32, .height = 22, .fieldX = 90,
     .fieldWidth = 130, .labelX = 4, .labelWidth = 82, .unitX = 226, .unitWidth = 64},
};

constexpr Note Notes[] = {
    {.name = "ResConNote1", .text = "Enter any three known values to calculate fourth value.",
     .rect = {8, 4, 595, 18}, .parent = "ResConPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "ResConNote2", .text = "Clear entries between calculations.", .rect = {8, 24, 595, 18},
     .parent = "ResConPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "GaugeUnit", .text = "A.W.G.", .rect = {162, 42, 80, 24}, .parent = "CrossSectionGroup"},
};

const Control Controls[] = {
    Choice{.name = "ConductorDropDown", .parent = "ConTypeGroup",
           .label = "Select conductor type:", .labelRect = {6, 20, 280, 18}, .rect = {6, 42, 282, 24},
           .items = conductorMaterialNames(), .opensEmpty = true},
    Choice{.name = "GaugeCombo", .parent = "CrossSectionGroup",
           .label = "Select wire gauge:", .labelRect = {6, 20, 280, 18}, .rect = {6, 42, 150, 24},
           .items = wireGaugeNames(), .opensEmpty = true},
};

// Each quantity in its units: the field typed is never rewritten from another
// (a Tab arriving in one recomputes from it).
constexpr Linked Measures[] = {
    {.fields = {"CirMilEdit", "SqInEdit"}},
    {.fields = {"ResMeterEdit", "ResFeetEdit", "ResInchEdit"}},
    {.fields = {"ResEdit", "ConEdit"}},
};

// The examples show the feet and inches of a computed length from the metres
// as shown (152.5324 m: 500.4344 ft, 6005.2126 in).
constexpr Design ConductorsDesign{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes,
                                  .controls = Controls, .readsRounded = true, .linked = Measures};

} // namespace conductors_design

const design::Design &conductorsDesign()
{
    return conductors_design::ConductorsDesign;
}

} // namespace velmar::engineering
