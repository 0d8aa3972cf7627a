#include "reference/materials/thermal_expansion.h"

#include "core/design_builder.h"

#include <array>

namespace velmar::materials {

namespace thermal_expansion_design {

using namespace design;

constexpr Box Boxes[] = {
    title("CoeffExpTitle", "Coefficient of Expansion", {8, 6, 624, 36}),
    panel("Panel1", {8, 48, 624, 336}),
};

// The title, the heading, then each condition above its coefficient.
constexpr std::array<Note, 2 + 2 * MaxExpansionPairs> makeNotes()
{
    std::array<Note, 2 + 2 * MaxExpansionPairs> notes{{
        {.name = "L1", .text = "Coefficient of Linear Expansion per °C", .rect = {308, 8, 308, 22},
         .parent = "Panel1", .align = Align::Centre, .bold = true, .underline = true},
        {.name = "L2", .text = "", .rect = {308, 32, 308, 22}, .parent = "Panel1", .align = Align::Centre},
    }};
    for (int k = 0; k < MaxExpansionPairs; ++k) {
        notes[2 + 2 * k] = {.name = ExpansionConditionNames[k], .text = "", .rect = {308, 60 + k * 46, 308, 20},
                            .parent = "Panel1", .align = Align::Centre, .face = Face::Chemical, .pixels = 13,
                            .wraps = false};
        notes[3 + 2 * k] = {.name = ExpansionCoefficientNames[k], .text = "", .rect = {358, 80 + k * 46, 208, 22},
                            .parent = "Panel1", .colour = Colour::Black, .align = Align::Centre,
                            .background = Colour::White, .face = Face::Chemical, .pixels = 13,
                            .edge = Edge::Sunken, .hint = "Read the coefficient of expansion",
                            .wraps = false};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

} // namespace thermal_expansion_design

// The material types are the logic's table: the table is made on first use.
const design::Design &thermalExpansionDesign()
{
    using namespace thermal_expansion_design;
    static const Items typeTexts(expansionTypes());
    // The list is filled with the first type's materials when the window opens.
    static const Control controls[] = {
        Choice{.name = "ExpCombo", .parent = "Panel1", .rect = {10, 10, 290, 26},
               .items = typeTexts.items(), .hint = "Select a material type", .editable = true,
               // Typed text can only be (the start of) a type name: letters, commas and spaces.
               .pattern = "[A-Za-z ,]*"},
        List{.name = "CoeffExpListBox", .parent = "Panel1", .rect = {10, 42, 290, 286},
             .hint = "Select a material"},
    };
    static const Design table{.boxes = Boxes, .notes = Notes, .controls = controls};
    return table;
}

} // namespace velmar::materials
