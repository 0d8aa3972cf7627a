#include "conversion/unit_table.h"

// Mass per unit length: sizes in kilograms per metre.

namespace velmar {

std::span<const Unit> massULUnits()
{
    static constexpr Unit units[] = {
        {"denier", 1.0L / 9000000},
        {"gram per foot (g/ft)", 5.0L / 1524},
        {"gram per inch (g/in)", 5.0L / 127},
        {"gram per meter (g/m)", 0.001L},
        {"gram per yard (g/yd)", 5.0L / 4572},
        {"kilogram per foot (kg/ft)", 1250.0L / 381},
        {"kilogram per inch (kg/in)", 5000.0L / 127},
        {"kilogram per meter (kg/m)", 1L},
        {"kilogram per yard (kg/yd)", 1250.0L / 1143},
        {"ounce per foot (oz/ft)", 45359237.0L / 487680000},
        {"ounce per inch (oz/in)", 45359237.0L / 40640000},
        {"ounce per meter (oz/m)", 0.028349523125L},
        {"ounce per yard (oz/yd)", 45359237.0L / 1463040000},
        {"pound per foot (lb/ft)", 45359237.0L / 30480000},
        {"pound per inch (lb/in)", 45359237.0L / 2540000},
        {"pound per meter (lb/m)", 0.45359237L},
        {"pound per yard (lb/yd)", 45359237.0L / 91440000},
        {"tex", 1e-6L},
    };
    return units;
}

} // namespace velmar
