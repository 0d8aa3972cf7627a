#include "conversion/unit_table.h"

namespace velmar {

// Temperature: the factor of each scale is its scale code, which equals its position.
std::span<const Unit> temperatureUnits()
{
    static constexpr Unit units[] = {
        {"degree Celsius (°C)", 1L},
        {"degree Fahrenheit (°F)", 2L},
        {"degree Rankine (°R)", 3L},
        {"degree Réaumur (°Ré)", 4L},
        {"kelvin (K)", 5L},
    };
    return units;
}

} // namespace velmar
