#include "calculators/science/parts.h"

#include "core/design_builder.h"

#include <vector>

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace parts_design {

using namespace design;

constexpr Box Boxes[] = {
    title("PartsTitle", "Concentration by Parts", {8, 6, 624, 36}),
    panel("Panel1", {8, 48, 624, 322}),
    // The line under the ratio and the percentage.
    rule("PartsDivider", {8, 78, 608, 4}, "Panel1"),
};

constexpr Field Fields[] = {
    {.name = "Parts", .parent = "Panel1", .rect = {16, 12, 150, 24}, .decimals = PartsDecimals[Parts],
     .unit = "parts per", .unitRect = {172, 12, 70, 24}, .min = 0, .max = double(PartsMostRatio),
     .what = "The count of parts"},
    {.name = "Per", .parent = "Panel1", .rect = {246, 12, 150, 24}, .decimals = PartsDecimals[Per], .min = 0,
     .max = double(PartsMostRatio), .what = "The whole (parts per)"},
    {.name = "PerCent", .parent = "Panel1", .rect = {16, 44, 150, 24}, .decimals = PartsDecimals[PerCent],
     .unit = "%", .unitRect = {172, 44, 30, 24}, .min = 0, .max = 100, .what = "The percentage"},
};

// The unit fields: from nothing up to the whole in each unit.
const Builder &partsTable()
{
    static const Builder table = [] {
        Builder t;
        std::vector<Field> left, right;
        for (int f = PPH; f < PartsFieldCount; ++f) {
            // The unit's name in messages ("Parts per million").
            QString what = QString::fromLatin1(PartsLabels[f]);
            what[0] = what[0].toUpper();
            const Field row{.name = PartsFieldNames[f], .decimals = PartsDecimals[f], .maxLength = PartsUnitMaxLength,
                            .unit = PartsLabels[f], .min = 0,
                            .max = double(PartsWhole / partsFactor(PartsField(f))), .what = t.text(what)};
            (f <= PPHM ? left : right).push_back(row);
        }
        t.columns = {
            {.parent = "Panel1", .rows = t.rows(std::move(left)), .top = 92, .step = 32, .height = 24, .fieldX = 12, .fieldWidth = 132,
             .unitX = 148, .unitWidth = 164},
            {.parent = "Panel1", .rows = t.rows(std::move(right)), .top = 92, .step = 32, .height = 24, .fieldX = 318,
             .fieldWidth = 132, .unitX = 454, .unitWidth = 166},
        };
        t.finish({.boxes = Boxes, .fields = Fields, .labelColour = Colour::ConversionText});
        return t;
    }();
    return table;
}

} // namespace parts_design

const design::Design &partsDesign()
{
    return parts_design::partsTable().design();
}

} // namespace velmar::science
