#include "conversion/unit_table.h"

namespace velmar {

// Factors in kilograms per cubic meter. A mass per cubic metric length is its mass in kilograms
// divided by the volume in cubic meters; the units per customary volume are stored as is.

namespace {

// Mass of each unit in kilograms.
constexpr long double grainMass = 0.00006479891L;
constexpr long double gramMass = 0.001L;
constexpr long double kilogramMass = 1L;
constexpr long double milligramMass = 0.000001L;
constexpr long double poundMass = 0.45359237L;
constexpr long double shortTonMass = 907.18474L;

// Volumes in cubic meters: the cube of each length in meters, (10^n m)^3 = 10^3n m^3.
constexpr long double cubicAttometer = 1E-54L;
constexpr long double cubicFemtometer = 1E-45L;
constexpr long double cubicPicometer = 1E-36L;
constexpr long double cubicNanometer = 1E-27L;
constexpr long double cubicMicrometer = 1E-18L;
constexpr long double cubicMillimeter = 1E-9L;
constexpr long double cubicCentimeter = 1E-6L;
constexpr long double cubicDecimeter = 1E-3L;
constexpr long double cubicMeter = 1L;
constexpr long double cubicDekameter = 1E3L;
constexpr long double cubicHectometer = 1E6L;
constexpr long double cubicKilometer = 1E9L;
constexpr long double cubicMegameter = 1E18L;
constexpr long double cubicGigameter = 1E27L;
constexpr long double cubicTerameter = 1E36L;
constexpr long double cubicPetameter = 1E45L;
constexpr long double cubicExameter = 1E54L;

} // namespace

std::span<const Unit> densityUnits()
{
    static constexpr Unit units[] = {
        {"grain per cubic attometer (grain/am³)", grainMass / cubicAttometer},
        {"grain per cubic centimeter (grain/cm³)", 64.79891L},
        {"grain per cubic decimeter (grain/dm³)", 0.06479891L},
        {"grain per cubic dekameter (grain/dam³)", grainMass / cubicDekameter},
        {"grain per cubic exameter (grain/Em³)", 6.479891e-59L},
        {"grain per cubic femtometer (grain/fm³)", grainMass / cubicFemtometer},
        {"grain per cubic foot (grain/ft³)", 32399455.0L / 14158423296},
        {"grain per cubic gigameter (grain/Gm³)", grainMass / cubicGigameter},
        {"grain per cubic hectometer (grain/hm³)", grainMass / cubicHectometer},
        {"grain per cubic inch (grain/in³)", 32399455.0L / 8193532},
        {"grain per cubic kilometer (grain/km³)", grainMass / cubicKilometer},
        {"grain per cubic megameter (grain/Mm³)", grainMass / cubicMegameter},
        {"grain per cubic meter (grain/m³)", grainMass / cubicMeter},
        {"grain per cubic micrometer (grain/µm³)", 64798910000000L},
        {"grain per cubic millimeter (grain/mm³)", 64798.91L},
        {"grain per cubic nanometer (grain/nm³)", 6.479891e22L},
        {"grain per cubic petameter (grain/Pm³)", grainMass / cubicPetameter},
        {"grain per cubic picometer (grain/pm³)", grainMass / cubicPicometer},
        {"grain per cubic terameter (grain/Tm³)", 6.479891e-41L},
        {"grain per cubic yard (grain/yd³)", 32399455.0L / 382277428992},
        {"gram per cubic attometer (g/am³)", 1e51L},
        {"gram per cubic centimeter (g/cm³)", 1000L},
        {"gram per cubic decimeter (g/dm³)", gramMass / cubicDecimeter},
        {"gram per cubic dekameter (g/dam³)", 0.000001L},
        {"gram per cubic exameter (g/Em³)", 1e-57L},
        {"gram per cubic femtometer (g/fm³)", gramMass / cubicFemtometer},
        {"gram per cubic foot (g/ft³)", 1953125.0L / 55306341},
        {"gram per cubic gigameter (g/Gm³)", 1e-30L},
        {"gram per cubic hectometer (g/hm³)", gramMass / cubicHectometer},
        {"gram per cubic inch (g/in³)", 125000000.0L / 2048383},
        {"gram per cubic kilometer (g/km³)", gramMass / cubicKilometer},
        {"gram per cubic megameter (g/Mm³)", 1e-21L},
        {"gram per cubic meter (g/m³)", gramMass / cubicMeter},
        {"gram per cubic micrometer (g/µm³)", gramMass / cubicMicrometer},
        {"gram per cubic millimeter (g/mm³)", gramMass / cubicMillimeter},
        {"gram per cubic nanometer (g/nm³)", gramMass / cubicNanometer},
        {"gram per cubic petameter (g/Pm³)", gramMass / cubicPetameter},
        {"gram per cubic picometer (g/pm³)", gramMass / cubicPicometer},
        {"gram per cubic terameter (g/Tm³)", 1e-39L},
        {"gram per cubic yard (g/yd³)", 1953125.0L / 1493271207},
        {"kilogram per cubic centimeter (kg/cm³)", 1000000L},
        {"kilogram per cubic decimeter (kg/dm³)", 1000L},
        {"kilogram per cubic dekameter (kg/dam³)", kilogramMass / cubicDekameter},
        {"kilogram per cubic exameter (kg/Em³)", 1e-54L},
        {"kilogram per cubic foot (kg/ft³)", 1953125000.0L / 55306341},
        {"kilogram per cubic gigameter (kg/Gm³)", kilogramMass / cubicGigameter},
        {"kilogram per cubic hectometer (kg/hm³)", kilogramMass / cubicHectometer},
        {"kilogram per cubic inch (kg/in³)", 125000000000.0L / 2048383},
        {"kilogram per cubic kilometer (kg/km³)", kilogramMass / cubicKilometer},
        {"kilogram per cubic megameter (kg/Mm³)", kilogramMass / cubicMegameter},
        {"kilogram per cubic meter (kg/m³)", kilogramMass / cubicMeter},
        {"kilogram per cubic millimeter (kg/mm³)", kilogramMass / cubicMillimeter},
        {"kilogram per cubic petameter (kg/Pm³)", kilogramMass / cubicPetameter},
        {"kilogram per cubic terameter (kg/Tm³)", kilogramMass / cubicTerameter},
        {"kilogram per cubic yard (kg/yd³)", 1953125000.0L / 1493271207},
        {"milligram per cubic attometer (mg/am³)", milligramMass / cubicAttometer},
        {"milligram per cubic centimeter (mg/cm³)", milligramMass / cubicCentimeter},
        {"milligram per cubic decimeter (mg/dm³)", 0.001L},
        {"milligram per cubic dekameter (mg/dam³)", 1e-9L},
        {"milligram per cubic exameter (mg/Em³)", milligramMass / cubicExameter},
        {"milligram per cubic femtometer (mg/fm³)", 1e39L},
        {"milligram per cubic foot (mg/ft³)", 15625.0L / 442450728},
        {"milligram per cubic gigameter (mg/Gm³)", milligramMass / cubicGigameter},
        {"milligram per cubic hectometer (mg/hm³)", milligramMass / cubicHectometer},
        {"milligram per cubic inch (mg/in³)", 125000.0L / 2048383},
        {"milligram per cubic kilometer (mg/km³)", milligramMass / cubicKilometer},
        {"milligram per cubic megameter (mg/Mm³)", milligramMass / cubicMegameter},
        {"milligram per cubic meter (mg/m³)", milligramMass / cubicMeter},
        {"milligram per cubic micrometer (mg/µm³)", 1000000000000L},
        {"milligram per cubic millimeter (mg/mm³)", 1000L},
        {"milligram per cubic nanometer (mg/nm³)", 1e21L},
        {"milligram per cubic petameter (mg/Pm³)", milligramMass / cubicPetameter},
        {"milligram per cubic picometer (mg/pm³)", milligramMass / cubicPicometer},
        {"milligram per cubic terameter (mg/Tm³)", 1e-42L},
        {"milligram per cubic yard (mg/yd³)", 15625.0L / 11946169656},
        {"ounce (Avdp) per cubic attometer (oz/am³)", 2.8349523125e52L},
        {"ounce (Avdp.) per cubic centimeter (oz/cm³)", 28349.523125L},
        {"ounce (Avdp.) per cubic decimeter (oz/dm³)", 28.349523125L},
        {"ounce (Avdp.) per cubic dekameter (oz/dam³)", 0.000028349523125L},
        {"ounce (Avdp.) per cubic exameter (oz/Em³)", 2.8349523125e-56L},
        {"ounce (Avdp.) per cubic femtometer (oz/fm³)", 2.8349523125e43L},
        {"ounce (Avdp.) per cubic foot (oz/ft³)", 28349523125.0L / 28316846592},
        {"ounce (Avdp.) per cubic gigameter (oz/Gm³)", 2.8349523125e-29L},
        {"ounce (Avdp.) per cubic hectometer (oz/hm³)", 2.8349523125e-8L},
        {"ounce (Avdp.) per cubic inch (oz/in³)", 28349523125.0L / 16387064},
        {"ounce (Avdp.) per cubic kilometer (oz/km³)", 2.8349523125e-11L},
        {"ounce (Avdp.) per cubic megameter (oz/Mm³)", 2.8349523125e-20L},
        {"ounce (Avdp.) per cubic meter (oz/m³)", 0.028349523125L},
        {"ounce (Avdp.) per cubic micrometer (oz/µm³)", 2.8349523125e16L},
        {"ounce (Avdp.) per cubic millimeter (oz/mm³)", 28349523.125L},
        {"ounce (Avdp.) per cubic nanometer (oz/nm³)", 2.8349523125e25L},
        {"ounce (Avdp.) per cubic petameter (oz/Pm³)", 2.8349523125e-47L},
        {"ounce (Avdp.) per cubic picometer (oz/pm³)", 2.8349523125e34L},
        {"ounce (Avdp.) per cubic terameter (oz/Tm³)", 2.8349523125e-38L},
        {"ounce (Avdp.) per cubic yard (oz/yd³)", 28349523125.0L / 764554857984},
        {"pound per circular mil foot", 2936929105.96097560626088L},
        {"pound per cubic centimeter (lbs/cm³)", 453592.37L},
        {"pound per cubic decimeter (lbs/dm³)", poundMass / cubicDecimeter},
        {"pound per cubic dekameter (lbs/dam³)", poundMass / cubicDekameter},
        {"pound per cubic exameter (lbs/Em³)", poundMass / cubicExameter},
        {"pound per cubic foot (lbs/ft³)", 28349523125.0L / 1769802912},
        {"pound per cubic gigameter (lbs/Gm³)", poundMass / cubicGigameter},
        {"pound per cubic hectometer (lbs/hm³)", poundMass / cubicHectometer},
        {"pound per cubic inch (lbs/in³)", 56699046250.0L / 2048383},
        {"pound per cubic kilometer (lbs/km³)", 4.5359237e-10L},
        {"pound per cubic megameter (lbs/Mm³)", 4.5359237e-19L},
        {"pound per cubic meter (lbs/m³)", poundMass / cubicMeter},
        {"pound per cubic millimeter (lbs/mm³)", poundMass / cubicMillimeter},
        {"pound per cubic petameter (lbs/Pm³)", 4.5359237e-46L},
        {"pound per cubic terameter (lbs/Tm³)", poundMass / cubicTerameter},
        {"pound per cubic yard (lbs/yd³)", 28349523125.0L / 47784678624},
        {"slug per cubic foot (slug/ft³)", 5560277019075625.0L / 10788718551552},
        {"ton (long) per cubic decimeter (ton/dm³)", 1016046.9088L},
        {"ton (long) per cubic dekameter (ton/dam³)", 1.0160469088L},
        {"ton (long) per cubic exameter (ton/Em³)", 1.0160469088e-51L},
        {"ton (long) per cubic foot (ton/ft³)", 1984466618750.0L / 55306341},
        {"ton (long) per cubic gigameter (ton/Gm³)", 1.0160469088e-24L},
        {"ton (long) per cubic hectometer (ton/hm³)", 0.0010160469088L},
        {"ton (long) per cubic kilometer (ton/km³)", 0.0000010160469088L},
        {"ton (long) per cubic megameter (ton/Mm³)", 1.0160469088e-15L},
        {"ton (long) per cubic meter (ton/m³)", 1016.0469088L},
        {"ton (long) per cubic petameter (ton/Pm³)", 1.0160469088e-42L},
        {"ton (long) per cubic terameter (ton/Tm³)", 1.0160469088e-33L},
        {"ton (long) per cubic yard (ton/yd³)", 1984466618750.0L / 1493271207},
        {"ton (short) per cubic decimeter (ton/dm³)", 907184.74L},
        {"ton (short) per cubic dekameter (ton/dam³)", 0.90718474L},
        {"ton (short) per cubic exameter (ton/Em³)", shortTonMass / cubicExameter},
        {"ton (short) per cubic foot (ton/ft³)", 3543690390625.0L / 110612682},
        {"ton (short) per cubic gigameter (ton/Gm³)", 9.0718474e-25L},
        {"ton (short) per cubic hectometer (ton/hm³)", 0.00090718474L},
        {"ton (short) per cubic kilometer (ton/km³)", shortTonMass / cubicKilometer},
        {"ton (short) per cubic megameter (ton/Mm³)", shortTonMass / cubicMegameter},
        {"ton (short) per cubic meter (ton/m³)", shortTonMass / cubicMeter},
        {"ton (short) per cubic petameter (ton/Pm³)", shortTonMass / cubicPetameter},
        {"ton (short) per cubic terameter (ton/Tm³)", 9.0718474e-34L},
        {"ton (short) per cubic yard (ton/yd³)", 3543690390625.0L / 2986542414},
    };
    return units;
}

} // namespace velmar
