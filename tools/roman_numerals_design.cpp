#include "tools/roman_numerals.h"

namespace velmar::tools {

namespace roman_numerals_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Roman Numerals", {8, 6, 584, 36}),
    panel("Panel1", {8, 48, 584, 334}),
};

// The decimal values: whole numbers from 1 (a 0 is no numeral) to the largest
// the window writes as a numeral.
constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 52, 112, 28},
     .rect = {472, 52, 100, 28}, .decimals = 0, .maxLength = 7, .hint = "Enter decimal value.", .min = 1,
     .max = RomanMaximum, .start = 1, .what = "The first decimal value", .face = Face::TimesNewRoman, .pixels = 17},
    {.name = "Decimal2Edit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 124, 112, 28},
     .rect = {472, 124, 100, 28}, .decimals = 0, .maxLength = 7, .hint = "Enter decimal value.", .min = 1,
     .max = RomanMaximum, .start = 1, .what = "The second decimal value", .face = Face::TimesNewRoman,
     .pixels = 17},
    {.name = "DecimalEqualEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 196, 112, 28},
     .rect = {472, 196, 100, 28}, .decimals = 0, .kind = Kind::Result, .colour = Colour::Navy,
     .face = Face::TimesNewRoman, .pixels = 17},
};

constexpr const char *Operations[] = {"  +", "  -", "  \u00D7", "  \u00F7"};

// A Roman field takes the thirteen symbols; any other key (there is no
// lower-case i) is told of with a message when the field is left, as is a
// numeral longer than the field takes (it converts nothing).
constexpr const char *RomanSymbols = "IVXLCDMvxlcdm";
constexpr const char *RomanRefusal =
    "A Roman numeral takes the symbols I V X L C D M and v x l c d m (thousands) only.";

constexpr Control Controls[] = {
    Line{.name = "RomanEdit", .parent = "Panel1", .rect = {126, 52, 224, 28}, .maxLength = 30,
         .hint = "Enter Roman numeral.", .accepts = RomanSymbols, .refusal = RomanRefusal,
         .what = "The first Roman numeral", .face = Face::TimesNewRoman, .pixels = 17, .align = Align::Right},
    Choice{.name = "FunctionPick", .parent = "Panel1", .rect = {200, 88, 90, 30},
           .items = Operations, .hint = "Select the operation to perform.", .colour = Colour::Red, .bold = true,
           .face = Face::Arial, .pixels = 17},
    Line{.name = "Roman2Edit", .parent = "Panel1", .rect = {126, 124, 224, 28}, .maxLength = 30,
         .hint = "Enter Roman numeral.", .accepts = RomanSymbols, .refusal = RomanRefusal,
         .what = "The second Roman numeral", .face = Face::TimesNewRoman, .pixels = 17, .align = Align::Right},
    Line{.name = "RomanEqualEdit", .parent = "Panel1", .rect = {126, 196, 224, 28},
         .maxLength = 30, .readOnly = true, .colour = Colour::Navy, .face = Face::TimesNewRoman, .pixels = 17,
         .align = Align::Right},
};

// Roman numerals count whole units: 2.5 has no numeral.
constexpr Check Checks[] = {
    {.fields = {"DecimalEdit"},
     .holds = [](const Sheet &s) { return std::floor(*s["DecimalEdit"]) == *s["DecimalEdit"]; },
     .message = "The first decimal value must be a whole number: Roman numerals have no fractions."},
    {.fields = {"Decimal2Edit"},
     .holds = [](const Sheet &s) { return std::floor(*s["Decimal2Edit"]) == *s["Decimal2Edit"]; },
     .message = "The second decimal value must be a whole number: Roman numerals have no fractions."},
};

constexpr Note Notes[] = {
    {.name = "Label1",
     .text = "Enter decimal value for conversion to Roman numeral or enter Roman numeral for conversion to decimal "
             "value.",
     .rect = {10, 6, 564, 38}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "RomanLabel", .text = "Roman Numeral: ", .rect = {6, 52, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Roman2Label", .text = "Roman Numeral: ", .rect = {6, 124, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "RomanEqualLabel", .text = "Roman Numeral: ", .rect = {6, 196, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Panel3", .text = "=", .rect = {200, 160, 90, 30}, .parent = "Panel1", .colour = Colour::White,
     .align = Align::Centre, .bold = true, .background = Colour::Red, .face = Face::Arial, .pixels = 21,
     .edge = Edge::Raised},
    {.name = "Label5", .text = "NOTE: Maximum allowed decimal value is 9,999,999.", .rect = {10, 240, 564, 22},
     .parent = "Panel1", .colour = Colour::Yellow, .align = Align::Centre, .bold = true, .background = Colour::Navy,
     .face = Face::TimesNewRoman, .pixels = 15},
    {.name = "Label6", .text = "NOTE: Maximum allowed Roman numeral is mmmmmmmmmcmxcMxCMXCIX.",
     .rect = {10, 264, 564, 22}, .parent = "Panel1", .colour = Colour::Yellow, .align = Align::Centre, .bold = true,
     .background = Colour::Navy, .face = Face::TimesNewRoman, .pixels = 15},
    {.name = "Label7", .text = "See help for description of formatting used to show Roman numerals.",
     .rect = {10, 298, 564, 22}, .parent = "Panel1", .colour = Colour::ConversionText, .align = Align::Centre},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls, .checks = Checks,
                       .labelColour = Colour::ConversionText};

} // namespace roman_numerals_design

const design::Design &romanDesign()
{
    return roman_numerals_design::Table;
}

} // namespace velmar::tools
