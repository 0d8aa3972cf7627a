#pragma once
// The design rows several body-measurement windows share: the height and the
// weight groups.

#include "calculators/household/body_measures.h"
#include "core/calculator_design.h"

#include <span>

namespace velmar::household {

// The height in feet, inches and centimetres (FtEdit, InEdit, cmEdit) and the
// weight in pounds and kilograms (lbEdit, kgEdit), one under another in a group box.
inline constexpr design::Field HeightRows[] = {
    {.name = "FtEdit", .label = "Feet (ft):", .decimals = 0, .min = 0, .max = MostFeet, .what = "Height in feet"},
    {.name = "InEdit", .label = "Inches (in):", .decimals = 0, .min = 0, .max = MostInches,
     .what = "Inches of the height"},
    {.name = "cmEdit", .label = "Centimeters (cm):", .decimals = 0, .min = LeastCentimeters, .max = MostCentimeters,
     .what = "Height in centimeters"},
};
inline constexpr design::Field WeightRows[] = {
    {.name = "lbEdit", .label = "Pounds (lbs):", .decimals = 0, .min = LeastPounds, .max = MostPounds,
     .what = "Weight in pounds"},
    {.name = "kgEdit", .label = "Kilograms (kg):", .decimals = 1, .min = LeastKilograms, .max = MostKilograms,
     .what = "Weight in kilograms"},
};
// A height in feet and inches below the least a person measures (0 feet and
// 0 inches is no height typed): a message naming both fields, no figure.
inline constexpr design::Check HeightChecks[] = {
    {.fields = {"FtEdit", "InEdit"},
     .holds =
         [](const Sheet &s) {
             const long double cm = centimetersFromFeetInches(*s["FtEdit"], *s["InEdit"]);
             return cm == 0 || cm >= LeastCentimeters;
         },
     .message = "The height in feet and inches (Feet, Inches) must be at least 28 centimeters (11 inches), "
                "the least length of the growth charts."},
};
// The column of labelled rows in such a group box.
constexpr design::Column labelledColumn(const char *parent, std::span<const design::Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 24, .step = 32, .height = 24, .fieldX = 124,
            .fieldWidth = 100, .labelX = 8, .labelWidth = 112};
}

} // namespace velmar::household
