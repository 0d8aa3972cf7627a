/*
 * Checks the searches for phases, lunations, seasons and perigees in two ways: against fixed
 * instants taken from outside sources, and against rules of order that must hold from any starting
 * date. Results come back in Universal Time, so figures published in that scale are compared
 * directly, while the book's figures are in dynamical time and the result goes through Dynamical
 * first. Date-times are day counts, which is why differences and tolerances are written as
 * fractions of a day.
 */
#include "calculators/earth/astronomy/lunar_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velmar::moon;

namespace {

// One minute is 1/1440 = 0.00069 day, the unit in which every date-time difference below is
// measured.
constexpr double kMinute = 1.0 / 1440;
constexpr double kSecond = 1.0 / 86400;

// The instant in dynamical time of a universal result, to compare with the
// book's dynamical-time figures.
double Dynamical(TDateTime ut)
{
    // Delta T is looked up at the universal instant itself. Around 2000 it is about 64 seconds,
    // far more than the 1.5 second tolerance of the book tests, so they would fail without this
    // step.
    return ut + static_cast<double>(DeltaTDays(ut));
}

TEST(LunarPhases, Year2024MatchesThePublishedTimes)
{
    // Published instants (UT, to the minute) of the phases of 2024.
    struct Case {
        TLunarPhase phase;
        int month, day, hour, minute;
    };
    const Case cases[] = {
        {lpNewMoon, 1, 11, 11, 57},      {lpNewMoon, 2, 9, 22, 59},
        {lpNewMoon, 3, 10, 9, 0},        {lpNewMoon, 4, 8, 18, 21},
        {lpNewMoon, 5, 8, 3, 22},        {lpNewMoon, 6, 6, 12, 38},
        {lpNewMoon, 7, 5, 22, 57},       {lpNewMoon, 8, 4, 11, 13},
        {lpNewMoon, 9, 3, 1, 55},        {lpNewMoon, 10, 2, 18, 49},
        {lpNewMoon, 11, 1, 12, 47},      {lpNewMoon, 12, 1, 6, 21},
        {lpFullMoon, 1, 25, 17, 54},     {lpFullMoon, 2, 24, 12, 30},
        {lpFullMoon, 3, 25, 7, 0},       {lpFullMoon, 4, 23, 23, 49},
        {lpFullMoon, 5, 23, 13, 53},     {lpFullMoon, 6, 22, 1, 8},
        {lpFullMoon, 7, 21, 10, 17},     {lpFullMoon, 8, 19, 18, 26},
        {lpFullMoon, 9, 18, 2, 34},      {lpFullMoon, 10, 17, 11, 26},
        {lpFullMoon, 11, 15, 21, 28},    {lpFullMoon, 12, 15, 9, 2},
        {lpFirstQuarter, 1, 18, 3, 53},  {lpFirstQuarter, 4, 15, 19, 13},
        {lpFirstQuarter, 7, 13, 22, 49}, {lpFirstQuarter, 10, 10, 18, 55},
        {lpLastQuarter, 1, 4, 3, 30},    {lpLastQuarter, 5, 30, 17, 13},
        {lpLastQuarter, 8, 26, 9, 26},   {lpLastQuarter, 12, 22, 22, 18},
    };
    for (const Case &c : cases) {
        // The same phase returns after about 29.5 days. A start 7 days early therefore lies some
        // 22 days after the previous one, and the first hit has to be the published instant.
        const TDateTime published = EncodeDateTime(2024, c.month, c.day, c.hour, c.minute);
        // Search from a week before, as the lunar data window does.
        const TDateTime found = FollowingLunarPhase(c.phase, published - 7);
        // The phase is cast to int so that a failure message shows its number; an enum based on
        // std::uint8_t can stream as a character.
        EXPECT_NEAR(found, published, kMinute) << int(c.phase) << " " << c.month << "-" << c.day;
    }
}

TEST(LunarPhases, BookExamplesInDynamicalTime)
{
    // January 5 is less than two days, about 0.06 of a lunation, before the new moon that has
    // count 0, so its rounded count selects that lunation.
    EXPECT_NEAR(Dynamical(LunarPhaseNear(lpNewMoon, EncodeDateTime(2000, 1, 5))),
                EncodeDateTime(2000, 1, 6, 18, 14, 45), 1.5 * kSecond);
    EXPECT_NEAR(Dynamical(FollowingLunarPhase(lpFullMoon, EncodeDateTime(2000, 1, 10))),
                EncodeDateTime(2000, 1, 21, 4, 41, 27), 1.5 * kSecond);
}

TEST(LunarPhases, SearchesBracketTheDateWithoutSkippingAPhase)
{
    const TLunarPhase phases[] = {lpNewMoon, lpFirstQuarter, lpFullMoon, lpLastQuarter};
    for (TLunarPhase p : phases) {
        // 200 dates two days apart span more than 13 lunations, so each phase is approached from
        // starting points spread over its whole cycle.
        for (int day = 0; day < 400; day += 2) {
            const TDateTime d = EncodeDateTime(2023, 12, 1, 7) + day;
            const TDateTime before = PreviousLunarPhase(p, d);
            const TDateTime after = FollowingLunarPhase(p, d);
            // Both bounds are inclusive. If d were itself a phase instant, both searches would
            // return it and the difference below would be 0, which still passes.
            EXPECT_LE(before, d);
            EXPECT_GE(after, d);
            // One lunation apart (29.18 to 29.93 days), never two.
            EXPECT_LT(after - before, 29.95);
        }
    }
}

TEST(LunarPhases, APhaseInstantIsItsOwnPreviousAndFollowing)
{
    const TDateTime full = FollowingLunarPhase(lpFullMoon, EncodeDateTime(2024, 3, 1));
    // The comparison is exact on purpose: a result fed back as the start must be reproduced to the
    // last bit. A search that excluded its own start, or was off by a rounding, would answer with
    // the neighbour a whole lunation away.
    EXPECT_EQ(PreviousLunarPhase(lpFullMoon, full), full);
    EXPECT_EQ(FollowingLunarPhase(lpFullMoon, full), full);
}

TEST(LunarPhases, SearchesEndForDatesWithoutJulianDays)
{
    // Phases before 1582-10-15 have no date-time value; the search must still
    // end, with some value and no hang.
    const TDateTime r = PreviousLunarPhase(lpNewMoon, EncodeDateTime(1582, 10, 20));
    // Any finite value passes, since the point is that the call returned at all.
    EXPECT_TRUE(std::isfinite(r));
}

TEST(LunationNumber, CountsFromJanuary1923)
{
    // Lunation 1 began with the new moon of 1923-01-17; lunation 1250 with
    // that of 2024-01-11 11:57 UT.
    EXPECT_EQ(LunationNumber(EncodeDateTime(1923, 1, 20)), 1);
    // The new moon falls at 11:57, so 12:00 is three minutes into the new lunation and 11:00 still
    // belongs to the old one. The number changes at the instant, not at midnight.
    EXPECT_EQ(LunationNumber(EncodeDateTime(2024, 1, 11, 12)), 1250);
    EXPECT_EQ(LunationNumber(EncodeDateTime(2024, 1, 11, 11)), 1249);
    // The February new moon comes at 22:59 that evening, so at noon lunation 1250 is still
    // running.
    EXPECT_EQ(LunationNumber(EncodeDateTime(2024, 2, 9, 12)), 1250);
}

TEST(Seasons, Year2024MatchesTheFullTheory)
{
    // Instants from the full planetary theory (UT); the 24-term method is
    // good to about a minute.
    struct Case {
        TSeasonEvent event;
        TDateTime expected;
    };
    const Case cases[] = {
        {seSpringEquinox, EncodeDateTime(2024, 3, 20, 3, 6, 18)},
        {seSummerSolstice, EncodeDateTime(2024, 6, 20, 20, 50, 54)},
        {seAutumnEquinox, EncodeDateTime(2024, 9, 22, 12, 43, 33)},
        {seWinterSolstice, EncodeDateTime(2024, 12, 21, 9, 20, 28)},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(SeasonStart(2024, c.event), c.expected, kMinute) << int(c.event);
}

// SeasonStart answers in Universal Time and has to go back through Dynamical, while SeasonStartJDE
// is already an ephemeris day and is compared as it stands. Its tolerance of 0.00002 day is about
// 1.7 seconds.
TEST(Seasons, BookFiguresInDynamicalTime)
{
    EXPECT_NEAR(Dynamical(SeasonStart(2000, seSpringEquinox)),
                EncodeDateTime(2000, 3, 20, 7, 36, 28), 1.5 * kSecond);
    EXPECT_NEAR(Dynamical(SeasonStart(2000, seWinterSolstice)),
                EncodeDateTime(2000, 12, 21, 13, 38, 44), 1.5 * kSecond);
    // 1962 June solstice: mean 2437837.38589, corrected 2437837.39245
    // (21h25m08s TD).
    EXPECT_NEAR(SeasonStartJDE(1962, seSummerSolstice), 2437837.39245L, 0.00002L);
}

TEST(Seasons, UsesTheTableOfTheYearsOnEachSideOf1000)
{
    // March equinoxes as Julian Ephemeris Days from the full planetary
    // theory; both tables agree with it to a couple of minutes.
    EXPECT_NEAR(SeasonStartJDE(-500, seSpringEquinox), 1538518.23901L, 0.002L);
    // These two neighbouring years lie at the change of tables. The expected days are 365.23774
    // apart, and 0.002 day allows each result just under three minutes.
    EXPECT_NEAR(SeasonStartJDE(999, seSpringEquinox), 2086016.24725L, 0.002L);
    EXPECT_NEAR(SeasonStartJDE(1000, seSpringEquinox), 2086381.48499L, 0.002L);
    // 3000 is the last year accepted. The loose bound still tells a real December date from the 0
    // that stands for no value.
    EXPECT_GT(SeasonStart(3000, seWinterSolstice), EncodeDateTime(3000, 12, 20));
}

TEST(Seasons, YearsOutsideTheMethodRaise)
{
    // 3001 and -1001 are the first years beyond each end of the range, so an off-by-one in either
    // limit shows here.
    for (int year : {3001, -1001, 10000}) {
        for (TSeasonEvent e : {seWinterSolstice, seSpringEquinox}) {
            // The exception is caught by hand so that its text can be checked too; ADD_FAILURE
            // records a call that returned normally and lets the loops go on.
            try {
                SeasonStart(year, e);
                ADD_FAILURE() << "no exception for " << year;
            } catch (const E_OutOfAlgorithRange &ex) {
                EXPECT_STREQ(ex.what(), "Out of range of the algorithm");
            }
        }
    }
    EXPECT_NO_THROW(SeasonStart(-1000, seSpringEquinox));
    // 7 fits the enum's 8-bit base and is a valid value without a name. An unknown event gives
    // exactly 0 instead of raising.
    EXPECT_EQ(SeasonStart(2024, static_cast<TSeasonEvent>(7)), 0.0);
}

// Julian days begin at noon, so the .3543 in the day number is 0.8543 of the civil day, or
// 20:30:12.
TEST(PerigeeApogee, BookExampleInDynamicalTime)
{
    // Apogee of 1988 October 7, 20h30m TD (JDE 2447442.3543).
    EXPECT_NEAR(Dynamical(PerigeeApogeeNear(true, EncodeDateTime(1988, 10, 1))),
                EncodeDateTime(1988, 10, 7, 20, 30, 12), 1.5 * kSecond);
}

// Collects `count` successive perigees. The search includes its own start, so each step begins a
// minute after the last result; without that minute the list would repeat one perigee.
std::vector<TDateTime> PerigeeChain(TDateTime from, int count)
{
    std::vector<TDateTime> list;
    TDateTime t = from;
    for (int i = 0; i < count; ++i) {
        list.push_back(FollowingPerigee(t));
        t = list.back() + kMinute;
    }
    return list;
}

TEST(PerigeeApogee, Year2024MatchesAnIndependentComputation)
{
    // Perigees and apogees of 2024 computed by another implementation of the
    // same method (UT).
    const std::vector<TDateTime> chain = PerigeeChain(EncodeDateTime(2024, 1, 1), 13);
    const TDateTime expected[] = {
        EncodeDateTime(2024, 1, 13, 10, 35), EncodeDateTime(2024, 2, 10, 18, 49),
        EncodeDateTime(2024, 3, 10, 7, 6),   EncodeDateTime(2024, 4, 7, 17, 53),
        EncodeDateTime(2024, 5, 5, 22, 11),  EncodeDateTime(2024, 6, 2, 7, 23),
        EncodeDateTime(2024, 6, 27, 11, 45), EncodeDateTime(2024, 7, 24, 5, 43),
        EncodeDateTime(2024, 8, 21, 5, 5),   EncodeDateTime(2024, 9, 18, 13, 26),
        EncodeDateTime(2024, 10, 17, 0, 46), EncodeDateTime(2024, 11, 14, 11, 18),
        EncodeDateTime(2024, 12, 12, 13, 18),
    };
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(chain.size(), std::size(expected));
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_NEAR(chain[i], expected[i], kMinute) << i;
    // The two starts lie 27.3 and 4.6 days before their apogees, which tries the search with
    // nearly a whole cycle ahead and with only a short way to go.
    EXPECT_NEAR(FollowingApogee(EncodeDateTime(2024, 1, 2)),
                EncodeDateTime(2024, 1, 29, 8, 14), kMinute);
    EXPECT_NEAR(FollowingApogee(EncodeDateTime(2024, 9, 1)),
                EncodeDateTime(2024, 9, 5, 14, 55), kMinute);
}

TEST(PerigeeApogee, FollowingNeverPassesOverAnEvent)
{
    // Every day of two years: the following perigee (apogee) is the first one
    // of the complete list at or after the day.
    for (bool apogee : {false, true}) {
        std::vector<TDateTime> list;
        TDateTime t = EncodeDateTime(2023, 11, 1);
        // Thirty events about 27.55 days apart run from November 2023 into January 2026, past the
        // last of the 731 days tested.
        for (int i = 0; i < 30; ++i) {
            list.push_back(apogee ? FollowingApogee(t) : FollowingPerigee(t));
            t = list.back() + kMinute;
        }
        // The list serves as the reference below, so it is checked first: a skipped event would
        // leave a gap of at least 46 days, a repeated one a gap of about a minute.
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_GT(list[i] - list[i - 1], 23) << i;
            EXPECT_LT(list[i] - list[i - 1], 32) << i;
        }
        for (int day = 0; day < 731; ++day) {
            const TDateTime d = EncodeDateTime(2024, 1, 1, 6) + day;
            const TDateTime r = apogee ? FollowingApogee(d) : FollowingPerigee(d);
            // Stays 0 if the list ends before d, and the comparison then fails instead of passing
            // unnoticed.
            TDateTime first = 0;
            for (TDateTime e : list) {
                if (e >= d) {
                    first = e;
                    break;
                }
            }
            // Exact equality: one event must come out as the same value whatever day the search
            // starts from.
            EXPECT_EQ(r, first) << "day " << day << (apogee ? " apogee" : " perigee");
        }
    }
}

}  // namespace
