#pragma once
// Fixed time-zone rules written from the zones' published rules (tzdata), so
// no test depends on the machine's own zone.

#include "platform/time_zone.h"

namespace velmar::testing {

// Second Sunday of March 2:00 to first Sunday of November 2:00, UTC-5 / UTC-4.
inline TimeZoneInformation newYorkZone()
{
    TimeZoneInformation z;
    z.Bias = 300;
    z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Last Sunday of March 2:00 to last Sunday of October 3:00, UTC+1 / UTC+2.
inline TimeZoneInformation berlinZone()
{
    TimeZoneInformation z;
    z.Bias = -60;
    z.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// First Sunday of April 3:00 back to standard, first Sunday of October 2:00
// forward, UTC+10 / UTC+11.
inline TimeZoneInformation sydneyZone()
{
    TimeZoneInformation z;
    z.Bias = -600;
    z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// UTC+5:30 all year.
inline TimeZoneInformation kolkataZone()
{
    TimeZoneInformation z;
    z.Bias = -330;
    return z;
}

inline TimeZoneInformation universalZone()
{
    return TimeZoneInformation{};
}

} // namespace velmar::testing
