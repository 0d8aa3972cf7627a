// Rise, transit and set of the sun and the moon on a given day at a given
// place. Places: latitude north positive, longitude west positive (degrees).
#pragma once

#include "calculators/earth/astronomy/astro_time.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace velmar::moon {

enum TRiseSetEvent : std::uint8_t {
    rsRise = 0,
    rsSet = 1,
    rsTransit = 2,
};

enum class Body : std::uint8_t { Sun, Moon };

// Raised for a day on which the body stays above or below the horizon.
class E_NoRiseSet : public std::runtime_error {
public:
    E_NoRiseSet() : std::runtime_error("No rises or sets calculable") {}
};

// Three-point interpolation at factor n (-1..1 around the middle value);
// jumps of more than 100 between neighbours are taken as a wrap of 360.
long double InterpolateThree(long double y1, long double y2, long double y3, long double n);

// Universal date-time value of the event on the (universal) day of `d`. The
// result can fall shortly before or after that day. Raises E_NoRiseSet.
TDateTime RiseTransitSet(Body body, TRiseSetEvent event, TDateTime d,
                         long double latitude, long double longitude);

TDateTime SunRiseTime(TDateTime d, long double latitude, long double longitude);
TDateTime SunSetTime(TDateTime d, long double latitude, long double longitude);
TDateTime SunTransitTime(TDateTime d, long double latitude, long double longitude);
TDateTime MoonRiseTime(TDateTime d, long double latitude, long double longitude);
TDateTime MoonSetTime(TDateTime d, long double latitude, long double longitude);
TDateTime MoonTransitTime(TDateTime d, long double latitude, long double longitude);

// The first rise, transit (upper culmination) and set at or after `after`,
// however many of them fall in one universal day: at high latitudes the moon
// can set twice in a day, or stay up or down for several days. An event that
// does not come within `maxDays` days is left empty.
struct FollowingEvents {
    std::optional<TDateTime> rise;
    std::optional<TDateTime> transit;
    std::optional<TDateTime> set;
};
FollowingEvents FollowingRiseTransitSet(Body body, TDateTime after, long double latitude,
                                        long double longitude, int maxDays);

}  // namespace velmar::moon
