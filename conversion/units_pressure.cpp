#include "conversion/unit_table.h"

namespace velmar {

// Pressure, in pascals (newtons per square metre).
namespace {
// A metre of water at 60 °F, from the inch of water at 60 °F (248.84 Pa).
constexpr long double meterOfWater1556C = 248.84L / 0.0254L;
} // namespace

std::span<const Unit> pressureUnits()
{
    static constexpr Unit units[] = {
        {"atmosphere (metric) (atm)", 98066.5L},
        {"atmosphere, standard (atm)", 101325L},
        {"atmosphere, technical (= 1 kgf/cm²) (atm)", 98066.5L},
        {"bar (b)", 100000L},
        {"barad", 0.1L},
        {"barrie", 0.1L},
        {"baryes", 0.1L},
        {"centimeter of mercury (0°C)", 1333.22387415L},
        {"centimeter of water (4°C)", 98.0638L},
        {"dyne per square centimeter (dyne/cm²)", 0.1L},
        {"foot of water (39.2°F)", 2988.98L},
        {"gigapascal (GPa)", 1e9L},
        {"gram-force per square centimeter (gmf/cm²)", 98.0665L},
        {"hectopascal (hPa)", 100L},
        {"inch of mercury (32°F)", 3386.388640341L},
        {"inch of mercury (60°F)", 3376.85L},
        {"inch of water (39.2°F)", 249.082L},
        {"inch of water (60°F)", 248.84L},
        {"kilogram-force per square centimeter (kgf/cm²)", 98066.5L},
        {"kilogram-force per square meter (kgf/m²)", 9.80665L},
        {"kilogram-force per square millimeter (kgf/mm²)", 9806650L},
        {"kilonewton per square meter (kN/m²)", 1000L},
        {"kilopascal (kPa)", 1000L},
        {"kip per square inch (ksi)", 8896443230521.0L / 1290320},
        {"megapascal (MPa)", 1000000L},
        {"meter of water (15.56°C)", meterOfWater1556C},
        {"meter of water (4°C)", 9806.38L},
        {"microbar", 0.1L},
        {"micron of mercury", 0.133322387415L},
        {"millibar (mb)", 100L},
        {"millimeter of mercury (0°C)", 133.322387415L},
        {"millimeter of water (15.56°C)", meterOfWater1556C / 1000},
        {"millimeter of water (4°C)", 9.80638L},
        {"millipascal (mPa)", 0.001L},
        {"millitorr", 4053.0L / 30400},
        {"nanopascal (nPa)", 1e-9L},
        {"newton per square meter (N/m²)", 1L},
        {"newton per square centimeter (N/cm²)", 10000L},
        {"newton per square millimeter (N/mm²)", 1000000L},
        {"ounce force per square inch", 8896443230521.0L / 20645120000},
        {"pascal (Pa)", 1L},
        {"poundal per square foot", 45359237.0L / 30480000},
        {"poundal per square inch", 136077711.0L / 635000},
        {"pound-force per square foot (lbf/ft²)", 8896443230521.0L / 185806080000},
        {"pound-force per square inch (lbf/in²)", 8896443230521.0L / 1290320000},
        {"pounds per square inch (psi) (lb/in²)", 8896443230521.0L / 1290320000},
        {"ton-force (long) per square foot (ton/ft²)", 62275102613647.0L / 580644000},
        {"ton-force (long) per square inch (ton/in²)", 62275102613647.0L / 4032250},
        {"ton-force (metric) per square meter (ton/m²)", 9806.65L},
        {"ton-force (short) per square foot (ton/ft²)", 8896443230521.0L / 92903040},
        {"ton-force (short) per square inch (ton/in²)", 8896443230521.0L / 645160},
        {"torr (mmHg, 0°C)", 20265.0L / 152},
    };
    return units;
}

} // namespace velmar
