#include "calculators/earth/astronomy/sun_moon_position.h"

#include <gtest/gtest.h>

using namespace velmar::moon;

namespace {

// Universal date-time value of an instant given in dynamical time, as the
// book's examples are.
TDateTime FromDynamical(int y, int mo, int d, int h = 0, int mi = 0, double s = 0)
{
    const TDateTime td = EncodeDateTime(y, mo, d, h, mi, s);
    return td - static_cast<double>(DeltaTDays(td));
}

TEST(MoonPosition, MatchesTheBookExample)
{
    // 1992 April 12, 0h TD.
    TSkyPosition p;
    MoonPosition(p, FromDynamical(1992, 4, 12));
    EXPECT_NEAR(p.EclipticLongitude, 133.167265L, 1e-4L);  // apparent
    EXPECT_NEAR(p.EclipticLatitude, -3.229126L, 1e-4L);
    EXPECT_NEAR(p.Distance, 368409.7L, 1.0L);
    EXPECT_NEAR(p.RightAscension, 134.688470L, 1e-4L);
    EXPECT_NEAR(p.Declination, 13.768368L, 1e-4L);
    // Geometric longitude: the apparent one less the nutation.
    const NutationValues n = NutationAt(2448724.5L);
    EXPECT_NEAR(p.EclipticLongitude - n.longitude, 133.162655L, 1e-4L);
    EXPECT_EQ(p.HorizontalParallax, 0);
}

TEST(SunPosition, MatchesTheBookExample)
{
    // 1992 October 13, 0h TD. The low-accuracy method gives 199.90895 with its
    // approximate aberration and nutation; here aberration and the full
    // nutation are each applied once. The full planetary theory gives
    // 199 54'21.818" (199.906061).
    TSkyPosition p;
    SunPosition(p, FromDynamical(1992, 10, 13));
    EXPECT_NEAR(p.EclipticLongitude, 199.90895L, 0.001L);
    EXPECT_NEAR(p.EclipticLongitude, 199.906061L, 0.004L);
    EXPECT_EQ(p.EclipticLatitude, 0);
    EXPECT_NEAR(p.Distance / kAstronomicalUnitKm, 0.99766L, 0.00001L);
    EXPECT_NEAR(p.Distance, 149248102.0L, 500.0L);
    // 13h13m31.4s, not normalised: -161.62.
    EXPECT_NEAR(p.RightAscension, 198.38083L - 360, 0.001L);
    EXPECT_NEAR(p.Declination, -7.78507L, 0.001L);
}

TEST(SunAndMoon, DistancesAndDiametersStayInTheirRanges)
{
    for (int day = 0; day < 366; day += 3) {
        const TDateTime d = EncodeDateTime(2024, 1, 1) + day;
        const long double au = SunDistanceAU(d);
        EXPECT_GT(au, 0.983L);
        EXPECT_LT(au, 1.017L);
        const long double km = MoonDistanceKm(d);
        EXPECT_GT(km, 356000);
        EXPECT_LT(km, 407000);
        EXPECT_NEAR(SunApparentDiameter(d), 2 * 959.63L / au, 1e-9L);
        EXPECT_GT(MoonApparentDiameter(d), 1760);  // about 29.3' to 33.5'
        EXPECT_LT(MoonApparentDiameter(d), 2015);
    }
}

TEST(MoonPhase, MatchesTheBookExample)
{
    // 1992 April 12, 0h TD: phase angle 69.0756, illuminated fraction 0.6786.
    const TDateTime d = FromDynamical(1992, 4, 12);
    EXPECT_NEAR(MoonPhaseAngle(d), 69.0756L, 0.005L);
    EXPECT_NEAR(MoonIlluminatedFraction(d), 0.6786L, 0.0002L);
}

TEST(MoonPhase, FollowsThePrincipalPhases)
{
    // Published instants of the phases of January 2024 (UT).
    struct Case {
        TDateTime d;
        long double angleLow, angleHigh, fractionLow, fractionHigh;
    };
    const Case cases[] = {
        // The moon passes about 5 degrees from the sun and from the earth's
        // shadow this month, so new and full moon are 5 degrees from 180 and 0.
        {EncodeDateTime(2024, 1, 11, 11, 57), 170, 180, 0, 0.004L},   // new
        {EncodeDateTime(2024, 1, 18, 3, 53), 85, 95, 0.45L, 0.55L},   // first quarter
        {EncodeDateTime(2024, 1, 25, 17, 54), -6, 6, 0.996L, 1},      // full
        {EncodeDateTime(2024, 2, 2, 23, 18), -95, -85, 0.45L, 0.55L}, // last quarter
        {EncodeDateTime(2024, 1, 14), 100, 175, 0.01L, 0.45L},        // waxing crescent
        {EncodeDateTime(2024, 1, 29), -85, -3, 0.55L, 0.998L},        // waning gibbous
    };
    for (const Case &c : cases) {
        long double angle = MoonPhaseAngle(c.d);
        if (c.angleLow >= 170 && angle < 0)
            angle = -angle;  // at new moon either sign
        EXPECT_GE(angle, c.angleLow) << c.d;
        EXPECT_LE(angle, c.angleHigh) << c.d;
        const long double fraction = MoonIlluminatedFraction(c.d);
        EXPECT_GE(fraction, c.fractionLow) << c.d;
        EXPECT_LE(fraction, c.fractionHigh) << c.d;
    }
}

TEST(ToTopocentric, MatchesTheBookExample)
{
    // Mars, 2003 August 28 3h17m UT, seen from Palomar (33 21'22" N,
    // 116 51'47" W, 1706 m): 22h38m07.25s -15 46'15.9" becomes 22h38m08.54s
    // -15 46'30.0", parallax 23.592".
    TSkyPosition p;
    p.RightAscension = 339.530208L;
    p.Declination = -15.771083L;
    p.Distance = 0.37276L * kAstronomicalUnitKm;
    ToTopocentric(p, EncodeDateTime(2003, 8, 28, 3, 17), 33 + 21 / 60.0L + 22 / 3600.0L,
                  116 + 51 / 60.0L + 47 / 3600.0L, 1706);
    EXPECT_NEAR(p.RightAscension, (22 + 38 / 60.0L + 8.54L / 3600) * 15, 0.0003L);
    EXPECT_NEAR(p.Declination, -(15 + 46 / 60.0L + 30.0L / 3600), 0.0003L);
    EXPECT_NEAR(p.HorizontalParallax * 3600, 23.592L, 0.002L);
}

TEST(ToTopocentric, MovesTheMoonByItsParallaxNearTheHorizon)
{
    // Observer on the equator at sea level, moon on the celestial equator at
    // the western horizon (hour angle 90): the whole parallax goes into the
    // right ascension, none into the declination.
    const TDateTime d = EncodeDateTime(2024, 3, 1);
    TSkyPosition p;
    p.Distance = 384400;
    p.Declination = 0;
    p.RightAscension = GreenwichSiderealDegrees(d) - 90;  // longitude 0
    const long double alpha = p.RightAscension;
    ToTopocentric(p, d, 0, 0, 0);
    EXPECT_NEAR(p.HorizontalParallax, ArcSinD(6378.14L / 384400), 5e-5L);
    EXPECT_NEAR(p.RightAscension - alpha, -ArcTanD(SinD(p.HorizontalParallax)), 1e-9L);
    EXPECT_NEAR(p.Declination, 0, 1e-9L);
}

}  // namespace
