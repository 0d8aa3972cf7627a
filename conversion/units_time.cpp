#include "conversion/unit_table.h"

namespace velmar {

// Time, in seconds.
std::span<const Unit> timeUnits()
{
    static constexpr Unit units[] = {
        {"aeon", 3.1536e16L},
        {"attosecond (as)", 1e-18L},
        {"avge year", 31557600L},
        {"beat", 86.4L},
        {"bell", 1800L},
        {"blink", 0.864L},
        {"centisecond (cs)", 0.01L},
        {"cron", 31556925974678.4L},
        {"day (d) (mean solar)", 86400L},
        {"day (d) (sidereal)", 86164.09054L},
        {"decisecond (ds)", 0.1L},
        {"dekasecond (das)", 10L},
        {"dog watch", 7200L},
        {"eclipse year", 29947968.0L},
        {"exasecond (Es)", 1e18L},
        {"femtosecond (fs)", 1e-15L},
        {"fortnight", 1209600L},
        {"galactic year", 7.096e15L},
        {"gigasecond (Gs)", 1e9L},
        {"hectosecond (hs)", 100L},
        {"hemina", 0.2656L},
        {"hour (h) (mean solar)", 3600L},
        {"hour (h) (sidereal)", 4308204527.0L / 1200000},
        {"jiffy", 0.01L},
        {"megasecond (Ms)", 1000000L},
        {"microsecond (µs)", 1e-6L},
        {"millenium", 3.1536e10L},
        {"millisecond (ms)", 0.001L},
        {"minute (min) (mean solar)", 60L},
        {"minute (min) (sidereal)", 4308204527.0L / 72000000},
        {"month (lunar)", 2551442.8L},
        {"month (mean calander)", 2628000L},
        {"nanosecond (ns)", 1e-9L},
        {"petasecond (Ps)", 1e15L},
        {"picosecond (ps)", 1e-12L},
        {"second (s)", 1L},
        {"second (s) (sidereal)", 4308204527.0L / 4320000000},
        {"sennight", 604800L},
        {"shake", 1e-8L},
        {"sigma", 1e-6L},
        {"svedberg", 1e-13L},
        {"tick", 0.01L},
        {"week", 604800L},
        {"year (yr) (365 days)", 31536000L},
        {"year (yr) (calendar, leap)", 31622400L},
        {"year (yr) (sidereal)", 31558149.5400288L},
        {"year (yr) (tropical)", 31556925.9746784L},
    };
    return units;
}

} // namespace velmar
