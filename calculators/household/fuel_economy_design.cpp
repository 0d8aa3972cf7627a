#include "calculators/household/fuel_economy.h"

namespace velmar::household {

namespace fuel_economy_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Fuel Economy", {8, 6, 620, 34}),
    panel("Panel1", {8, 46, 620, 232}),
};

// The litres of the larger (UK) gallon and the kilometres per litre of one
// mile per US gallon bound the metric fields.
constexpr double LitresPerUKGallon = 4.54609;
constexpr double KilometresPerLitreForOneMpg = 0.42514371;

constexpr Field AmountRows[] = {
    {.name = "FuelMilesEdit", .label = "Miles, mi. :", .decimals = 3, .maxLength = 10, .min = 0, .max = MostMiles,
     .what = "Miles"},
    {.name = "FuelKmEdit", .label = "Kilometers, km. :", .decimals = 3, .maxLength = 10, .min = 0,
     .max = MostMiles * 1.609344, .what = "Kilometers"},
    {.name = "FuelGalEdit", .label = "Gallons, gal. :", .decimals = 3, .maxLength = 10, .min = 0,
     .max = MostGallons, .what = "Gallons"},
    {.name = "FuelLEdit", .label = "Liters, L :", .decimals = 3, .maxLength = 10, .min = 0,
     .max = MostGallons * LitresPerUKGallon, .what = "Liters"},
};
constexpr Field EconomyRows[] = {
    {.name = "FuelMPGEdit", .label = "Miles per gallon, mpg :", .decimals = 3, .maxLength = 15, .min = 0,
     .max = MostMilesPerGallon, .what = "Miles per gallon"},
    {.name = "FuelKPLEdit", .label = "Kilometers per liter. km/L :", .decimals = 3, .maxLength = 15, .min = 0,
     .max = MostMilesPerGallon * KilometresPerLitreForOneMpg, .what = "Kilometers per liter"},
    {.name = "FuelGPMEdit", .label = "Gallons per mile, gpm :", .decimals = 4, .maxLength = 15, .min = 0,
     .max = MostGallonsPerMile, .what = "Gallons per mile"},
    {.name = "FuelLPKEdit", .label = "Liters per kilometer, L/km :", .decimals = 4, .maxLength = 15, .min = 0,
     .max = MostGallonsPerMile * LitresPerUKGallon / 1.609344, .what = "Liters per kilometer"},
};
constexpr Column Columns[] = {
    {.parent = "Panel1", .rows = AmountRows, .top = 12, .step = 32, .height = 24, .fieldX = 136,
     .fieldWidth = 110, .labelX = 6, .labelWidth = 126},
    {.parent = "Panel1", .rows = EconomyRows, .top = 12, .step = 32, .height = 24, .fieldX = 470,
     .fieldWidth = 130, .labelX = 260, .labelWidth = 206},
};
constexpr Field Fields[] = {
    // N and M: a distance of at least a tenth (the fields' one decimal).
    {.name = "FuelGPMSpin", .parent = "Panel1", .label = "Gallons per ", .labelRect = {270, 150, 80, 24},
     .rect = {352, 150, 64, 24}, .decimals = 1, .maxLength = 8, .unit = "miles:", .unitRect = {420, 150, 80, 24},
     .min = 0.1, .max = MostFuelDistance, .start = FuelDistanceDefault, .what = "The miles in \"Gallons per ... miles\""},
    {.name = "FuelGPxMEdit", .parent = "Panel1", .rect = {504, 150, 96, 24}, .decimals = 2, .maxLength = 15,
     .min = 0, .max = MostFuelDistance * MostGallonsPerMile, .what = "Gallons per ... miles"},
    {.name = "FuelLPKSpin", .parent = "Panel1", .label = "Liters per ", .labelRect = {270, 186, 80, 24},
     .rect = {352, 186, 64, 24}, .decimals = 1, .maxLength = 8, .unit = "kilometers :",
     .unitRect = {420, 186, 82, 24}, .min = 0.1, .max = MostFuelDistance, .start = FuelDistanceDefault,
     .what = "The kilometers in \"Liters per ... kilometers\""},
    {.name = "FuelLPxKEdit", .parent = "Panel1", .rect = {504, 186, 96, 24}, .decimals = 2, .maxLength = 15,
     .min = 0, .max = MostFuelDistance * MostGallonsPerMile * LitresPerUKGallon / 1.609344,
     .what = "Liters per ... kilometers"},
};

constexpr Note Notes[] = {
    {.name = "GalTypeLabel", .text = "Gallons are:", .rect = {16, 150, 150, 20}, .parent = "Panel1",
     .colour = Colour::Blue},
};

constexpr const char *GallonKinds[] = {"US Gallons", "UK Gallons"};
// The gallon kind is kept as its text (section "Fuel Type", key Type), which
// the launchers read too: the window writes it itself.
constexpr Control Controls[] = {
    Choice{.name = "GalType", .parent = "Panel1", .rect = {16, 172, 150, 26},
           .items = GallonKinds, .colour = Colour::Blue},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .controls = Controls,
                       .labelColour = Colour::ConversionText};

} // namespace fuel_economy_design

const design::Design &fuelEconomyDesign()
{
    return fuel_economy_design::Table;
}

} // namespace velmar::household
