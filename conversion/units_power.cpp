#include "conversion/unit_table.h"

namespace velmar {

// Power, in watts. Joule per second and watt are the base units.
namespace {
constexpr long double footPoundalPerSecond = 0.042140110000001L;
} // namespace

std::span<const Unit> powerUnits()
{
    static constexpr Unit units[] = {
        {"Btu (International Table) / hour (Btu/h)", 0.2930711000001L},
        {"Btu (International Table) / second (Btu/s)", 1055.05596000036L},
        {"Btu (thermochemical) / hour (Btu/h)", 0.2928751000001L},
        {"Btu (thermochemical) / minute (Btu/min)", 17.572506000006L},
        {"Btu (thermochemical) / second (Btu/s)", 1054.35036000036L},
        {"calorie (thermochemical) / minute (cal/min)", 0.06973333000001L},
        {"calorie (thermochemical) / second (cal/s)", 4.1839998000006L},
        {"cheval-vapuer", 735.49875L},
        {"chu per hour", 0.527527931L},
        {"cubic meter atm per hour", 28.14583333L},
        {"erg per second (erg/s)", 1e-7L},
        {"foot poundal per hour", footPoundalPerSecond / 3600},
        {"foot poundal per minute", footPoundalPerSecond / 60},
        {"foot poundal per second", footPoundalPerSecond},
        {"foot pound per hour ([ft•lb]/h)", 0.0003766161000001L},
        {"foot pound per minute ([ft•lb]/min)", 0.022596966000006L},
        {"foot pound per second ([ft•lb]/s)", 1.35581796000036L},
        {"gigawatt (GW)", 1e9L},
        {"gram calorie per hour", 0.001163000000001L},
        {"gram calorie per minute", 0.06978000000006L},
        {"gram calorie per second", 4.1868000000036L},
        {"gram force centimeter per second", 0.000098067L},
        {"hectowatt (hW)", 100L},
        {"horsepower (550 [ft•lbf]/s) (hp)", 745.6999L},
        {"horsepower (boiler) (hp)", 9809.5L},
        {"horsepower (electric) (hp)", 746L},
        {"horsepower (metric) (hp)", 735.499L},
        {"horsepower (water) (hp)", 746.043L},
        {"horsepower (U.K.) (hp)", 745.7L},
        {"joule per second (J/s)", 1L},
        {"kilocalorie (thermochemical) / hour (kcal/h)", 1.1630000000001L},
        {"kilocalorie (thermochemical) / minute (kcal/min)", 69.780000000006L},
        {"kilocalorie (thermochemical) / second (kcal/s)", 4186.80000000036L},
        {"kilogram force meters per second ([kgf•m]/s)", 9.80665L},
        {"kilogram of ice melted per hour", 92.6198458752L},
        {"kilowatt (kW)", 1000L},
        {"megawatt (MW)", 1000000L},
        {"nanowatt (nW)", 1e-9L},
        {"milliwatt (mW)", 0.001L},
        {"picowatt (pW)", 1e-12L},
        {"poncelots", 980.665L},
        {"pound-foot per second ([lb•ft]/s)", 1.3558179L},
        {"pounds of ice melted per hour", 42.08329253L},
        {"terawatt (TW)", 1e12L},
        {"therm per hour", 29307.10731L},
        {"tonne calories per hour", 1163L},
        {"tons of refrigeration (U.S. Comm.)", 3516.8532L},
        {"watt (W) (power)", 1L},
    };
    return units;
}

} // namespace velmar
