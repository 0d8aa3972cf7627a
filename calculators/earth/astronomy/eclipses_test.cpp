#include "calculators/earth/astronomy/eclipses.h"

#include "calculators/earth/astronomy/lunar_events.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar::moon;

namespace {

constexpr double kEclipseSecond = 1.0 / 86400;
constexpr double kEclipseMinute = 1.0 / 1440;

double EclipseDynamical(TDateTime ut)
{
    return ut + static_cast<double>(DeltaTDays(ut));
}

TEST(EclipseClassification, SolarKinds)
{
    struct Case {
        long double gamma, u;
        TEclipseKind kind;
    };
    const Case cases[] = {
        {0, -0.0001L, ekTotal},        {0, 0.0046L, ekCircularTotal},
        {0, 0.0047L, ekCircular},      {0, 0.0048L, ekCircular},
        {0.9L, 0.0045L, ekCircular},   // 0.00464 sqrt(1 - 0.81) = 0.00202
        {-0.5L, -0.005L, ekTotal},     {0.998L, 0.002L, ekNoncentral},
        {1.0L, 0.002L, ekPartial},     {-1.3L, 0.003L, ekPartial},
        {1.55L, 0.0L, ekNone},         {1.5433L, 0.001L, ekPartial},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ClassifySolarEclipse({c.gamma, c.u}), c.kind)
            << static_cast<double>(c.gamma) << " " << static_cast<double>(c.u);
    }
}

TEST(EclipseClassification, LunarKindsByMagnitude)
{
    struct Case {
        long double gamma, u;
        TEclipseKind kind;
    };
    const Case cases[] = {
        {0.3L, 0.01L, ekTotal},       // umbral magnitude 1.29
        {-0.47L, 0.01L, ekPartial},   // 0.98: partial, not total
        {0.8L, 0.01L, ekPartial},     // 0.37
        {1.2L, 0.01L, ekHalfShadow},  // umbral -0.36, penumbral 0.67
        {1.7L, 0.01L, ekNone},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClassifyLunarEclipse({c.gamma, c.u}), c.kind) << static_cast<double>(c.gamma);
}

// Next eclipse as the lunar data window searches it: step a lunation at a
// time until a phase brings one.
TEclipseKind NextEclipse(TDateTime &d, bool solar)
{
    TDateTime g = d - 28;
    TEclipseKind kind = ekNone;
    for (int i = 0; i < 30 && kind == ekNone; ++i) {
        g += 28;
        kind = FollowingEclipse(g, solar);
    }
    d = g;
    return kind;
}

TEST(Eclipses, FollowingTheStartOf2026MatchThePublishedOnes)
{
    // Published instants of greatest eclipse (UT) and kinds.
    struct Case {
        bool solar;
        TEclipseKind kind;
        TDateTime instant;
    };
    const Case cases[] = {
        {true, ekCircular, EncodeDateTime(2026, 2, 17, 12, 12)},
        {true, ekTotal, EncodeDateTime(2026, 8, 12, 17, 46)},
        {true, ekCircular, EncodeDateTime(2027, 2, 6, 16, 0)},
        {true, ekTotal, EncodeDateTime(2027, 8, 2, 10, 7)},
        {false, ekTotal, EncodeDateTime(2026, 3, 3, 11, 33)},
        {false, ekPartial, EncodeDateTime(2026, 8, 28, 4, 13)},
        {false, ekHalfShadow, EncodeDateTime(2027, 2, 20, 23, 13)},
        {false, ekHalfShadow, EncodeDateTime(2027, 8, 17, 7, 14)},
    };
    TDateTime solarFrom = EncodeDateTime(2026, 1, 1);
    TDateTime lunarFrom = solarFrom;
    for (const Case &c : cases) {
        TDateTime &from = c.solar ? solarFrom : lunarFrom;
        TDateTime d = from;
        const TEclipseKind kind = NextEclipse(d, c.solar);
        EXPECT_EQ(kind, c.kind) << (c.solar ? "solar " : "lunar ") << c.instant;
        EXPECT_NEAR(d, c.instant, 3 * kEclipseMinute) << (c.solar ? "solar " : "lunar ") << c.instant;
        from = d + 28;
    }
}

TEST(Eclipses, BookMethodFiguresInDynamicalTime)
{
    TDateTime d = EncodeDateTime(2026, 2, 15);
    EXPECT_EQ(EclipseAtLunation(d, true), ekCircular);
    EXPECT_NEAR(EclipseDynamical(d), EncodeDateTime(2026, 2, 17, 12, 13, 56), 1.5 * kEclipseSecond);

    // 17:47:20 with the misprinted T^2 term of the moon's mean anomaly, which
    // moves this instant by three seconds.
    d = EncodeDateTime(2026, 8, 10);
    EXPECT_EQ(EclipseAtLunation(d, true), ekTotal);
    EXPECT_NEAR(EclipseDynamical(d), EncodeDateTime(2026, 8, 12, 17, 47, 20), 5 * kEclipseSecond);
}

TEST(Eclipses, FullMoonFarFromTheNodeGivesItsMeanInstant)
{
    // The lunation picked for 2026-03-01 is that of the full moon of
    // 2026-04-02, not of 2026-03-03; it is far from a node.
    TDateTime d = EncodeDateTime(2026, 3, 1);
    const TLunarPhaseElements el = LunarPhaseElements(d, lpFullMoon);
    ASSERT_GT(std::fabs(SinD(el.F)), 0.36L);
    EXPECT_EQ(EclipseAtLunation(d, false), ekNone);
    EXPECT_EQ(d, UniversalFromDynamical(el.JDE));
    EXPECT_NEAR(d, EncodeDateTime(2026, 4, 2, 2), 0.5);
}

TEST(Eclipses, FollowingEclipseStopsAtTheFirstPhaseItReaches)
{
    // From 2026-01-04 the lunar search passes over the full moon of
    // 2026-02-01 and reaches the total eclipse of 2026-03-03.
    TDateTime d = EncodeDateTime(2026, 1, 4);
    EXPECT_EQ(FollowingEclipse(d, false), ekTotal);
    EXPECT_NEAR(d, EncodeDateTime(2026, 3, 3, 11, 33), 3 * kEclipseMinute);

    // From 2026-02-18 the solar search reaches the new moon of 2026-03-19,
    // which brings no eclipse (01:07:19 TD by the book's method with the
    // misprinted term).
    d = EncodeDateTime(2026, 2, 18);
    EXPECT_EQ(FollowingEclipse(d, true), ekNone);
    EXPECT_NEAR(EclipseDynamical(d), EncodeDateTime(2026, 3, 19, 1, 7, 19), 5 * kEclipseSecond);
}

TEST(Eclipses, RepeatedSearchesVisitEveryLunation)
{
    for (bool solar : {true, false}) {
        TDateTime d = EncodeDateTime(2025, 1, 1);
        FollowingEclipse(d, solar);
        for (int i = 0; i < 26; ++i) {
            TDateTime next = d + 28;
            FollowingEclipse(next, solar);
            // A phase without an eclipse keeps its mean instant, which can lie
            // half a day from the true one; the neighbour is still the next
            // lunation, not the one after.
            EXPECT_GT(next - d, 28.4) << i;
            EXPECT_LT(next - d, 30.7) << i;
            d = next;
        }
    }
}

}  // namespace
