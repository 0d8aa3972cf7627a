#include "conversion/unit_table.h"

namespace velmar {

// Factors in kilograms per cubic meter. A mass per cubic metric length is its mass in kilograms
// divided by the volume in cubic meters; the units per customary volume are stored as is.

namespace {

// Mass of each unit in kilograms.
constexpr long double grain = 0.00006479891L;
constexpr long double gram = 0.001L;
constexpr long double kilogram = 1L;
constexpr long double milligram = 0.000001L;
constexpr long double ounce = 0.028349523L;
constexpr long double pound = 0.45359237L;
constexpr long double longTon = 1016.0469L;
constexpr long double shortTon = 907.18474L;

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
        {"grain per cubic attometer (grain/am³)", grain / cubicAttometer},
        {"grain per cubic centimeter (grain/cm³)", grain / cubicCentimeter},
        {"grain per cubic decimeter (grain/dm³)", grain / cubicDecimeter},
        {"grain per cubic dekameter (grain/dam³)", grain / cubicDekameter},
        {"grain per cubic exameter (grain/Em³)", grain / cubicExameter},
        {"grain per cubic femtometer (grain/fm³)", grain / cubicFemtometer},
        {"grain per cubic foot (grain/ft³)", 0.00228835193391L},
        {"grain per cubic gigameter (grain/Gm³)", grain / cubicGigameter},
        {"grain per cubic hectometer (grain/hm³)", grain / cubicHectometer},
        {"grain per cubic inch (grain/in³)", 3.95427214179648L},
        {"grain per cubic kilometer (grain/km³)", grain / cubicKilometer},
        {"grain per cubic megameter (grain/Mm³)", grain / cubicMegameter},
        {"grain per cubic meter (grain/m³)", grain / cubicMeter},
        {"grain per cubic micrometer (grain/µm³)", grain / cubicMicrometer},
        {"grain per cubic millimeter (grain/mm³)", grain / cubicMillimeter},
        {"grain per cubic nanometer (grain/nm³)", grain / cubicNanometer},
        {"grain per cubic petameter (grain/Pm³)", grain / cubicPetameter},
        {"grain per cubic picometer (grain/pm³)", grain / cubicPicometer},
        {"grain per cubic terameter (grain/Tm³)", grain / cubicTerameter},
        {"grain per cubic yard (grain/yd³)", 0.00008475377533L},
        {"gram per cubic attometer (g/am³)", gram / cubicAttometer},
        {"gram per cubic centimeter (g/cm³)", gram / cubicCentimeter},
        {"gram per cubic decimeter (g/dm³)", gram / cubicDecimeter},
        {"gram per cubic dekameter (g/dam³)", gram / cubicDekameter},
        {"gram per cubic exameter (g/Em³)", gram / cubicExameter},
        {"gram per cubic femtometer (g/fm³)", gram / cubicFemtometer},
        {"gram per cubic foot (g/ft³)", 0.0353146689L},
        {"gram per cubic gigameter (g/Gm³)", gram / cubicGigameter},
        {"gram per cubic hectometer (g/hm³)", gram / cubicHectometer},
        {"gram per cubic inch (g/in³)", 61.0237478592L},
        {"gram per cubic kilometer (g/km³)", gram / cubicKilometer},
        {"gram per cubic megameter (g/Mm³)", gram / cubicMegameter},
        {"gram per cubic meter (g/m³)", gram / cubicMeter},
        {"gram per cubic micrometer (g/µm³)", gram / cubicMicrometer},
        {"gram per cubic millimeter (g/mm³)", gram / cubicMillimeter},
        {"gram per cubic nanometer (g/nm³)", gram / cubicNanometer},
        {"gram per cubic petameter (g/Pm³)", gram / cubicPetameter},
        {"gram per cubic picometer (g/pm³)", gram / cubicPicometer},
        {"gram per cubic terameter (g/Tm³)", gram / cubicTerameter},
        {"gram per cubic yard (g/yd³)", 0.0013079507L},
        {"kilogram per cubic centimeter (kg/cm³)", kilogram / cubicCentimeter},
        {"kilogram per cubic decimeter (kg/dm³)", kilogram / cubicDecimeter},
        {"kilogram per cubic dekameter (kg/dam³)", kilogram / cubicDekameter},
        {"kilogram per cubic exameter (kg/Em³)", kilogram / cubicExameter},
        {"kilogram per cubic foot (kg/ft³)", 35.3146689L},
        {"kilogram per cubic gigameter (kg/Gm³)", kilogram / cubicGigameter},
        {"kilogram per cubic hectometer (kg/hm³)", kilogram / cubicHectometer},
        {"kilogram per cubic inch (kg/in³)", 61023.7478592L},
        {"kilogram per cubic kilometer (kg/km³)", kilogram / cubicKilometer},
        {"kilogram per cubic megameter (kg/Mm³)", kilogram / cubicMegameter},
        {"kilogram per cubic meter (kg/m³)", kilogram / cubicMeter},
        {"kilogram per cubic millimeter (kg/mm³)", kilogram / cubicMillimeter},
        {"kilogram per cubic petameter (kg/Pm³)", kilogram / cubicPetameter},
        {"kilogram per cubic terameter (kg/Tm³)", kilogram / cubicTerameter},
        {"kilogram per cubic yard (kg/yd³)", 1.3079507L},
        {"milligram per cubic attometer (mg/am³)", milligram / cubicAttometer},
        {"milligram per cubic centimeter (mg/cm³)", milligram / cubicCentimeter},
        {"milligram per cubic decimeter (mg/dm³)", milligram / cubicDecimeter},
        {"milligram per cubic dekameter (mg/dam³)", milligram / cubicDekameter},
        {"milligram per cubic exameter (mg/Em³)", milligram / cubicExameter},
        {"milligram per cubic femtometer (mg/fm³)", milligram / cubicFemtometer},
        {"milligram per cubic foot (mg/ft³)", 0.0000353146689L},
        {"milligram per cubic gigameter (mg/Gm³)", milligram / cubicGigameter},
        {"milligram per cubic hectometer (mg/hm³)", milligram / cubicHectometer},
        {"milligram per cubic inch (mg/in³)", 0.0610237478592L},
        {"milligram per cubic kilometer (mg/km³)", milligram / cubicKilometer},
        {"milligram per cubic megameter (mg/Mm³)", milligram / cubicMegameter},
        {"milligram per cubic meter (mg/m³)", milligram / cubicMeter},
        {"milligram per cubic micrometer (mg/µm³)", milligram / cubicMicrometer},
        {"milligram per cubic millimeter (mg/mm³)", milligram / cubicMillimeter},
        {"milligram per cubic nanometer (mg/nm³)", milligram / cubicNanometer},
        {"milligram per cubic petameter (mg/Pm³)", milligram / cubicPetameter},
        {"milligram per cubic picometer (mg/pm³)", milligram / cubicPicometer},
        {"milligram per cubic terameter (mg/Tm³)", milligram / cubicTerameter},
        {"milligram per cubic yard (mg/yd³)", 0.0000013079507L},
        {"ounce (Avdp) per cubic attometer (oz/am³)", ounce / cubicAttometer},
        {"ounce (Avdp.) per cubic centimeter (oz/cm³)", ounce / cubicCentimeter},
        {"ounce (Avdp.) per cubic decimeter (oz/dm³)", ounce / cubicDecimeter},
        {"ounce (Avdp.) per cubic dekameter (oz/dam³)", ounce / cubicDekameter},
        {"ounce (Avdp.) per cubic exameter (oz/Em³)", ounce / cubicExameter},
        {"ounce (Avdp.) per cubic femtometer (oz/fm³)", ounce / cubicFemtometer},
        {"ounce (Avdp.) per cubic foot (oz/ft³)", 1.001153898L},
        {"ounce (Avdp.) per cubic gigameter (oz/Gm³)", ounce / cubicGigameter},
        {"ounce (Avdp.) per cubic hectometer (oz/hm³)", ounce / cubicHectometer},
        {"ounce (Avdp.) per cubic inch (oz/in³)", 1729.993935744L},
        {"ounce (Avdp.) per cubic kilometer (oz/km³)", ounce / cubicKilometer},
        {"ounce (Avdp.) per cubic megameter (oz/Mm³)", ounce / cubicMegameter},
        {"ounce (Avdp.) per cubic meter (oz/m³)", ounce / cubicMeter},
        {"ounce (Avdp.) per cubic micrometer (oz/µm³)", ounce / cubicMicrometer},
        {"ounce (Avdp.) per cubic millimeter (oz/mm³)", ounce / cubicMillimeter},
        {"ounce (Avdp.) per cubic nanometer (oz/nm³)", ounce / cubicNanometer},
        {"ounce (Avdp.) per cubic petameter (oz/Pm³)", ounce / cubicPetameter},
        {"ounce (Avdp.) per cubic picometer (oz/pm³)", ounce / cubicPicometer},
        {"ounce (Avdp.) per cubic terameter (oz/Tm³)", ounce / cubicTerameter},
        {"ounce (Avdp.) per cubic yard (oz/yd³)", 0.037079774L},
        {"pound per circular mil foot", 2936930000L},
        {"pound per cubic centimeter (lbs/cm³)", pound / cubicCentimeter},
        {"pound per cubic decimeter (lbs/dm³)", pound / cubicDecimeter},
        {"pound per cubic dekameter (lbs/dam³)", pound / cubicDekameter},
        {"pound per cubic exameter (lbs/Em³)", pound / cubicExameter},
        {"pound per cubic foot (lbs/ft³)", 16.0184628L},
        {"pound per cubic gigameter (lbs/Gm³)", pound / cubicGigameter},
        {"pound per cubic hectometer (lbs/hm³)", pound / cubicHectometer},
        {"pound per cubic inch (lbs/in³)", 27679.9037184L},
        {"pound per cubic kilometer (lbs/km³)", pound / cubicKilometer},
        {"pound per cubic megameter (lbs/Mm³)", pound / cubicMegameter},
        {"pound per cubic meter (lbs/m³)", pound / cubicMeter},
        {"pound per cubic millimeter (lbs/mm³)", pound / cubicMillimeter},
        {"pound per cubic petameter (lbs/Pm³)", pound / cubicPetameter},
        {"pound per cubic terameter (lbs/Tm³)", pound / cubicTerameter},
        {"pound per cubic yard (lbs/yd³)", 0.5932764L},
        {"slug per cubic foot (slug/ft³)", 515.3788L},
        {"ton (long) per cubic decimeter (ton/dm³)", longTon / cubicDecimeter},
        {"ton (long) per cubic dekameter (ton/dam³)", longTon / cubicDekameter},
        {"ton (long) per cubic exameter (ton/Em³)", longTon / cubicExameter},
        {"ton (long) per cubic foot (ton/ft³)", 35881.353L},
        {"ton (long) per cubic gigameter (ton/Gm³)", longTon / cubicGigameter},
        {"ton (long) per cubic hectometer (ton/hm³)", longTon / cubicHectometer},
        {"ton (long) per cubic kilometer (ton/km³)", longTon / cubicKilometer},
        {"ton (long) per cubic megameter (ton/Mm³)", longTon / cubicMegameter},
        {"ton (long) per cubic meter (ton/m³)", longTon / cubicMeter},
        {"ton (long) per cubic petameter (ton/Pm³)", longTon / cubicPetameter},
        {"ton (long) per cubic terameter (ton/Tm³)", longTon / cubicTerameter},
        {"ton (long) per cubic yard (ton/yd³)", 1328.939L},
        {"ton (short) per cubic decimeter (ton/dm³)", shortTon / cubicDecimeter},
        {"ton (short) per cubic dekameter (ton/dam³)", shortTon / cubicDekameter},
        {"ton (short) per cubic exameter (ton/Em³)", shortTon / cubicExameter},
        {"ton (short) per cubic foot (ton/ft³)", 32036.931L},
        {"ton (short) per cubic gigameter (ton/Gm³)", shortTon / cubicGigameter},
        {"ton (short) per cubic hectometer (ton/hm³)", shortTon / cubicHectometer},
        {"ton (short) per cubic kilometer (ton/km³)", shortTon / cubicKilometer},
        {"ton (short) per cubic megameter (ton/Mm³)", shortTon / cubicMegameter},
        {"ton (short) per cubic meter (ton/m³)", shortTon / cubicMeter},
        {"ton (short) per cubic petameter (ton/Pm³)", shortTon / cubicPetameter},
        {"ton (short) per cubic terameter (ton/Tm³)", shortTon / cubicTerameter},
        {"ton (short) per cubic yard (ton/yd³)", 1186.553L},
    };
    return units;
}

} // namespace velmar
