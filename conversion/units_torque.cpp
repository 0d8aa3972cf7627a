#include "conversion/unit_table.h"

namespace velmar {

// Torque: torques in newton metres, and torques per length in newton metres per metre.
std::span<const Unit> torqueUnits()
{
    static constexpr Unit units[] = {
        {"dyne•cm", 1e-7L, 1},
        {"foot pound (lbf•ft)", 1.3558179483314004L, 1},
        {"gram centimeter", 0.0000980665L, 1},
        {"inch ounce (ozf•in)", 0.00706155181422604375L, 1},
        {"inch pound (lbf•in)", 0.1129848290276167L, 1},
        {"kilogram centimeter (kgf•cm)", 0.0980665L, 1},
        {"kilogram meter (kgf•m)", 9.80665L, 1},
        {"newton centimeter (N•cm)", 0.01L, 1},
        {"newton meter (N•m)", 1L, 1},
        {"foot pound per inch (lbf•ft/in)", 53.378659383126L, 2},
        {"inch pound per inch (lbf•in/in)", 4.4482216152605L, 2},
        {"newton meter per meter (N•m/m)", 1L, 2},
    };
    return units;
}

} // namespace velmar
