#include "calculators/engineering/colour_code.h"

#include "core/design_builder.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace colour_code_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Resistor/Capacitor Values", {8, 4, 622, 30}),
    hinted(panel("Color2", {14, 236, 110, 190}), "Select first significant figure for resistor or capacitor."),
    hinted(panel("Color3", {136, 236, 110, 190}), "Select second significant figure for resistor or capacitor."),
    hinted(panel("Color4", {258, 236, 110, 190}), "Select multiplier for resistor or capacitor."),
    hinted(panel("Color5", {380, 236, 110, 190}), "Select % tolerance for resistor or capacitor."),
    hinted(panel("Color1", {502, 236, 110, 190}), "Select temperature coefficient for capacitor."),
};

// The displays (empty until the first pick) and the captions beside them.
constexpr Note Notes[] = {
    {.name = "Color2Caption", .text = "1st figure", .rect = {14, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color3Caption", .text = "2nd figure", .rect = {136, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color4Caption", .text = "Multiplier", .rect = {258, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color5Caption", .text = "% Tolerance", .rect = {380, 216, 110, 18}, .align = Align::Centre},
    {.name = "Color1Caption", .text = "Temp. coefficient", .rect = {502, 216, 110, 18}, .align = Align::Centre},
    // The displays: bold on black, the values lime, the temperature coefficient red, one line each.
    {.name = "RValue", .rect = {30, 150, 150, 24}, .colour = Colour::Lime, .align = Align::Right, .bold = true,
     .background = Colour::Black, .hint = "Value of resistor for color bands shown", .wraps = false},
    {.name = "RTol", .rect = {256, 150, 56, 24}, .colour = Colour::Lime, .align = Align::Right, .bold = true,
     .background = Colour::Black, .hint = "% Tolerance for resistor (from last color band).",
     .wraps = false},
    {.name = "CValue", .rect = {30, 182, 150, 24}, .colour = Colour::Lime, .align = Align::Right, .bold = true,
     .background = Colour::Black, .hint = "Capacitance in picofarads for color bands shown.",
     .wraps = false},
    {.name = "CTol", .rect = {256, 182, 56, 24}, .colour = Colour::Lime, .align = Align::Right, .bold = true,
     .background = Colour::Black, .hint = "% Tolerance for capacitor (from last color band).",
     .wraps = false},
    {.name = "CCoValue", .rect = {430, 160, 70, 28}, .colour = Colour::Red, .align = Align::Centre, .bold = true,
     .background = Colour::Black, .hint = "Temperature coefficient for capacitor.", .wraps = false},
    {.name = "RValueUnit", .text = "Ohms   +/-", .rect = {184, 150, 70, 24}},
    {.name = "RTolUnit", .text = "% Tolerance", .rect = {316, 150, 80, 24}},
    {.name = "CValueUnit", .text = "pF          +/-", .rect = {184, 182, 70, 24}},
    {.name = "CTolUnit", .text = "% Tolerance", .rect = {316, 182, 80, 24}},
    {.name = "CCoValueUnit", .text = "Temperature\nCoefficient,\nppm/\u00baC", .rect = {510, 150, 110, 54}},
};

const char *const PalettePanels[] = {"Color2", "Color3", "Color4", "Color5", "Color1"};

} // namespace colour_code_design

// The colour buttons, one column in each palette, each a swatch of its colour;
// Tab takes them palette by palette, the tolerance's grey button (38) after the
// others of its palette.
const design::Builder &colourCodeTable()
{
    using namespace colour_code_design;
    using namespace design;
    static const Builder d = [] {
        Builder r;
        int row[5] = {};
        const char *grey = nullptr;
        for (const ColourButton &b : colourButtons()) {
            const int palette = int(b.palette);
            const char *name = r.text(QStringLiteral("ColorButton%1").arg(b.number));
            // The swatch marked "N" (none) carries its letter small enough for the swatch.
            r.buttons.push_back({.name = name, .caption = b.number == 33 ? "N" : "",
                                 .rect = {10, 4 + row[palette]++ * 15, 90, 14}, .parent = PalettePanels[palette],
                                 .background = Colour::rgb(b.colour.r, b.colour.g, b.colour.b),
                                 .pixels = b.number == 33 ? 10 : 0, .edge = Edge::Line});
            if (b.number == 38)
                grey = name;
            else
                r.tabOrder.push_back(name);
            if (b.number == 41)
                r.tabOrder.push_back(grey);
        }
        r.finish({.boxes = Boxes, .notes = Notes});
        return r;
    }();
    return d;
}

} // namespace velmar::engineering
