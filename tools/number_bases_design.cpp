#include "tools/number_bases.h"

namespace velmar::tools {

namespace number_bases_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Base Conversion", {8, 6, 495, 36}),
    panel("Panel1", {8, 48, 495, 152}),
};

constexpr Note Notes[] = {
    {.name = "DecimalLabel", .text = "Decimal:", .rect = {10, 26, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "HexLabel", .text = "Hexadecimal:", .rect = {10, 56, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "BinaryLabel", .text = "Binary:", .rect = {10, 86, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "OctalLabel", .text = "Octal:", .rect = {10, 116, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "DigitsLabel", .text = "Digits", .rect = {420, 4, 56, 20}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
    // The counters of significant digits, by BaseField, white and sunken as the fields, one line each.
    {.name = "DecimalDigits", .text = "0", .rect = {420, 26, 56, 24}, .parent = "Panel1", .align = Align::Centre,
     .background = Colour::White, .edge = Edge::Sunken, .hint = "Show number of decimal digits",
     .wraps = false},
    {.name = "HexDigits", .text = "0", .rect = {420, 56, 56, 24}, .parent = "Panel1", .align = Align::Centre,
     .background = Colour::White, .edge = Edge::Sunken, .hint = "Show number of hex digits",
     .wraps = false},
    {.name = "BinaryDigits", .text = "0", .rect = {420, 86, 56, 24}, .parent = "Panel1", .align = Align::Centre,
     .background = Colour::White, .edge = Edge::Sunken, .hint = "Show the number of binary digits",
     .wraps = false},
    {.name = "OctalDigits", .text = "0", .rect = {420, 116, 56, 24}, .parent = "Panel1", .align = Align::Centre,
     .background = Colour::White, .edge = Edge::Sunken, .hint = "Show the number of octal digits",
     .wraps = false},
};

// The four numbers, by BaseField: decimal, hexadecimal, binary, octal. Each
// takes any character typed and is judged as it stands: a character that is no
// digit of its base, a number beyond 32 bits or (hexadecimal, binary) more
// digits than it takes converts nothing and is told when the field is left or
// on Enter. Decimal and octal are judged by their value (the largest number's
// digits are fewer than a larger one's): the message names the largest and the
// text typed. The window rewrites the field typed in to its own form
// (hexadecimal upper-cased, octal and binary without leading zeros, a lone 0
// emptied).
constexpr Control Controls[] = {
    Line{.name = "DecimalMemo", .parent = "Panel1", .rect = {112, 26, 296, 24}, .maxLength = 11,
         .maxIsValue = true, .hint = "Enter the decimal value", .windowRewrites = true, .what = "Decimal",
         .align = Align::Right},
    Line{.name = "HexMemo", .parent = "Panel1", .rect = {112, 56, 296, 24}, .maxLength = 8,
         .hint = "Enter the hexadecimal value", .windowRewrites = true, .what = "Hexadecimal",
         .align = Align::Right},
    Line{.name = "BinaryMemo", .parent = "Panel1", .rect = {112, 86, 296, 24}, .maxLength = 32,
         .hint = "Enter the binary value", .windowRewrites = true, .what = "Binary",
         .align = Align::Right},
    Line{.name = "OctalMemo", .parent = "Panel1", .rect = {112, 116, 296, 24}, .maxLength = 11,
         .maxIsValue = true, .hint = "Enter the octal value", .windowRewrites = true, .what = "Octal",
         .align = Align::Right},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .controls = Controls};

} // namespace number_bases_design

const design::Design &baseConversionDesign()
{
    return number_bases_design::Table;
}

} // namespace velmar::tools
