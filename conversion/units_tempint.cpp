#include "conversion/menu_unit_tables.h"

namespace velmar {

// Temperature intervals: the factor of each unit is its scale code, which equals
// its position. The codes differ from the temperature category's: here 3 is kelvin
// and 5 Réaumur.
std::span<const Unit> tempIntUnits()
{
    static constexpr Unit units[] = {
        {"degree Celsius (°C) (interval)", 1L},
        {"degree Fahrenheit (°F) (interval)", 2L},
        {"kelvin (K) (interval)", 3L},
        {"degree Rankine (°R) (interval)", 4L},
        {"degree Réaumur (°Ré) (interval)", 5L},
    };
    return units;
}

} // namespace velmar
