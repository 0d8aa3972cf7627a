#include "conversion/unit_table.h"

namespace velmar {

// Viscosity: fluidities in 1/(Pa s), dynamic viscosities in pascal seconds and
// kinematic viscosities in square metres per second.
std::span<const Unit> viscosityUnits()
{
    static constexpr Unit units[] = {
        {"1 per pascal second (1/[Pa•s])", 1L, 1},
        {"centipoise (cP) (dynamic viscosity)", 0.001L, 2},
        {"centistoke (cSt) (kinematic viscosity)", 1e-6L, 3},
        {"gram per centimeter-second (gm/[cm•s])", 0.1L, 2},
        {"kilogram force-second per square meter ([Kgf•s]/m²)", 9.80665L, 2},
        {"liter per inch-hour (L/[in•h])", 1.0L / 91440, 3},
        {"square centimeter per second (cm²/s)", 0.0001L, 3},
        {"square foot per hour (ft²/h)", 0.0000258064L, 3},
        {"square foot per second (ft²/s)", 0.09290304L, 3},
        {"square inch per hour (in²/h)", 16129.0L / 90000000000, 3},
        {"square inch per second (in²/s)", 0.00064516L, 3},
        {"square meter per hour (m²/h)", 1.0L / 3600, 3},
        {"square millimeter per hour (mm²/h)", 1.0L / 3600000000, 3},
        {"square millimeter per second (mm²/s)", 1e-6L, 3},
        {"pascal second (Pa•s)", 1L, 2},
        {"poise (P)", 0.1L, 2},
        {"poundal-second per square foot ([poundal•s]/ft²)", 45359237.0L / 30480000, 2},
        {"pound per foot-hour (lb/[ft•h])", 45359237.0L / 109728000000, 2},
        {"pound per foot-second (lb/[ft•s])", 45359237.0L / 30480000, 2},
        {"pound force-second per square foot ([lbf•s]/ft²)", 8896443230521.0L / 185806080000, 2},
        {"pound force-second per square inch ([lbf•s]/in²)", 8896443230521.0L / 1290320000, 2},
        {"rhe", 10L, 1},
        {"slug per foot-second (slug/[ft•s])", 8896443230521.0L / 185806080000, 2},
        {"square meter per second (m²/s) (viscosity)", 1L, 3},
        {"stoke (St)", 0.0001L, 3},
    };
    return units;
}

} // namespace velmar
