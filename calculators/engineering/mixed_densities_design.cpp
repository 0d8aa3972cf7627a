#include "calculators/engineering/mixed_densities.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace mixed_densities_design {

using namespace design;

constexpr Box Boxes[] = {
    title("MixDenPanel", "Mixed Densities", {8, 6, 560, 34}),
    panel("Panel2", {8, 46, 560, 330}),
    group("DensityGroup", " Density of each component ", {8, 6, 544, 110}, "Panel2", Colour::Blue),
    // Red until the percentages add up to 100, then green.
    group("ConcGroup", " Concentration of each component ", {8, 122, 544, 110}, "Panel2", Colour::Red),
    group("ComDenGroup", " Density of Mixture ", {8, 238, 544, 80}, "Panel2", Colour::Navy),
};

// Densities in the user's unit: up to 100,000 takes the densest metal in kg/m3
// (osmium, 22,590) and every smaller unit's figure.
constexpr double MostDensity = 100000;

constexpr Field Fields[] = {
    {.name = "Den1Edit", .parent = "DensityGroup", .label = "Material No. 1", .labelRect = {8, 46, 120, 22},
     .rect = {140, 46, 120, 22}, .decimals = 3, .hint = "Enter density of material number 1", .min = 0,
     .max = MostDensity, .what = "The density of material no. 1"},
    {.name = "Den2Edit", .parent = "DensityGroup", .label = "Material No. 2", .labelRect = {8, 76, 120, 22},
     .rect = {140, 76, 120, 22}, .decimals = 3, .hint = "Enter density for material number 2", .min = 0,
     .max = MostDensity, .what = "The density of material no. 2"},
    {.name = "Per1Edit", .parent = "ConcGroup", .label = "Material No. 1", .labelRect = {8, 22, 120, 22},
     .rect = {140, 22, 120, 22}, .hint = "Enter percent of materials number 1", .unit = "Percent",
     .unitRect = {266, 22, 60, 22}, .min = 0, .max = 100, .what = "The percentage of material no. 1"},
    {.name = "Per2Edit", .parent = "ConcGroup", .label = "Material No. 2", .labelRect = {8, 50, 120, 22},
     .rect = {140, 50, 120, 22}, .hint = "Enter percent of material number 2", .unit = "Percent",
     .unitRect = {266, 50, 60, 22}, .min = 0, .max = 100, .what = "The percentage of material no. 2"},
    {.name = "ComDenEdit", .parent = "ComDenGroup", .label = "Density", .labelRect = {140, 18, 120, 18},
     .rect = {140, 40, 120, 22}, .decimals = 3, .hint = "Enter density of mixture", .min = 0, .max = MostDensity,
     .what = "The density of the mixture"},
};

constexpr Note Notes[] = {
    {.name = "DensityHeading", .text = "Density", .rect = {140, 22, 120, 18}, .parent = "DensityGroup"},
    {.name = "UnitsHeading", .text = "Units", .rect = {276, 22, 120, 18}, .parent = "DensityGroup"},
    {.name = "Label13", .text = MixDenStartStatus, .rect = {8, 80, 528, 22}, .parent = "ConcGroup",
     .colour = Colour::Red},
};

constexpr Control Units[] = {
    Line{.name = "Den1Unit", .parent = "DensityGroup", .rect = {276, 46, 120, 22},
         .hint = "Enter units for density"},
    Line{.name = "Den2Unit", .parent = "DensityGroup", .rect = {276, 76, 120, 22},
         .hint = "Enter units for density"},
    Line{.name = "DenComUnit", .parent = "ComDenGroup", .rect = {276, 40, 120, 22},
         .hint = "Enter units for density"},
};

constexpr Check Checks[] = {
    {.fields = {"Den1Edit", "Den2Edit", "ComDenEdit"}, .holds = mixtureBetweenDensities,
     .message = MixDenOutsideMessage},
};

constexpr Design MixedDensitiesDesign{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Units,
                                      .checks = Checks};

} // namespace mixed_densities_design

const design::Design &mixedDensitiesDesign()
{
    return mixed_densities_design::MixedDensitiesDesign;
}

} // namespace velmar::engineering
