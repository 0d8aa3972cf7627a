#include "conversion/unit_table.h"

namespace velmar {

// Energy per unit area and time, in watts per square meter.
std::span<const Unit> energyUATimeUnits()
{
    static constexpr Unit units[] = {
        {"BTU (International Table) per (ft²•s)", 52752792631.0L / 4645152},
        {"BTU (International Table) per ft²•h)", 52752792631.0L / 16722547200},
        {"BTU (thermochemical) per (ft²•s)", 118614404755.0L / 10451592},
        {"BTU (thermochemical) per (ft²•min)", 23722880951.0L / 125419104},
        {"BTU (thermochemical) per (ft²•hr)", 23722880951.0L / 7525146240},
        {"BTU (thermochemical) per (in²•s)", 237228809510.0L / 145161},
        {"calorie (cal (thermochemical)/(cm²•min))", 2092.0L / 3},
        {"calorie (cal (thermochemical)/per cm²•s))", 41840L},
        {"erg per square centimeter-second (erg/(cm²•s))", 0.001L},
        {"Watt per square centimeter (W/cm²)", 10000L},
        {"Watt per square inch (W/in²)", 25000000.0L / 16129},
        {"Watt per square meter (W/m²)", 1L},
    };
    return units;
}

} // namespace velmar
