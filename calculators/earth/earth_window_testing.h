#pragma once
// What the earth windows' tests set up before a window is made: English month
// and day names, a fixed rule for this computer's zone (New York) and the place
// lists as the opener leaves them.

#include "calculators/earth/earth_zones_testing.h"
#include "calculators/earth/world_time.h"
#include "core/place_lists.h"

#include <QLocale>
#include <QStringList>

namespace velmar::zones {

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

// Base class of a window fixture: made before the window, undone after it.
class EarthWindowSetUp {
public:
    // `fromLine`: 0 as the lunar-data opener reads the file, 1 as the world-time one.
    explicit EarthWindowSetUp(int fromLine)
        : m_savedSource(computerZoneSource())
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        computerZoneSource() = [](int) { return newYorkZone(); };
        LocationCoords.clear();
        LocationRest.clear();
        const QStringList lines = placeFileLines();
        for (int i = fromLine; i < lines.size(); ++i) {
            const PlaceLine split = splitPlaceLine(lines[i]);
            names << split.name;
            LocationCoords << split.coords;
            LocationRest << split.rest;
        }
    }
    ~EarthWindowSetUp()
    {
        computerZoneSource() = m_savedSource;
        QLocale::setDefault(QLocale::c());
        LocationCoords.clear();
        LocationRest.clear();
    }
    QStringList names;   // what the opener puts into the place box

private:
    ZoneOfYear m_savedSource;
};

} // namespace velmar::zones
