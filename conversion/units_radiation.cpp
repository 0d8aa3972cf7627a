#include "conversion/unit_table.h"

namespace velmar {

// Radiation: four pairs (activity, exposure, absorbed dose, dose equivalent),
// each factor in the first unit of its pair.
std::span<const Unit> radiationUnits()
{
    static constexpr Unit units[] = {
        {"bequerel (Bq)", 1L, 1},
        {"coulomb per kilogram (C/kg)", 1L, 2},
        {"curie", 3.7e10L, 1},
        {"gray (Gy)", 1L, 3},
        {"sievert (Sv)", 1L, 4},
        {"rad", 0.01L, 3},
        {"rem", 0.01L, 4},
        {"roentgen", 0.000258L, 2},
    };
    return units;
}

} // namespace velmar
