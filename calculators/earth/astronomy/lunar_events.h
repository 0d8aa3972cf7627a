// Instants of recurring events: the principal phases of the moon and the
// lunation number, the moon's perigee and apogee, equinoxes and solstices.
// Arguments and results are Universal Time date-time values.
#pragma once

#include "calculators/earth/astronomy/astro_time.h"

#include <cstdint>
#include <stdexcept>

namespace velmar::moon {

enum TLunarPhase : std::uint8_t {
    lpNewMoon = 0,
    lpFirstQuarter = 1,
    lpFullMoon = 2,
    lpLastQuarter = 3,
};

// Named for the northern hemisphere.
enum TSeasonEvent : std::uint8_t {
    seWinterSolstice = 0,  // December
    seSpringEquinox = 1,   // March
    seSummerSolstice = 2,  // June
    seAutumnEquinox = 3,   // September
};

// Raised for years outside the range of the equinox and solstice method.
class E_OutOfAlgorithRange : public std::runtime_error {
public:
    E_OutOfAlgorithRange() : std::runtime_error("Out of range of the algorithm") {}
};

// Elements of one phase of one lunation (degrees, not normalised).
struct TLunarPhaseElements {
    long double k = 0;      // lunations since the new moon of 2000 January 6
    long double JDE = 0;    // mean instant, Julian Ephemeris Day
    long double M = 0;      // sun's mean anomaly
    long double MPrime = 0; // moon's mean anomaly
    long double F = 0;      // moon's argument of latitude
    long double Omega = 0;  // longitude of the ascending node
    long double E = 0;      // eccentricity factor of the earth's orbit
};

// Elements of phase `phase` in the lunation whose count is the date's rounded
// lunation count.
TLunarPhaseElements LunarPhaseElements(TDateTime d, TLunarPhase phase);
// Instant of that phase.
TDateTime LunarPhaseNear(TLunarPhase phase, TDateTime d);
// Latest instant of the phase at or before `d`, earliest at or after `d`.
TDateTime PreviousLunarPhase(TLunarPhase phase, TDateTime d);
TDateTime FollowingLunarPhase(TLunarPhase phase, TDateTime d);
// Number of the lunation in progress; lunation 1 began in January 1923.
int LunationNumber(TDateTime d);

// Perigee (apogee false) or apogee whose count is the date's rounded count.
TDateTime PerigeeApogeeNear(bool apogee, TDateTime d);
// Earliest perigee or apogee at or after `d`.
TDateTime FollowingPerigee(TDateTime d);
TDateTime FollowingApogee(TDateTime d);

// Equinox or solstice of a year of -1000..3000, as a Julian Ephemeris Day;
// raises E_OutOfAlgorithRange for any other year, returns 0 for an event
// outside the four.
long double SeasonStartJDE(int year, TSeasonEvent event);
// The same as a Universal Time date-time value (0 before 1582-10-15).
TDateTime SeasonStart(int year, TSeasonEvent event);

}  // namespace velmar::moon
