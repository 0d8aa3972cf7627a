#include "conversion/unit_table.h"

namespace velmar {

// Factors in radians. The last two units are a pair of their own, each in its own group:
// "grade (to degrees)" multiplies by 0.9 and "degree (to angular)" divides by 0.9.
std::span<const Unit> angleUnits()
{
    static constexpr Unit units[] = {
        {"centrad", 0.01L, 1},
        {"circle", 6.28318530717958647693L, 1},
        {"degree (°)", 0.01745329251994329576923691L, 1},
        {"mil (artillery angle, military, NATO)", 0.000981747704246810387020L, 1},
        {"mil (artillery angle, military, UK)", 0.001L, 1},
        {"mil (artillery angle, military, US)", 0.00157079632679489661923L, 1},
        {"mil (artillery angle, military, USSR)", 0.000997331001139616901099L, 1},
        {"minute (')", 0.0002908882086657215961539485L, 1},
        {"octant", 0.785398163397448309616L, 1},
        {"quadrant", 1.57079632679489661923L, 1},
        {"revolution", 6.28318530717958647693L, 1},
        {"right angle", 1.57079632679489661923L, 1},
        {"second (\")", 0.000004848136811095359935899141L, 1},
        {"sextant", 1.04719755119659774615L, 1},
        {"sign (angle)", 0.523598775598298873077L, 1},
        {"grade (gon)", 0.0157079632679489661923L, 1},
        {"radian (rad)", 1L, 1},
        {"turn", 6.28318530717958647693L, 1},
        {"grade (to degrees)", 0.9L, 2},
        {"degree (to angular)", 0.9L, 3},
    };
    return units;
}

} // namespace velmar
