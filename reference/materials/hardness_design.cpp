#include "reference/materials/hardness.h"

#include <vector>

namespace velmar::materials {

namespace hardness_design {

using namespace design;

constexpr Box Boxes[] = {
    title("HardPanel", "Hardness Conversion", {8, 6, 540, 34}),
    group("MetalTypeGroup", " Metal Type ", {8, 46, 540, 54}, nullptr, Colour::Design, Colour::ListColour),
    panel("HardnessGroup", {8, 106, 540, 148}),
};

constexpr Note Notes[] = {
    {.name = "ConvertsToText", .text = "Converts to", .rect = {10, 62, 140, 22}, .parent = "HardnessGroup"},
    // The warnings stand only while they say something.
    {.name = "FromWarning", .text = "", .rect = {10, 38, 520, 20}, .parent = "HardnessGroup", .colour = Colour::Red,
     .shownWithText = true},
    {.name = "ToWarning", .text = "", .rect = {10, 118, 520, 20}, .parent = "HardnessGroup", .colour = Colour::Red,
     .shownWithText = true},
};

} // namespace hardness_design

// The fields' range and the lists come from the logic's tables: the table is
// made on first use.
const design::Design &hardnessDesign()
{
    using namespace hardness_design;
    // Hardness numbers are not negative, and no scale of the window reaches above
    // the largest number its tables accept; each scale's own range gives the
    // warnings.
    static const Field fields[] = {
        {.name = "HardFromEdit", .parent = "HardnessGroup", .rect = {10, 10, 100, 24}, .decimals = 1,
         .hint = "Enter hardness number", .min = 0, .max = double(largestHardnessInput()),
         .what = "The hardness number"},
        {.name = "HardToEdit", .parent = "HardnessGroup", .rect = {10, 90, 100, 24}, .decimals = 0,
         .kind = Kind::Result, .hint = "Converted hardness number", .colour = Colour::Blue},
    };
    // The scale lists are made with room for the scales of every metal, so the
    // positions saved for any metal are taken; the chosen metal's scales replace
    // them before the window shows.
    static const std::vector<const char *> scaleRoom(std::size_t(mostHardnessScales()), "");
    static const Control controls[] = {
        Choice{.name = "MetalTypeCombo", .parent = "MetalTypeGroup", .rect = {10, 20, 520, 26},
               .items = hardnessMetalNames(), .setting = {"Hardness", "MetalType"}},
        Choice{.name = "HardFromUnit", .parent = "HardnessGroup", .rect = {118, 10, 412, 24},
               .items = scaleRoom, .setting = {"Hardness", "FromUnit"}},
        Choice{.name = "HardToUnit", .parent = "HardnessGroup", .rect = {118, 90, 412, 24},
               .items = scaleRoom, .setting = {"Hardness", "ToUnit"}},
    };
    static const Design table{.boxes = Boxes, .fields = fields, .notes = Notes, .controls = controls};
    return table;
}

} // namespace velmar::materials
