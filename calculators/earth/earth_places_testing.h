#pragma once
// Test support of the earth logic: the fixed time-zone rules of
// platform/time_zone_testing.h, and lines of the place file as
// data/LatLong.sto has them.

#include "calculators/earth/earth_testing.h"
#include "platform/time_zone_testing.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace velmar::earth::testing {

using velmar::testing::berlinZone;
using velmar::testing::kolkataZone;
using velmar::testing::newYorkZone;
using velmar::testing::sydneyZone;
using velmar::testing::universalZone;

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
