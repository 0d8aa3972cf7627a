#include "conversion/unit_table.h"

namespace velmar {

// Energy per unit area and time, in watts per square meter.
std::span<const Unit> energyUATimeUnits()
{
    static constexpr Unit units[] = {
        {"BTU (International Table) per (ft²•s)", 11356.53L},
        {"BTU (International Table) per ft²•h)", 3.154591L},
        {"BTU (thermochemical) per (ft²•s)", 11348.93L},
        {"BTU (thermochemical) per (ft²•min)", 189.1489L},
        {"BTU (thermochemical) per (ft²•hr)", 3.152481L},
        {"BTU (thermochemical) per (in²•s)", 1634246L},
        {"calorie (cal (thermochemical)/(cm²•min))", 697.3333L},
        {"calorie (cal (thermochemical)/per cm²•s))", 41840L},
        {"erg per square centimeter-second (erg/(cm²•s))", 0.001L},
        {"Watt per square centimeter (W/cm²)", 10000L},
        {"Watt per square inch (W/in²)", 1550.003L},
        {"Watt per square meter (W/m²)", 1L},
    };
    return units;
}

} // namespace velmar
