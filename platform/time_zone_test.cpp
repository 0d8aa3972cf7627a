#include "platform/time_zone_testing.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velmar;
using velmar::testing::newYorkZone;
using velmar::testing::sydneyZone;

namespace {

constexpr double Minute = 1.0 / 1440;
constexpr double Second = 1.0 / 86400;

TEST(TimeZone, DateNumbersCountDaysFrom30December1899)
{
    EXPECT_EQ(encodeDateTime(1899, 12, 30), 0);
    EXPECT_EQ(encodeDateTime(1900, 1, 1), 2);
    EXPECT_EQ(encodeDateTime(2000, 1, 1), 36526);   // the serial spreadsheets give
    EXPECT_NEAR(encodeDateTime(2026, 7, 1, 18), 46204.75, 1e-9);
    EXPECT_EQ(yearOf(encodeDateTime(2026, 12, 31, 23, 59)), 2026);
    EXPECT_EQ(yearOf(encodeDateTime(2027, 1, 1)), 2027);
    const QDateTime back = toQDateTime(encodeDateTime(2024, 2, 29, 13, 45, 30));
    EXPECT_EQ(back, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30)));
}

TEST(TimeZone, ChangesFallOnTheNthOrLastWeekday)
{
    struct Case {
        SystemTime change;
        int year;
        QDate expected;
    } cases[] = {
        {{0, 3, 0, 2, 2}, 2026, QDate(2026, 3, 8)},     // US start 2026
        {{0, 11, 0, 1, 2}, 2026, QDate(2026, 11, 1)},   // US end 2026
        {{0, 3, 0, 5, 2}, 2026, QDate(2026, 3, 29)},    // EU start: last Sunday
        {{0, 10, 0, 5, 3}, 2026, QDate(2026, 10, 25)},  // EU end
        {{0, 10, 0, 5, 3}, 2027, QDate(2027, 10, 31)},  // last Sunday on the 31st
        {{0, 2, 1, 5, 0}, 2027, QDate(2027, 2, 22)},    // last Monday of a short February
        {{0, 4, 0, 1, 3}, 2026, QDate(2026, 4, 5)},     // Sydney end
    };
    for (const Case &c : cases) {
        const QDateTime got = toQDateTime(changeMoment(c.change, c.year));
        EXPECT_EQ(got.date(), c.expected) << c.change.wMonth << "/" << c.change.wDay;
        EXPECT_EQ(got.time().hour(), c.change.wHour);
    }
    EXPECT_EQ(changeMoment({0, 0, 0, 1, 2}, 2026), 0) << "no month, no change";
}

TEST(TimeZone, LocalToUniversalAroundTheChangesOfANorthernZone)
{
    const TimeZoneInformation z = newYorkZone();
    // January: standard time, UT = local + 5 h; July: daylight time, + 4 h.
    EXPECT_NEAR(localToUniversalPreferDaylight(z, encodeDateTime(2026, 1, 15, 12)),
                encodeDateTime(2026, 1, 15, 17), Second);
    EXPECT_NEAR(localToUniversalPreferDaylight(z, encodeDateTime(2026, 7, 15, 12)),
                encodeDateTime(2026, 7, 15, 16), Second);
    // 2026-03-08 02:30 never happens on a New York clock.
    EXPECT_EQ(localToUniversalPreferDaylight(z, encodeDateTime(2026, 3, 8, 2, 30)), 0);
    EXPECT_NEAR(localToUniversalPreferDaylight(z, encodeDateTime(2026, 3, 8, 3, 0)),
                encodeDateTime(2026, 3, 8, 7), Second);
    // 2026-11-01 01:30 comes twice; the daylight reading is taken.
    EXPECT_NEAR(localToUniversalPreferDaylight(z, encodeDateTime(2026, 11, 1, 1, 30)),
                encodeDateTime(2026, 11, 1, 5, 30), Second);
    EXPECT_NEAR(localToUniversalPreferDaylight(z, encodeDateTime(2026, 11, 1, 2, 0)),
                encodeDateTime(2026, 11, 1, 7, 0), Second);
}

TEST(TimeZone, UniversalToLocalAgreesWithTheTimeZoneDatabase)
{
    // Every hour of 2026 in a northern and a southern zone, against Qt's tzdata.
    const struct {
        const char *id;
        TimeZoneInformation rule;
    } zones[] = {{"America/New_York", newYorkZone()}, {"Australia/Sydney", sydneyZone()}};
    for (const auto &zone : zones) {
        const QTimeZone tz(zone.id);
        ASSERT_TRUE(tz.isValid()) << zone.id;
        for (int hour = 0; hour < 365 * 24; ++hour) {
            const QDateTime utc = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(hour * 3600LL);
            const DateTimeNumber expected = fromQDateTime(utc.toTimeZone(tz));
            const DateTimeNumber got = universalToLocal(zone.rule, fromQDateTime(utc));
            ASSERT_NEAR(got, expected, Second) << zone.id << " " << utc.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(TimeZone, DaylightTestFollowsTheOrderOfTheChanges)
{
    EXPECT_FALSE(isDaylightTime(newYorkZone(), encodeDateTime(2026, 1, 10)));
    EXPECT_TRUE(isDaylightTime(newYorkZone(), encodeDateTime(2026, 7, 10)));
    EXPECT_TRUE(isDaylightTime(newYorkZone(), encodeDateTime(2026, 3, 8, 2, 0)));
    EXPECT_FALSE(isDaylightTime(newYorkZone(), encodeDateTime(2026, 11, 1, 2, 0)));
    // Southern pattern: summer is January.
    EXPECT_TRUE(isDaylightTime(sydneyZone(), encodeDateTime(2026, 1, 10)));
    EXPECT_FALSE(isDaylightTime(sydneyZone(), encodeDateTime(2026, 7, 10)));
    // Without a rule: never.
    TimeZoneInformation kolkata;
    kolkata.Bias = -330;
    EXPECT_FALSE(isDaylightTime(kolkata, encodeDateTime(2026, 7, 10)));
    EXPECT_NEAR(universalToLocal(kolkata, encodeDateTime(2026, 7, 10, 12)), encodeDateTime(2026, 7, 10, 17, 30),
                Second);
}

TEST(TimeZone, RecordsDerivedFromTheDatabaseMatchTheKnownRules)
{
    const TimeZoneInformation ny = zoneInformation(QTimeZone("America/New_York"), 2026);
    EXPECT_EQ(ny.Bias, 300);
    EXPECT_EQ(ny.DaylightBias, -60);
    EXPECT_EQ(toQDateTime(changeMoment(ny.DaylightDate, 2026)), QDateTime(QDate(2026, 3, 8), QTime(2, 0)));
    EXPECT_EQ(toQDateTime(changeMoment(ny.StandardDate, 2026)), QDateTime(QDate(2026, 11, 1), QTime(2, 0)));

    const TimeZoneInformation berlin = zoneInformation(QTimeZone("Europe/Berlin"), 2026);
    EXPECT_EQ(berlin.Bias, -60);
    EXPECT_EQ(toQDateTime(changeMoment(berlin.DaylightDate, 2026)), QDateTime(QDate(2026, 3, 29), QTime(2, 0)));
    EXPECT_EQ(toQDateTime(changeMoment(berlin.StandardDate, 2026)), QDateTime(QDate(2026, 10, 25), QTime(3, 0)));

    const TimeZoneInformation kolkata = zoneInformation(QTimeZone("Asia/Kolkata"), 2026);
    EXPECT_EQ(kolkata.Bias, -330);
    EXPECT_EQ(kolkata.DaylightDate.wMonth, 0);
    EXPECT_EQ(kolkata.StandardDate.wMonth, 0);

    const TimeZoneInformation utc = zoneInformation(QTimeZone("UTC"), 2026);
    EXPECT_EQ(utc.Bias, 0);
    EXPECT_EQ(utc.DaylightDate.wMonth, 0);

    // Ireland's data counts its winter clock as a negative daylight time: the
    // record still has GMT as standard and the summer clock as daylight time.
    const TimeZoneInformation dublin = zoneInformation(QTimeZone("Europe/Dublin"), 2026);
    EXPECT_EQ(dublin.Bias, 0);
    EXPECT_EQ(dublin.DaylightBias, -60);
    EXPECT_EQ(toQDateTime(changeMoment(dublin.DaylightDate, 2026)), QDateTime(QDate(2026, 3, 29), QTime(1, 0)));
    EXPECT_EQ(toQDateTime(changeMoment(dublin.StandardDate, 2026)), QDateTime(QDate(2026, 10, 25), QTime(2, 0)));
}

// Santiago's rule is "the Sunday on or after the 2nd" of April and September,
// which no n-th weekday rule holds. Expected clocks from Python's zoneinfo on
// Debian's tzdata (2025b).
TEST(PlaceZoneTest, ZoneDataGivesTheClockWhereTheRuleCannot)
{
    // The rule the place file could store: first Sunday of April 0:00 (24:00
    // of Saturday) back to -4, first Sunday of September 0:00 forward to -3.
    TimeZoneInformation firstSundays;
    firstSundays.Bias = 240;
    firstSundays.StandardDate = {0, 4, 0, 1, 0, 0, 0, 0};
    firstSundays.DaylightDate = {0, 9, 0, 1, 0, 0, 0, 0};
    firstSundays.DaylightBias = -60;
    const PlaceZone santiago(firstSundays, "America/Santiago");
    ASSERT_TRUE(santiago.usesZoneData());
    struct Case {
        DateTimeNumber universal, local;
        bool daylight;
        DateTimeNumber ruleLocal;   // what the rule alone gives
    };
    const Case cases[] = {
        {encodeDateTime(2024, 9, 8, 3, 30), encodeDateTime(2024, 9, 7, 23, 30), false,
         encodeDateTime(2024, 9, 8, 0, 30)},
        {encodeDateTime(2024, 9, 3, 12, 0), encodeDateTime(2024, 9, 3, 8, 0), false, encodeDateTime(2024, 9, 3, 9, 0)},
        {encodeDateTime(2029, 4, 4, 12, 0), encodeDateTime(2029, 4, 4, 9, 0), true, encodeDateTime(2029, 4, 4, 8, 0)},
        {encodeDateTime(2024, 9, 8, 4, 0), encodeDateTime(2024, 9, 8, 1, 0), true, encodeDateTime(2024, 9, 8, 1, 0)},
    };
    for (const Case &c : cases) {
        const PlaceTime t = placeTimeAt(santiago, c.universal);
        EXPECT_NEAR(t.local, c.local, Second) << toQDateTime(c.universal).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(t.daylight, c.daylight);
        EXPECT_NEAR(placeTimeAt(firstSundays, c.universal).local, c.ruleLocal, Second);
        const PlaceUniversal back = placeUniversalOf(santiago, c.local);
        EXPECT_NEAR(back.universal, c.universal, Second);
        EXPECT_FALSE(back.skipped);
        EXPECT_EQ(back.daylight, c.daylight);
    }

    // 2024-09-08: the clock goes from 0:00 to 1:00, so 0:30 never shows (taken
    // with the new offset, as zoneinfo's second fold: 03:30 UT); 0:00 itself
    // is the change. 2025-04-05: 23:00 to 24:00 comes twice; the first is
    // daylight time (02:30 UT, not 03:30).
    PlaceUniversal u = placeUniversalOf(santiago, encodeDateTime(2024, 9, 8, 0, 30));
    EXPECT_TRUE(u.skipped);
    EXPECT_NEAR(u.universal, encodeDateTime(2024, 9, 8, 3, 30), Second);
    EXPECT_FALSE(placeUniversalOf(santiago, encodeDateTime(2024, 9, 8, 0, 0)).skipped);
    u = placeUniversalOf(santiago, encodeDateTime(2025, 4, 5, 23, 30));
    EXPECT_FALSE(u.skipped);
    EXPECT_TRUE(u.daylight);
    EXPECT_NEAR(u.universal, encodeDateTime(2025, 4, 6, 2, 30), Second);
}

TEST(PlaceZoneTest, DaylightMeansTheClockIsAheadOfItsStandardTime)
{
    struct Case {
        const char *zone;
        DateTimeNumber universal, local;
        bool daylight;
    };
    const Case cases[] = {
        {"Europe/Dublin", encodeDateTime(2026, 7, 1, 12), encodeDateTime(2026, 7, 1, 13), true},
        {"Europe/Dublin", encodeDateTime(2026, 1, 1, 12), encodeDateTime(2026, 1, 1, 12), false},
        // Morocco keeps +1 but in Ramadan, when its clock goes back to +0.
        {"Africa/Casablanca", encodeDateTime(2026, 7, 1, 12), encodeDateTime(2026, 7, 1, 13), true},
        {"Africa/Casablanca", encodeDateTime(2026, 3, 1, 12), encodeDateTime(2026, 3, 1, 12), false},
        {"Asia/Kolkata", encodeDateTime(2026, 7, 1, 12), encodeDateTime(2026, 7, 1, 17, 30), false},
    };
    for (const Case &c : cases) {
        const PlaceTime t = placeTimeAt(PlaceZone({}, c.zone), c.universal);
        EXPECT_NEAR(t.local, c.local, Second) << c.zone;
        EXPECT_EQ(t.daylight, c.daylight) << c.zone;
    }
}

TEST(PlaceZoneTest, OnlyZoneNamesAreLookedUp)
{
    for (const char *name : {"America/Santiago", "America/Argentina/Buenos_Aires", "Etc/GMT+5", "UTC"})
        EXPECT_TRUE(isZoneName(name)) << name;
    for (const char *name : {"", "/etc/passwd", "../../etc/passwd", "America//Santiago", "America/Santiago ",
                             "Europe/Lon.don", "a\\b"})
        EXPECT_FALSE(isZoneName(name)) << name;
    // A name the system does not know, or none: the rule alone.
    TimeZoneInformation kolkata;
    kolkata.Bias = -330;
    EXPECT_FALSE(PlaceZone(kolkata, "Nowhere/Atlantis").usesZoneData());
    EXPECT_FALSE(PlaceZone(kolkata, "../../etc/localtime").usesZoneData());
    EXPECT_NEAR(placeTimeAt(PlaceZone(kolkata, ""), encodeDateTime(2026, 1, 1)).local,
                encodeDateTime(2026, 1, 1, 5, 30), Second);
}

} // namespace
