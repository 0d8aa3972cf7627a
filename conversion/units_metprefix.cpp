#include "conversion/menu_unit_tables.h"

namespace velmar {

// Metric prefixes: factors relative to no prefix.
std::span<const Unit> metPrefixUnits()
{
    static constexpr Unit units[] = {
        {"Atto (a)", 1e-18L},
        {"Centi (c)", 1e-2L},
        {"Deci (d)", 1e-1L},
        {"Deka (da)", 10L},
        {"Exa (E)", 1e18L},
        {"Femto (f)", 1e-15L},
        {"Giga (G)", 1e9L},
        {"Hecto (h)", 100L},
        {"Mega (M)", 1e6L},
        {"Micro (µ)", 1e-6L},
        {"Milli (m)", 1e-3L},
        {"Nano (n)", 1e-9L},
        {"No Prefix", 1L},
        {"Peta (P)", 1e15L},
        {"Pico (p)", 1e-12L},
        {"Tera (T)", 1e12L},
        {"Yocto (y)", 1e-24L},
        {"Yotta (Y)", 1e24L},
        {"Zepto (z)", 1e-21L},
        {"Zetta (Z)", 1e21L},
    };
    return units;
}

} // namespace velmar
