#include "conversion/menu_unit_tables.h"

namespace velmar {

// Data transfer rate: factors in bits per second; kilo, mega and giga are decimal.
std::span<const Unit> dataRateUnits()
{
    static constexpr Unit units[] = {
        {"bit/second", 1L},
        {"block/second", 4096L},
        {"byte/second", 8L},
        {"ethernet (10Base-T)", 10000000L},
        {"ethernet(100Bast-T)", 100000000L},
        {"ethernet(gigabit)", 1000000000L},
        {"gigabit/second", 1000000000L},
        {"gigabyte/second", 8000000000L},
        {"hartley/second", 3.321928094887362347870319L},
        {"ISDN (64k)", 64000L},
        {"ISDN (128k)", 128000L},
        {"kilobit/second", 1000L},
        {"kilobyte/second", 8000L},
        {"megabit/second", 1000000L},
        {"megabyte/second", 8000000L},
        {"modem (300)", 300L},
        {"modem (1200)", 1200L},
        {"modem (2400)", 2400L},
        {"modem (4800)", 4800L},
        {"modem (9600)", 9600L},
        {"modem (14400)", 14400L},
        {"modem (28800)", 28800L},
        {"modem (33600)", 33600L},
        {"modem (56000)", 56000L},
        {"T1 line", 1544000L},
        {"T2 line", 6312000L},
        {"T3 line", 44736000L},
        {"T4 line", 274176000L},
    };
    return units;
}

} // namespace velmar
