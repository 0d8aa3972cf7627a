#include "conversion/unit_table.h"

namespace velmar {

// Force per unit length, in newtons per meter.
std::span<const Unit> forceULUnits()
{
    static constexpr Unit units[] = {
        {"pound-force per foot (lbf/ft)", 8896443230521.0L / 609600000000},
        {"pound-force per inch (lbf/in)", 8896443230521.0L / 50800000000},
        {"newton per meter (N/m)", 1L},
    };
    return units;
}

} // namespace velmar
