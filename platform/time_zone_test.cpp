#include "platform/time_zone.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

constexpr double Minute = 1.0 / 1440;
constexpr double Second = 1.0 / 86400;

// New York's rule: second Sunday of March 2:00 to first Sunday of November 2:00.
TimeZoneInformation newYork()
{
    TimeZoneInformation z;
    z.Bias = 300;
    z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Sydney's rule: first Sunday of April 3:00 back, first Sunday of October 2:00 forward.
TimeZoneInformation sydney()
{
    TimeZoneInformation z;
    z.Bias = -600;
    z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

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
    const TimeZoneInformation z = newYork();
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
    } zones[] = {{"America/New_York", newYork()}, {"Australia/Sydney", sydney()}};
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
    EXPECT_FALSE(isDaylightTime(newYork(), encodeDateTime(2026, 1, 10)));
    EXPECT_TRUE(isDaylightTime(newYork(), encodeDateTime(2026, 7, 10)));
    EXPECT_TRUE(isDaylightTime(newYork(), encodeDateTime(2026, 3, 8, 2, 0)));
    EXPECT_FALSE(isDaylightTime(newYork(), encodeDateTime(2026, 11, 1, 2, 0)));
    // Southern pattern: summer is January.
    EXPECT_TRUE(isDaylightTime(sydney(), encodeDateTime(2026, 1, 10)));
    EXPECT_FALSE(isDaylightTime(sydney(), encodeDateTime(2026, 7, 10)));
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
}

} // namespace
