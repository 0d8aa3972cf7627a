#include "tools/ascii_codes.h"

namespace velmar::tools {

namespace ascii_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "ASCII Conversion", {8, 6, 489, 36}),
    panel("Panel1", {8, 48, 489, 257}),
};

constexpr Note Notes[] = {
    {.name = "Label7",
     .text = "First select a conversion type.\nEnter a character from the keyboard in 'Keyboard Input' to convert to "
             "other values.  Enter a numerical value in hex, decimal, octal or binary to convert to other values.  "
             "Maximum values are displayed to right of edit areas. Virtual key code is read only.",
     .rect = {8, 8, 176, 240}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::TopLeft, .bold = true},
    {.name = "Label1", .text = "Keyboard Input:", .rect = {188, 30, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label2", .text = "Hexadecimal:", .rect = {188, 62, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label3", .text = "Decimal:", .rect = {188, 92, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label4", .text = "Octal:", .rect = {188, 122, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label5", .text = "Binary:", .rect = {188, 152, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label6", .text = "Virtual Key Code:", .rect = {188, 182, 116, 24}, .parent = "Panel1",
     .align = Align::Right},
    {.name = "Label12", .text = "Maximum Values", .rect = {380, 6, 106, 20}, .parent = "Panel1", .align = Align::Centre,
     .wraps = false},
    // The maximum of each number field, by CodeField (set with the conversion type).
    {.name = "Label9", .text = "", .rect = {402, 62, 80, 24}, .parent = "Panel1", .wraps = false},
    {.name = "Label8", .text = "", .rect = {402, 92, 80, 24}, .parent = "Panel1", .wraps = false},
    {.name = "Label10", .text = "", .rect = {402, 122, 80, 24}, .parent = "Panel1", .wraps = false},
    {.name = "Label11", .text = "", .rect = {402, 152, 80, 24}, .parent = "Panel1", .wraps = false},
};

constexpr Item ConversionTypes[] = {
    {.name = "ASCIIRadio", .caption = "ASCII", .rect = {12, 20, 130, 20}},
    {.name = "VirtualRadio", .caption = "Virtual", .rect = {152, 20, 130, 20}},
};

// The keyboard field comes twice in one place: ASCIIEnter for virtual key codes,
// ASCIIEnterTer (in a fixed-pitch face) for ASCII characters; one is shown.
// The window writes them from the keys pressed in them. The number fields take
// the digits of their base only, and tell of any other key with a message
// when they are left; a number above the mode's maximum, however many digits
// it has, is kept as typed and told of naming the maximum and the text.
constexpr Control Controls[] = {
    Line{.name = "ASCIIEnter", .parent = "Panel1", .rect = {308, 30, 174, 24},
         .hint = "Enter a character with the keyboard", .windowRewrites = true},
    Line{.name = "ASCIIEnterTer", .parent = "Panel1", .rect = {308, 30, 174, 24},
         .windowRewrites = true, .face = Face::Terminal, .pixels = 15},
    Line{.name = "HexEnter", .parent = "Panel1", .rect = {308, 62, 86, 24}, .maxLength = 3,
         .maxIsValue = true,
         .accepts = "0123456789ABCDEFabcdef",
         .refusal = "Hexadecimal takes the digits 0 to 9 and A to F only.", .what = "Hexadecimal"},
    Line{.name = "DecEnter", .parent = "Panel1", .rect = {308, 92, 86, 24}, .maxLength = 4,
         .maxIsValue = true,
         .accepts = "0123456789", .refusal = "Decimal takes the digits 0 to 9 only.", .what = "Decimal"},
    Line{.name = "OctEnter", .parent = "Panel1", .rect = {308, 122, 86, 24}, .maxLength = 4,
         .maxIsValue = true,
         .accepts = "01234567", .refusal = "Octal takes the digits 0 to 7 only.", .what = "Octal"},
    Line{.name = "BinEnter", .parent = "Panel1", .rect = {308, 152, 86, 24}, .maxLength = 9,
         .maxIsValue = true,
         .accepts = "01", .refusal = "Binary takes the digits 0 and 1 only.", .what = "Binary"},
    Line{.name = "VirEnter", .parent = "Panel1", .rect = {308, 182, 174, 24},
         .readOnly = true, .colour = Colour::Blue, .focus = Focus::None},
    RadioGroup{.name = "ASCIIGroup", .parent = "Panel1", .rect = {188, 206, 294, 46},
               .buttons = ConversionTypes, .index = 1, .caption = " Input Conversion Type "},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .controls = Controls};

} // namespace ascii_design

const design::Design &asciiDesign()
{
    return ascii_design::Table;
}

} // namespace velmar::tools
