#pragma once
// Earth distance and heading: the distance between two points on the earth's
// ellipsoid (a spherical central angle times the ellipsoid's radius of curvature
// in the direction of travel) and the initial heading from the first point to
// the second.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

namespace velmar::earth {

// The constants of the computation, as the window has always used them.
inline constexpr long double EarthDegreesToRadians = 0.017453L;   // for the distance only
inline constexpr long double EarthEquatorialRadius = 6378137.0L;  // metres
inline constexpr long double EarthESquared = 0.006739496742337L;
inline constexpr long double MetresToNauticalMiles = 0.0005399568L;
inline constexpr long double MetresToStatuteMiles = 0.0006213712L;
inline constexpr long double EarthPoleThreshold = 1e-15L;

// One point as the window's fields give it.
struct EarthPoint {
    long double longitudeDegrees = 0;
    long double longitudeMinutes = 0;
    bool east = true;   // the longitude radio group at "E"
    long double latitudeDegrees = 0;
    long double latitudeMinutes = 0;
    bool north = true;  // the latitude radio group at "N"
};

struct EarthRoute {
    long double metres = 0;    // distance on the ellipsoid
    long double heading = 0;   // initial heading, degrees clockwise from north, 0 to 360
};

// The distance and heading from `from` to `to`.
EarthRoute earthRoute(const EarthPoint &from, const EarthPoint &to);

// The units of the unit box: 0 kilometres, 1 statute miles, 2 nautical miles.
inline constexpr int EarthUnitCount = 3;
long double earthDistanceInUnit(long double metres, int unit);
QString earthUnitName(int unit);   // "Kilometers", "Miles", "Nautical Miles"

// The group boxes' design captions: blank, grave accent, From/To, acute accent,
// blank, Location, blank.
QString earthGroupCaption(bool from);
// The caption of a group after a place was pasted into it (the name as listed,
// with its trailing blank).
QString earthPastedCaption(bool from, const QString &placeName);

// The limits of the coordinate fields: longitudes up to 180 degrees and
// latitudes up to 90 either side (the side is chosen in its list), minutes up
// to 60.
inline constexpr long double MostLongitude = 180, MostLatitude = 90, MostMinutes = 60;

// The handlers of the window, on its sheet (the eight coordinate fields, the
// side lists FromLongRadio, FromLatRadio, ToLongRadio, ToLatRadio at 0 for
// "E" and "N", the unit box UnitCombo, DistanceEdit, HeadingEdit and DistLabel).
// The distance and heading (Dummy2ButtonClick); empty while a coordinate is.
void earthDistanceCompute(Sheet &s);
// Pastes a place's coordinate text into the From or To group, then computes.
// False when the text holds no coordinates.
bool earthPaste(Sheet &s, bool from, const QString &coordinates);
// Clear: the four side lists back to "E" and "N".
void earthDistanceCleared(Sheet &s);

// The report. Besides the fields it reads FromGroup/ToGroup (the captions),
// FromLongRadio/FromLatRadio/ToLongRadio/ToLatRadio ("E"/"W", "N"/"S", the
// side chosen),
// DistanceEdit, DistLabel and HeadingEdit.
Report earthDistanceReport(const FieldTexts &t);

// The window's design table.
const design::Design &earthDistanceDesign();

} // namespace velmar::earth
