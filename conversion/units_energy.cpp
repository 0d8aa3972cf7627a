#include "conversion/unit_table.h"

namespace velmar {

// Energy, in joules.
std::span<const Unit> energyUnits()
{
    static constexpr Unit units[] = {
        {"atomic mass units (AMU, chemical)", 1.4921672730495888549864e-10L},
        {"atomic mass units (AMU, physical)", 1.4917628332191572870484e-10L},
        {"British Thermal Unit (BTU) (International Table)", 1055.05585262L},
        {"British Thermal Unit (BTU) (Mean)", 1055.87L},
        {"British Thermal Unit (BTU) thermochemical)", 23722880951.0L / 22500000},
        {"British Thermal Unit (BTU) (39 °F)", 1059.67L},
        {"British Thermal Unit (BTU) (59 °F)", 1054.8L},
        {"British Thermal Unit (BTU) (60 °F)", 1054.68L},
        {"Calorie (food) (kilocalorie)", 4184L},
        {"calorie (cal) (International Table)", 4.1868L},
        {"calorie (cal) (Mean)", 4.19002L},
        {"calorie (cal) (thermochemical)", 4.184L},
        {"calorie (cal) (15 °C)", 4.1858L},
        {"calorie (cal) (20 °C)", 4.1819L},
        {"calorie (cal) (kilogram, International Table)", 4186.8L},
        {"calorie (cal) (kilogram, Mean)", 4190.02L},
        {"calorie (cal) (kilogram, thermochemical)", 4184L},
        {"centigrade heat unit (International)", 1899.100534716L},
        {"cheval-vapeur heures", 2647795.5L},
        {"Chu", 1899.100534716L},
        {"cubic centimeter atmospheres", 0.101325L},
        {"cubic foot atmospheres", 2869.2044809344L},
        {"cubic meter atmospheres", 101325L},
        {"dutys", 1.3558179483314004L},
        {"dyne-centimeter", 1E-7L},
        {"electronvolt", 1.602176634E-19L},
        {"erg", 1E-7L},
        {"ft•lbf", 1.3558179483314004L},
        {"foot grains", 0.0001936882783330572L},
        {"foot-poundal", 0.0421401100938048L},
        {"grams calorie (15 °C)", 4.1858L},
        {"gram-centimeter (gm•cm)", 0.0000980665L},
        {"horsepower-hour (metric)", 2647795.5L},
        {"horsepower-hour (U.K.)", 2684519.537696172792L},
        {"inch pounds", 0.1129848290276167L},
        {"joule (J)", 1L},
        {"joule (J) (International)", 1.00016494555L},
        {"kilocalorie (kcal) (International Table)", 4186.8L},
        {"kilocalorie (kcal) (Mean)", 4190.02L},
        {"kilocalorie (kcal) (thermochemical)", 4184L},
        {"kilogram (force) - meter (kgf•m)", 9.80665L},
        {"kilojoule (kJ)", 1000L},
        {"kilowatt hour (kW•h)", 3600000L},
        {"kilowatt minutes (kW•min)", 60000L},
        {"kilowatt seconds (kW•s)", 1000L},
        {"liter-atmosphere", 101.325L},
        {"megajoules (MJ)", 1000000L},
        {"megawatt hour (MW•h)", 3600000000L},
        {"Newton meters", 1L},
        {"therm (European Community)", 105506000L},
        {"therm (U.S.)", 105480400L},
        {"thermies", 4185800L},
        {"ton (nuclear equivalent of TNT)", 4184000000L},
        {"volt-coulombs (V•C) (International)", 1.00016494555L},
        {"watt-hour (W•h)", 3600L},
        {"watt-second (W•s)", 1L},
    };
    return units;
}

} // namespace velmar
