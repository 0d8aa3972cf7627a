#pragma once
// Test support of the earth logic: fixed time-zone rules written from the
// zones' published rules (tzdata), so no test depends on the machine's own
// zone, and lines of the place file as data/LatLong.sto has them.

#include "calculators/earth/earth_testing.h"
#include "platform/time_zone.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace velmar::earth::testing {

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

// Lines of the place file, as in data/LatLong.sto.
inline QStringList placeFileLines()
{
    const QChar deg(0xB0), sep(0xFF);
    return {
        QStringLiteral("Greenwich, United Kingdom     51") + deg + QStringLiteral(" 28' N   0") + deg +
            QStringLiteral(" 0' W") + sep + QStringLiteral("    00100 5 2 0 0   0    00 30 5 1 0 0   0  -60"),
        QStringLiteral("New York, United States     40") + deg + QStringLiteral(" 42' N   74") + deg +
            QStringLiteral(" 0' W") + sep + QStringLiteral("  3000110 1 2 0 0   0    00 30 2 2 0 0   0  -60"),
        QStringLiteral("Sydney, Australia     33") + deg + QStringLiteral(" 52' S   151") + deg +
            QStringLiteral(" 13' E") + sep + QStringLiteral(" -6000 40 1 3 0 0   0    00100 1 2 0 0   0  -60"),
    };
}

} // namespace velmar::earth::testing
