#include "conversion/unit_table.h"

namespace velmar {

// Factors in meters per second squared.
std::span<const Unit> accelerationUnits()
{
    static constexpr Unit units[] = {
        {"celo", 0.3048L},
        {"centimeter per second squared (cm/s²)", 0.01L},
        {"feet per second squared (ft/s²)", 0.3048L},
        {"free fall, standard (g)", 9.80665L},
        {"gal (archaic)", 0.01L},
        {"Galileo", 0.01L},
        {"inches per second squared (in/s²)", 0.0254L},
        {"kilometer per hour-second (km/hr•s)", 5.0L / 18},
        {"meter per second squared (m/s²)", 1L},
        {"mile per hour-minute (mi/hr•min)", 1397.0L / 187500},
        {"mile per hour-second (mi/hr•sec)", 0.44704L},
        {"millimeters/second squared (mm/s²)", 0.001L},
    };
    return units;
}

} // namespace velmar
