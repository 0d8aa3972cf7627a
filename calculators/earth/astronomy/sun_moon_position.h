// Apparent places of the sun and the moon, the observer's correction for
// parallax, the moon's phase angle and illuminated fraction, distances and
// apparent diameters. Every date-time value is Universal Time.
#pragma once

#include "calculators/earth/astronomy/astro_time.h"

namespace velmar::moon {

inline constexpr long double kAstronomicalUnitKm = 149597869.0L;
inline constexpr long double kEarthEquatorialRadiusM = 6378140.0L;

// Sun (low-accuracy solar coordinates): longitude, latitude 0, distance,
// right ascension and declination.
void SunPosition(TSkyPosition &position, TDateTime d);
// Moon: longitude, latitude, distance, right ascension and declination.
void MoonPosition(TSkyPosition &position, TDateTime d);
// The same two for an instant in dynamical time (Julian Ephemeris Day).
void SunPositionAt(TSkyPosition &position, long double jde);
void MoonPositionAt(TSkyPosition &position, long double jde);

// Replaces right ascension and declination by their values for an observer at
// latitude `latitude`, longitude `longitude` (degrees, west positive) and
// `height` metres above sea level, and sets the horizontal parallax from the
// record's distance.
void ToTopocentric(TSkyPosition &position, TDateTime d, long double latitude,
                   long double longitude, long double height);

// Phase angle in degrees, -180..180: about 0 at full moon, +-180 at new moon,
// negative while the moon wanes.
long double MoonPhaseAngle(TDateTime d);
long double MoonIlluminatedFraction(TDateTime d);  // 0..1

long double SunDistanceAU(TDateTime d);
long double MoonDistanceKm(TDateTime d);
long double SunApparentDiameter(TDateTime d);   // arc seconds
long double MoonApparentDiameter(TDateTime d);  // arc seconds

}  // namespace velmar::moon
