#include "calculators/earth/astronomy/astro_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmar::moon;

namespace {

constexpr long double kArcSecond = 1.0L / 3600.0L;

TEST(NormalizeDegrees, ReducesToZeroUpTo360)
{
    struct Case {
        long double in, out;
    };
    const Case cases[] = {
        {540, 180}, {-180, 180}, {720, 0},     {-0.5L, 359.5L}, {359.999L, 359.999L},
        {180, 180}, {900, 180},  {-720.25L, 359.75L}, {1e7L + 30, 310},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(NormalizeDegrees(c.in), c.out, 1e-9L) << "input " << static_cast<double>(c.in);
}

TEST(NormalizeDegrees, NeverReturns360OrNonNumbers)
{
    // A tiny negative angle plus 360 rounds to 360 in extended precision.
    const long double tiny = NormalizeDegrees(-1e-30L);
    EXPECT_GE(tiny, 0);
    EXPECT_LT(tiny, 360);
    EXPECT_FALSE(std::signbit(NormalizeDegrees(-0.0L)));
    EXPECT_EQ(NormalizeDegrees(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(NormalizeDegrees(std::numeric_limits<long double>::infinity()), 0);
}

TEST(DegreeTrigonometry, WorksInDegreesOnNormalisedAngles)
{
    EXPECT_NEAR(SinD(30), 0.5L, 1e-15L);
    EXPECT_NEAR(SinD(-330), 0.5L, 1e-15L);
    EXPECT_NEAR(CosD(420), 0.5L, 1e-15L);
    EXPECT_NEAR(TanD(225), 1.0L, 1e-15L);
    EXPECT_NEAR(ArcSinD(0.5L), 30, 1e-13L);
    EXPECT_NEAR(ArcCosD(-0.5L), 120, 1e-13L);
    EXPECT_NEAR(ArcTanD(-1), -45, 1e-13L);
    EXPECT_NEAR(ArcTan2D(1, -1), 135, 1e-13L);
    EXPECT_NEAR(ArcTan2D(-1, -1), -135, 1e-13L);
    // A sine carried a hair past 1 by rounding still gives an angle.
    EXPECT_NEAR(ArcSinD(1 + 1e-15L), 90, 1e-9L);
    EXPECT_NEAR(ArcCosD(-1 - 1e-15L), 180, 1e-9L);
}

// Sine and cosine in every quarter turn, on both sides of each quarter and at
// the eighths between, given as whole turns away too (values from bc -l).
TEST(DegreeTrigonometry, EveryQuarterTurnHasItsSignsAndValues)
{
    struct Case {
        long double degrees, sine, cosine;
    };
    const Case cases[] = {
        {10, 0.17364817766693034885L, 0.98480775301220805937L},
        {100, 0.98480775301220805937L, -0.17364817766693034885L},
        {190, -0.17364817766693034885L, -0.98480775301220805937L},
        {280, -0.98480775301220805937L, 0.17364817766693034885L},
        {310, -0.76604444311897803520L, 0.64278760968653932632L},
        {89, 0.99984769515639123916L, 0.01745240643728351282L},
        {91, 0.99984769515639123916L, -0.01745240643728351282L},
        {179, 0.01745240643728351282L, -0.99984769515639123916L},
        {181, -0.01745240643728351282L, -0.99984769515639123916L},
        {269, -0.99984769515639123916L, -0.01745240643728351282L},
        {271, -0.99984769515639123916L, 0.01745240643728351282L},
        {359, -0.01745240643728351282L, 0.99984769515639123916L},
        {45, 0.70710678118654752440L, 0.70710678118654752440L},
        {135, 0.70710678118654752440L, -0.70710678118654752440L},
        {225, -0.70710678118654752440L, -0.70710678118654752440L},
        {315, -0.70710678118654752440L, 0.70710678118654752440L},
    };
    for (const Case &c : cases) {
        for (const long double turns : {0.0L, -1.0L, 3.0L, 2777.0L}) {
            const long double degrees = c.degrees + 360 * turns;
            EXPECT_NEAR(SinD(degrees), c.sine, 2e-18L) << double(degrees);
            EXPECT_NEAR(CosD(degrees), c.cosine, 2e-18L) << double(degrees);
        }
    }
    // The quarters themselves, without a negative zero.
    EXPECT_EQ(SinD(0), 0);
    EXPECT_EQ(CosD(90), 0);
    EXPECT_FALSE(std::signbit(SinD(180)));
    EXPECT_FALSE(std::signbit(CosD(270)));
    EXPECT_EQ(SinD(270), -1);
    EXPECT_EQ(CosD(180), -1);
}

TEST(DateTimeValues, EncodeAndDecodeAreInverse)
{
    EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDateTime(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 18), -0.25);  // linear before 1899 too

    struct Case {
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {{2024, 2, 29, 23, 59, 59}, {1800, 3, 1, 6, 0, 0},
                          {1582, 10, 15, 0, 0, 0},   {2999, 12, 31, 12, 30, 15}};
    for (const Case &c : cases) {
        const CalendarMoment m = DecodeDateTime(EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(m.year, c.y);
        EXPECT_EQ(m.month, c.mo);
        EXPECT_EQ(m.day, c.d);
        EXPECT_EQ(m.hour, c.h);
        EXPECT_EQ(m.minute, c.mi);
        EXPECT_EQ(m.second, c.s);
    }
}

TEST(JulianDay, MatchesTheBookForGregorianDates)
{
    struct Case {
        TDateTime d;
        long double jd;
    };
    const Case cases[] = {
        {EncodeDateTime(1957, 10, 4, 19, 26, 24), 2436116.31L},  // 1957 Oct 4.81
        {EncodeDateTime(2000, 1, 1, 12), 2451545.0L},
        {EncodeDateTime(1999, 1, 1), 2451179.5L},
        {EncodeDateTime(1987, 1, 27), 2446822.5L},
        {EncodeDateTime(1988, 6, 19, 12), 2447332.0L},
        {EncodeDateTime(1600, 1, 1), 2305447.5L},
        {EncodeDateTime(1582, 10, 15), 2299160.5L},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(DateTimeToJulianDay(c.d), c.jd, 1e-6L);
        EXPECT_NEAR(JulianDayToDateTime(c.jd), c.d, 1e-6);
    }
}

TEST(JulianDay, GivesNoJulianDayForTheJulianCalendar)
{
    EXPECT_EQ(DateTimeToJulianDay(EncodeDateTime(1582, 10, 14)), 0);
    EXPECT_EQ(DateTimeToJulianDay(EncodeDateTime(333, 1, 27, 12)), 0);
    // Between the two days: a Julian day that maps back to the value 0.
    const long double jd = DateTimeToJulianDay(EncodeDateTime(1582, 10, 14, 12));
    EXPECT_NEAR(jd, 2299160.0L, 1e-9L);
    EXPECT_EQ(JulianDayToDateTime(jd), 0.0);
    EXPECT_EQ(JulianDayToDateTime(1842713.0L), 0.0);  // 333 January 27.5 (Julian)
    EXPECT_EQ(DateTimeToJulianDay(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SiderealTime, MatchesTheBookExamples)
{
    EXPECT_NEAR(GreenwichSiderealDegrees(EncodeDateTime(2000, 1, 1, 12)), 280.46061837L, 1e-8L);
    // 1987 April 10, 0h UT: 13h10m46.3668s.
    EXPECT_NEAR(GreenwichSiderealDegrees(EncodeDateTime(1987, 4, 10)),
                (13 + 10 / 60.0L + 46.3668L / 3600) * 15, 2e-6L);
    // 1987 April 10, 19h21m00s UT: 8h34m57.0896s.
    EXPECT_NEAR(GreenwichSiderealDegrees(EncodeDateTime(1987, 4, 10, 19, 21)),
                (8 + 34 / 60.0L + 57.0896L / 3600) * 15, 2e-6L);
}

TEST(Nutation, MatchesTheBookExample)
{
    // 1987 April 10, 0h TD: nutation -3.788" in longitude, +9.443" in
    // obliquity; true obliquity 23 26'36.850". The table keeps the 31 largest
    // terms, which leaves a few thousandths of an arc second.
    const NutationValues n = NutationAt(2446895.5L);
    EXPECT_NEAR(n.longitude / kArcSecond, -3.788L, 0.005L);
    EXPECT_NEAR(n.obliquity / kArcSecond, 9.443L, 0.005L);
    EXPECT_NEAR(n.meanObliquity, 23 + 26 / 60.0L + 27.407L / 3600, 1e-6L);
    EXPECT_NEAR(n.trueObliquity, 23 + 26 / 60.0L + 36.850L / 3600, 3e-6L);
}

TEST(Nutation, EquinoxPointStaysNearZero)
{
    TSkyPosition p;
    ApplyNutation(p, EncodeDateTime(2024, 5, 1));
    EXPECT_NEAR(p.Declination, 0, 0.01L);
    // The right ascension is not normalised: a longitude just below 360
    // gives a small negative value.
    EXPECT_NEAR(p.RightAscension, 0, 0.01L);
    EXPECT_LT(std::fabs(p.EclipticLongitude - 360 * (p.EclipticLongitude > 180)), 0.01L);
}

TEST(DeltaT, FollowsTheObservedValues)
{
    // Observed TD - UT (seconds) at the start of these years. The polynomial
    // for 2005-2050 was fitted before 2006 and runs a few seconds ahead now.
    struct Case {
        long double year, seconds, tolerance;
    };
    const Case cases[] = {{1700, 9.0L, 1},     {1800, 13.7L, 1},   {1900, -2.7L, 1},
                          {1950, 29.15L, 1},   {1980, 50.54L, 1},  {2000, 63.83L, 1},
                          {2010, 66.07L, 1},   {2020, 69.36L, 3}};
    for (const Case &c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << static_cast<double>(c.year);
}

TEST(DeltaT, ConvertsBetweenTheTimeScales)
{
    const TDateTime d = EncodeDateTime(2024, 6, 1, 12);
    const long double jde = JulianEphemerisDay(d);
    EXPECT_NEAR((jde - DateTimeToJulianDay(d)) * 86400, DeltaTSeconds(2024.41L), 0.1L);
    EXPECT_NEAR(UniversalFromDynamical(jde), d, 1e-8);
    EXPECT_EQ(JulianEphemerisDay(EncodeDateTime(1500, 1, 1)), 0);
    EXPECT_EQ(UniversalFromDynamical(2000000.0L), 0.0);
    // Far outside the fitted centuries the value stays finite.
    EXPECT_TRUE(std::isfinite(DeltaTSeconds(-20000)));
    EXPECT_TRUE(std::isfinite(DeltaTSeconds(9999)));
}

}  // namespace
