#include "calculators/earth/world_time_texts.h"
#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;

namespace {

const QLocale TextsEnglish(QLocale::English, QLocale::UnitedStates);

TEST(WorldTimeTexts, PatternsOfTheLunarAndWorldTimeWindows)
{
    struct Case {
        DateTimeNumber t;
        const char *timeDayMonthYear, *weekdayDateAmPm, *utcTimeDate, *weekdayMonthDayYear;
    };
    // 2024-04-08 was a Monday, 2026-12-12 a Saturday, 2000-02-29 a Tuesday.
    const Case cases[] = {
        {encodeDateTime(2024, 4, 8, 18, 20, 5), "18:20:05 8 April 2024", "Mon, Apr 08, 2024, 06:20 PM",
         "18:20 UTC 8 April 2024", "Monday April 8, 2024 "},
        {encodeDateTime(2026, 12, 12, 0, 5, 0), "00:05:00 12 December 2026", "Sat, Dec 12, 2026, 12:05 AM",
         "00:05 UTC 12 December 2026", "Saturday December 12, 2026 "},
        {encodeDateTime(2000, 2, 29, 12, 0, 59), "12:00:59 29 February 2000", "Tue, Feb 29, 2000, 12:00 PM",
         "12:00 UTC 29 February 2000", "Tuesday February 29, 2000 "},
        // Minutes are cut, not rounded; a time a fraction of a millisecond
        // before midnight belongs to the next day.
        {encodeDateTime(2024, 1, 31, 23, 59, 59) + 0.9999 / 86400, "00:00:00 1 February 2024",
         "Thu, Feb 01, 2024, 12:00 AM", "00:00 UTC 1 February 2024", "Thursday February 1, 2024 "},
        {encodeDateTime(2024, 1, 31, 23, 59, 59), "23:59:59 31 January 2024", "Wed, Jan 31, 2024, 11:59 PM",
         "23:59 UTC 31 January 2024", "Wednesday January 31, 2024 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.timeDayMonthYear);
        EXPECT_EQ(formatTimeDayMonthYear(c.t, TextsEnglish), QString::fromLatin1(c.timeDayMonthYear));
        EXPECT_EQ(formatWeekdayDateAmPm(c.t, TextsEnglish), QString::fromLatin1(c.weekdayDateAmPm));
        EXPECT_EQ(formatUtcTimeDate(c.t, TextsEnglish), QString::fromLatin1(c.utcTimeDate));
        EXPECT_EQ(formatWeekdayMonthDayYear(c.t, TextsEnglish), QString::fromLatin1(c.weekdayMonthDayYear));
    }
}

TEST(WorldTimeTexts, LongTimeHasNoZoneName)
{
    EXPECT_EQ(longTimeText(encodeDateTime(2026, 12, 12, 18, 35, 0), TextsEnglish), QStringLiteral("6:35:00 PM"));
    EXPECT_EQ(longTimeText(encodeDateTime(2026, 12, 12, 18, 35, 0), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("18:35:00"));
    // Short dates carry the year in full: 1908 and 2008 must not read alike.
    EXPECT_EQ(shortDateText(encodeDateTime(2026, 12, 12), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("12.12.2026"));
    EXPECT_EQ(shortDateText(QDate(1908, 2, 29), TextsEnglish), QStringLiteral("2/29/1908"));
    EXPECT_EQ(shortDateText(QDate(2008, 2, 29), TextsEnglish), QStringLiteral("2/29/2008"));
    EXPECT_EQ(shortDateText(QDate(1752, 10, 1), QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QStringLiteral("01/10/1752"));
}

} // namespace
