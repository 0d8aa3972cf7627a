#include "conversion/unit_table.h"

namespace velmar {

// Power, in watts. Joule per second and watt are the base units.
namespace {
constexpr long double footPoundalPerSecond = 0.0421401100938048L;
} // namespace

std::span<const Unit> powerUnits()
{
    static constexpr Unit units[] = {
        {"Btu (International Table) / hour (Btu/h)", 52752792631.0L / 180000000000},
        {"Btu (International Table) / second (Btu/s)", 1055.05585262L},
        {"Btu (thermochemical) / hour (Btu/h)", 23722880951.0L / 81000000000},
        {"Btu (thermochemical) / minute (Btu/min)", 23722880951.0L / 1350000000},
        {"Btu (thermochemical) / second (Btu/s)", 23722880951.0L / 22500000},
        {"calorie (thermochemical) / minute (cal/min)", 523.0L / 7500},
        {"calorie (thermochemical) / second (cal/s)", 4.184L},
        {"cheval-vapuer", 735.49875L},
        {"chu per hour", 0.52752792631L},
        {"cubic meter atm per hour", 1351.0L / 48},
        {"erg per second (erg/s)", 1e-7L},
        {"foot poundal per hour", 0.000011705586137168L},
        {"foot poundal per minute", 0.00070233516823008L},
        {"foot poundal per second", footPoundalPerSecond},
        {"foot pound per hour ([ft•lb]/h)", 1129848290276167.0L / 3000000000000000000},
        {"foot pound per minute ([ft•lb]/min)", 0.02259696580552334L},
        {"foot pound per second ([ft•lb]/s)", 1.3558179483314004L},
        {"gigawatt (GW)", 1e9L},
        {"gram calorie per hour", 0.001163L},
        {"gram calorie per minute", 0.06978L},
        {"gram calorie per second", 4.1868L},
        {"gram force centimeter per second", 0.0000980665L},
        {"hectowatt (hW)", 100L},
        {"horsepower (550 [ft•lbf]/s) (hp)", 745.69987158227022L},
        {"horsepower (boiler) (hp)", 9809.5L},
        {"horsepower (electric) (hp)", 746L},
        {"horsepower (metric) (hp)", 735.49875L},
        {"horsepower (water) (hp)", 746.043L},
        {"horsepower (U.K.) (hp)", 745.69987158227022L},
        {"joule per second (J/s)", 1L},
        {"kilocalorie (International Table) / hour (kcal/h)", 1.163L},
        {"kilocalorie (International Table) / minute (kcal/min)", 69.78L},
        {"kilocalorie (International Table) / second (kcal/s)", 4186.8L},
        {"kilogram force meters per second ([kgf•m]/s)", 9.80665L},
        {"kilogram of ice melted per hour", 3005000.0L / 32427},
        {"kilowatt (kW)", 1000L},
        {"megawatt (MW)", 1000000L},
        {"nanowatt (nW)", 1e-9L},
        {"milliwatt (mW)", 0.001L},
        {"picowatt (pW)", 1e-12L},
        {"poncelots", 980.665L},
        {"pound-foot per second ([lb•ft]/s)", 1.3558179483314004L},
        {"pounds of ice melted per hour", 27260901437.0L / 648540000},
        {"terawatt (TW)", 1e12L},
        {"therm per hour", 52752792631.0L / 1800000},
        {"tonne calories per hour", 1163L},
        {"tons of refrigeration (U.S. Comm.)", 52752792631.0L / 15000000},
        {"watt (W) (power)", 1L},
    };
    return units;
}

} // namespace velmar
