#include "tools/numbers/fractions.h"

namespace velmar::numbers {

namespace fractions_design {

using namespace design;

constexpr Box Boxes[] = {
    panel("FractPanel", {8, 8, 554, 186}),
    title("Panel1", "Fraction Calculator", {8, 6, 538, 32}, "FractPanel"),
};

constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "FractPanel", .rect = {132, 96, 130, 26}, .decimals = FractionDecimals,
     .hint = "Enter decimal value.", .min = -FractionWholeLimit, .max = FractionWholeLimit,
     .what = "The decimal value"},
};

constexpr Note Notes[] = {
    {.name = "Label3",
     .text = "Enter decimal value to calculate nearest fractional value as selected or enter fractional value to "
             "calculate decimal value.",
     .rect = {10, 42, 534, 34}, .parent = "FractPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "DecimalLabel", .text = "Decimal value:", .rect = {10, 96, 118, 26}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "FractionLabel", .text = "Fraction:", .rect = {268, 96, 66, 26}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Label2", .text = "(remainder)", .rect = {446, 78, 96, 18}, .parent = "FractPanel",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Label4", .text = "Calculate fractional values to the nearest", .rect = {10, 140, 318, 26},
     .parent = "FractPanel", .colour = Colour::ConversionText, .align = Align::Right},
};

constexpr Control Controls[] = {
    Line{.name = "FractionEdit", .parent = "FractPanel", .rect = {338, 96, 204, 26},
         .hint = "Enter fractional value.", .align = Align::Right, .typed = fractionTyped},
    Choice{.name = "FracSelect", .parent = "FractPanel", .rect = {334, 140, 96, 26},
           .items = FractionDenominatorChoices, .index = 1, .hint = "Select denominator.", .editable = true},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls,
                       .labelColour = Colour::ConversionText};

} // namespace fractions_design

const design::Design &fractionDesign()
{
    return fractions_design::Table;
}

} // namespace velmar::numbers
