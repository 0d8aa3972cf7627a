#include "calculators/earth/astronomy/rise_set.h"

#include "calculators/earth/astronomy/sun_moon_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmar::moon;

namespace {

constexpr double kRiseSecond = 1.0 / 86400;
constexpr double kRiseMinute = 1.0 / 1440;

TEST(InterpolateThree, MatchesTheBookAndWrapsRightAscension)
{
    // Book example: 0.884226, 0.877366, 0.870531 at n = 0.18125.
    EXPECT_NEAR(InterpolateThree(0.884226L, 0.877366L, 0.870531L, 0.18125L), 0.876125L, 1e-6L);
    EXPECT_EQ(InterpolateThree(1, 2, 3, 0), 2);
    // 179 -> -179 -> -177 is a steady step of +2 across the wrap.
    EXPECT_NEAR(InterpolateThree(179, -179, -177, 0.5L), -178, 1e-12L);
    EXPECT_NEAR(InterpolateThree(177, 179, -179, 0.5L), 180, 1e-12L);
    EXPECT_NEAR(InterpolateThree(-179, 179, 177, -0.5L), 180, 1e-12L);
}

struct EventCase {
    const char *name;
    TDateTime (*routine)(TDateTime, long double, long double);
    TDateTime day;
    long double latitude, longitude;
    TDateTime expected;
    double tolerance;
};

void CheckEvents(const EventCase *begin, const EventCase *end)
{
    for (const EventCase *c = begin; c != end; ++c) {
        EXPECT_NEAR(c->routine(c->day, c->latitude, c->longitude), c->expected, c->tolerance)
            << c->name;
    }
}

TEST(RiseTransitSet, SunMatchesAnIndependentComputation)
{
    // Expected instants: the moments the sun's centre is 50' below the
    // horizon (or on the meridian), found by scanning its altitude from the
    // full planetary theory.
    const long double nyLat = 40.7128L, nyLon = 74.0060L;
    const EventCase cases[] = {
        {"rise NY", SunRiseTime, EncodeDateTime(2024, 6, 21), nyLat, nyLon,
         EncodeDateTime(2024, 6, 21, 9, 25, 7), 5 * kRiseSecond},
        {"transit NY", SunTransitTime, EncodeDateTime(2024, 6, 21), nyLat, nyLon,
         EncodeDateTime(2024, 6, 21, 16, 57, 59), 5 * kRiseSecond},
        {"set NY", SunSetTime, EncodeDateTime(2024, 6, 22), nyLat, nyLon,
         EncodeDateTime(2024, 6, 22, 0, 30, 51), 5 * kRiseSecond},
        // The time of day of the argument does not matter.
        {"rise NY at noon", SunRiseTime, EncodeDateTime(2024, 6, 21, 12), nyLat, nyLon,
         EncodeDateTime(2024, 6, 21, 9, 25, 7), 5 * kRiseSecond},
        // The set on the universal day 2024-06-21 is that of the evening before.
        {"set NY day before", SunSetTime, EncodeDateTime(2024, 6, 21), nyLat, nyLon,
         EncodeDateTime(2024, 6, 21, 0, 30, 39), 5 * kRiseSecond},
        // 40.7 N 74.0 W on 2000-03-20 (the figures 10:58:46, 17:03:16 and
        // 23:08:28 of the low-accuracy method with double aberration and
        // nutation move by two or three seconds).
        {"rise 2000", SunRiseTime, EncodeDateTime(2000, 3, 20), 40.7L, 74.0L,
         EncodeDateTime(2000, 3, 20, 10, 58, 47), 3 * kRiseSecond},
        {"transit 2000", SunTransitTime, EncodeDateTime(2000, 3, 20), 40.7L, 74.0L,
         EncodeDateTime(2000, 3, 20, 17, 3, 18), 3 * kRiseSecond},
        {"set 2000", SunSetTime, EncodeDateTime(2000, 3, 20), 40.7L, 74.0L,
         EncodeDateTime(2000, 3, 20, 23, 8, 30), 3 * kRiseSecond},
        // Southern hemisphere, east longitude (Sydney, 2024-12-21).
        {"rise Sydney", SunRiseTime, EncodeDateTime(2024, 12, 20), -33.8688L, -151.2093L,
         EncodeDateTime(2024, 12, 20, 18, 40, 51), 5 * kRiseSecond},
    };
    CheckEvents(std::begin(cases), std::end(cases));
}

TEST(RiseTransitSet, SunTransitFollowsTheLongitude)
{
    const TDateTime equinox = EncodeDateTime(2024, 3, 20);
    const TDateTime greenwich = SunTransitTime(equinox, 0, 0);
    // Noon at Greenwich, late by the equation of time (about 7.5 minutes).
    EXPECT_NEAR(greenwich, equinox + 0.5, 10 * kRiseMinute);
    EXPECT_NEAR(SunTransitTime(equinox, 0, 90) - greenwich, 0.25, 0.5 * kRiseMinute);
}

TEST(RiseTransitSet, MoonMatchesAnIndependentComputation)
{
    // New York, June 2024; expected instants from scanning the moon's
    // altitude (a full lunar theory) against 0.7275 parallax - 34'.
    const long double lat = 40.7128L, lon = 74.0060L;
    const EventCase cases[] = {
        {"transit", MoonTransitTime, EncodeDateTime(2024, 6, 21), lat, lon,
         EncodeDateTime(2024, 6, 21, 4, 8, 43), 30 * kRiseSecond},
        {"set", MoonSetTime, EncodeDateTime(2024, 6, 21), lat, lon,
         EncodeDateTime(2024, 6, 21, 8, 29, 41), 30 * kRiseSecond},
        // No rise falls on the universal day of 2024-06-21: the routine
        // finds the one early on the next day.
        {"rise after the day", MoonRiseTime, EncodeDateTime(2024, 6, 21), lat, lon,
         EncodeDateTime(2024, 6, 22, 0, 49, 5), 30 * kRiseSecond},
        {"rise", MoonRiseTime, EncodeDateTime(2024, 6, 22), lat, lon,
         EncodeDateTime(2024, 6, 22, 0, 49, 5), 30 * kRiseSecond},
        {"rise before the day", MoonRiseTime, EncodeDateTime(2024, 6, 20), lat, lon,
         EncodeDateTime(2024, 6, 20, 23, 44, 57), 30 * kRiseSecond},
    };
    CheckEvents(std::begin(cases), std::end(cases));
}

void ExpectNoRiseSet(Body body, TDateTime d, long double latitude, long double longitude)
{
    for (TRiseSetEvent e : {rsRise, rsSet, rsTransit}) {
        try {
            RiseTransitSet(body, e, d, latitude, longitude);
            ADD_FAILURE() << "no exception for event " << int(e) << " at latitude "
                          << static_cast<double>(latitude);
        } catch (const E_NoRiseSet &ex) {
            EXPECT_STREQ(ex.what(), "No rises or sets calculable");
        }
    }
}

TEST(RiseTransitSet, PolarDaysRaiseNoRiseSet)
{
    ExpectNoRiseSet(Body::Sun, EncodeDateTime(2024, 6, 21), 75, 0);    // midnight sun
    ExpectNoRiseSet(Body::Sun, EncodeDateTime(2024, 6, 21), -75, 0);   // polar night
    ExpectNoRiseSet(Body::Sun, EncodeDateTime(2024, 12, 21), 70, -20);
    ExpectNoRiseSet(Body::Sun, EncodeDateTime(2024, 3, 1), 90, 0);     // the pole itself
    ExpectNoRiseSet(Body::Sun, std::numeric_limits<double>::quiet_NaN(), 40, 0);

    // At 80 N the moon stays up while its declination is high and stays down
    // while it is low (2025-01-13 and 2025-01-25).
    TSkyPosition p;
    MoonPosition(p, EncodeDateTime(2025, 1, 13));
    ASSERT_GT(p.Declination, 20);
    ExpectNoRiseSet(Body::Moon, EncodeDateTime(2025, 1, 13), 80, 0);
    MoonPosition(p, EncodeDateTime(2025, 1, 25));
    ASSERT_LT(p.Declination, -20);
    ExpectNoRiseSet(Body::Moon, EncodeDateTime(2025, 1, 25), 80, 0);

    // The same places have rises and sets when the sun is not circumpolar.
    EXPECT_NO_THROW(SunRiseTime(EncodeDateTime(2024, 3, 20), 75, 0));
}

TEST(RiseTransitSet, MoonGrazingTheHorizonAtHighLatitude)
{
    // Reykjavik, July 2026: the moon, near its greatest declination, only dips
    // under the horizon for about 40 minutes after midnight UT on the 14th.
    // With the declination of 0h the day looks circumpolar; the events are
    // there all the same. Expected instants from an independent ephemeris
    // (set about 00:58, rise about 01:40 UT).
    const long double lat = 64.15L, lon = 21.94L;
    const EventCase cases[] = {
        {"grazing set", MoonSetTime, EncodeDateTime(2026, 7, 14), lat, lon,
         EncodeDateTime(2026, 7, 14, 0, 58, 0), 2 * kRiseMinute},
        {"grazing rise", MoonRiseTime, EncodeDateTime(2026, 7, 14), lat, lon,
         EncodeDateTime(2026, 7, 14, 1, 40, 0), 2 * kRiseMinute},
    };
    CheckEvents(std::begin(cases), std::end(cases));
    // The moon crosses the meridian that day too, so the transit is found.
    const TDateTime transit = MoonTransitTime(EncodeDateTime(2026, 7, 14), lat, lon);
    EXPECT_GT(transit, EncodeDateTime(2026, 7, 14, 12, 0, 0));
    EXPECT_LT(transit, EncodeDateTime(2026, 7, 14, 15, 0, 0));

    // The day before it stays up all day (lowest about 2 degrees): no events.
    ExpectNoRiseSet(Body::Moon, EncodeDateTime(2026, 7, 13), lat, lon);
}

TEST(RiseTransitSet, UnknownEventGivesZero)
{
    EXPECT_EQ(RiseTransitSet(Body::Sun, static_cast<TRiseSetEvent>(9),
                             EncodeDateTime(2024, 6, 21), 40, 74),
              0.0);
}

TEST(RiseTransitSet, RiseTransitSetComeInOrderThroughTheYear)
{
    // A mid-latitude place: every day the sun rises, transits and sets in
    // that order, about a day apart from the day before.
    TDateTime lastRise = 0;
    for (int day = 0; day < 366; day += 5) {
        const TDateTime d = EncodeDateTime(2024, 1, 1) + day;
        const TDateTime rise = SunRiseTime(d, 48.85L, -2.35L);
        const TDateTime transit = SunTransitTime(d, 48.85L, -2.35L);
        const TDateTime set = SunSetTime(d, 48.85L, -2.35L);
        EXPECT_LT(rise, transit);
        EXPECT_LT(transit, set);
        EXPECT_GE(rise, d);
        EXPECT_LT(set, d + 1);
        if (lastRise != 0) {
            EXPECT_NEAR(rise - lastRise, 5, 0.02);
        }
        lastRise = rise;
    }
}

}  // namespace
