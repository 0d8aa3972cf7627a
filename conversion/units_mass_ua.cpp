#include "conversion/unit_table.h"

// Mass per unit area: sizes in kilograms per square metre.

namespace velmar {

std::span<const Unit> massUAUnits()
{
    static constexpr Unit units[] = {
        {"gram per square meter (g/m²)", 0.001L},
        {"kilogram per square meter (kg/m²)", 1L},
        {"ounce per square foot (oz/ft²)", 45359237.0L / 148644864},
        {"ounce per square yard (oz/yd²)", 45359237.0L / 1337803776},
        {"pound per square foot (lb/ft²)", 45359237.0L / 9290304},
        {"pound per square yard (lb/yd²)", 45359237.0L / 83612736},
    };
    return units;
}

} // namespace velmar
