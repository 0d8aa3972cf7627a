#include "calculators/earth/date_finder.h"
#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;

namespace {

Moment at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return {QDate(y, m, d), QTime(h, min, s)};
}

TEST(DateFinder, DateNumbersAgreeWithGnuDate)
{
    // Days since 1899-12-30 by GNU date: 2000-01-01 36526, 2024-03-10 45361,
    // 2999-12-30 401767, 1752-10-01 -53780.
    EXPECT_EQ(momentSeconds(at(2000, 1, 1)), 36526LL * 86400);
    EXPECT_EQ(momentSeconds(at(2024, 3, 10)), 45361LL * 86400);
    EXPECT_EQ(momentSeconds(at(2999, 12, 30)), 401767LL * 86400);
    EXPECT_EQ(momentSeconds(at(1752, 10, 1)), -53780LL * 86400);
    EXPECT_EQ(momentFromSeconds(-53780LL * 86400 + 3661), at(1752, 10, 1, 1, 1, 1));
    EXPECT_EQ(momentFromSeconds(-1), at(1899, 12, 29, 23, 59, 59));
}

TEST(DateFinder, AmountsForwardAndBack)
{
    struct Case {
        const char *what;
        Moment start;
        DateAmounts amounts;
        DateDirection direction;
        Moment expected;
    };
    const Case cases[] = {
        {"31 Jan + 1 month", at(2023, 1, 31), {.months = 1}, DateDirection::Forward, at(2023, 2, 28)},
        {"31 Jan + 1 month, leap year", at(2024, 1, 31), {.months = 1}, DateDirection::Forward, at(2024, 2, 29)},
        {"31 Mar + 1 month", at(2023, 3, 31, 8, 15), {.months = 1}, DateDirection::Forward, at(2023, 4, 30, 8, 15)},
        {"29 Feb 2008 + 1 year", at(2008, 2, 29), {.years = 1}, DateDirection::Forward, at(2009, 2, 28)},
        {"29 Feb 2008 + 4 years", at(2008, 2, 29), {.years = 4}, DateDirection::Forward, at(2012, 2, 29)},
        {"years before months", at(2008, 2, 29), {.years = 1, .months = 1}, DateDirection::Forward, at(2009, 3, 28)},
        {"forward -1 month", at(2023, 3, 31), {.months = -1}, DateDirection::Forward, at(2023, 2, 28)},
        {"back 1 month", at(2023, 3, 31), {.months = 1}, DateDirection::Back, at(2023, 2, 28)},
        {"back -1 month", at(2023, 1, 31), {.months = -1}, DateDirection::Back, at(2023, 2, 28)},
        {"months across the year", at(2023, 11, 30), {.months = 3}, DateDirection::Forward, at(2024, 2, 29)},
        {"back across the year", at(2024, 1, 15), {.months = 2}, DateDirection::Back, at(2023, 11, 15)},
        {"2 weeks and 3 days", at(2024, 2, 20), {.weeks = 2, .days = 3}, DateDirection::Forward, at(2024, 3, 8)},
        // GNU date: 2023-12-31 10:00 + 100000 s = 2024-01-01 13:46:40.
        {"seconds", at(2023, 12, 31, 10), {.seconds = 100000}, DateDirection::Forward, at(2024, 1, 1, 13, 46, 40)},
        // GNU date: 2024-03-10 12:00 - 1000 days - 5 hours = 2021-06-14 07:00.
        {"back days and hours", at(2024, 3, 10, 12), {.days = 1000, .hours = 5}, DateDirection::Back,
         at(2021, 6, 14, 7)},
        {"minutes", at(2024, 3, 10, 23, 30), {.minutes = 45}, DateDirection::Forward, at(2024, 3, 11, 0, 15)},
        {"back 1 year from 29 Feb", at(2024, 2, 29), {.years = 1}, DateDirection::Back, at(2023, 2, 28)},
    };
    for (const Case &c : cases) {
        const std::optional<Moment> m = applyAmounts(c.start, c.amounts, c.direction);
        ASSERT_TRUE(m.has_value()) << c.what;
        EXPECT_EQ(m->date, c.expected.date) << c.what << ": " << m->date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(m->time, c.expected.time) << c.what;
    }
}

TEST(DateFinder, RangeOfDates)
{
    EXPECT_TRUE(dateAccepted(QDate(1752, 10, 1)));
    EXPECT_FALSE(dateAccepted(QDate(1752, 9, 30)));
    EXPECT_TRUE(dateAccepted(QDate(2999, 12, 30)));
    EXPECT_FALSE(dateAccepted(QDate(2999, 12, 31)));
    // Amounts that leave the years a date can hold give no moment (the window says so).
    EXPECT_FALSE(applyAmounts(at(2024, 1, 1), {.years = 9999}, DateDirection::Forward).has_value());
    EXPECT_FALSE(applyAmounts(at(2024, 1, 1), {.months = -99999}, DateDirection::Forward).has_value());
    EXPECT_FALSE(applyAmounts(at(2024, 1, 1), {.weeks = 9999999999LL}, DateDirection::Forward).has_value());
    EXPECT_TRUE(applyAmounts(at(2024, 1, 1), {.years = 9999 - 2024}, DateDirection::Forward).has_value());
}

TEST(DateFinder, DaysAndWeeksBetween)
{
    EXPECT_EQ(daysBetween(at(2024, 1, 1, 10), at(2024, 1, 4, 9)).days, 2) << "times of day take part";
    const DaysBetween thirteen = daysBetween(at(2024, 1, 14), at(2024, 1, 1));
    EXPECT_EQ(thirteen.days, 13);
    EXPECT_EQ(thirteen.weeks, 1);
    EXPECT_EQ(daysBetween(at(2024, 1, 1), at(2024, 1, 1)).days, 0);
    // GNU date: 1752-10-01 to 2999-12-30 are 455547 days apart.
    EXPECT_EQ(daysBetween(at(1752, 10, 1), at(2999, 12, 30)).days, 455547);
    EXPECT_EQ(daysBetween(at(1752, 10, 1), at(2999, 12, 30)).weeks, 65078);
}

TEST(DateFinder, LabelsByDirection)
{
    EXPECT_EQ(dateLabels(DateDirection::Forward)[0], "Beginning date:");
    EXPECT_EQ(dateLabels(DateDirection::Forward)[4], "Time to Add ");
    EXPECT_EQ(dateLabels(DateDirection::Back)[0], "Ending date:");
    EXPECT_EQ(dateLabels(DateDirection::Back)[3], "Beginning time:");
    EXPECT_EQ(dateLabels(DateDirection::Back)[4], " Time to Subtract ");
}

// The window's sheet: amounts set one by one compute the lower moment, a new
// direction relabels and recomputes, a date beyond 2999 gives its message and
// takes the window back to today, and the reset takes the amounts back.
TEST(DateFinder, OnTheWindowsSheet)
{
    Sheet s = designSheet(dateFinderDesign());
    const Moment today = at(2010, 5, 5, 8, 0);
    dateFinderReset(s, at(2008, 2, 29, 9, 30));
    EXPECT_EQ(s.text(QStringLiteral("DaysBetweenEdit")), QString()) << "no result before any input";
    EXPECT_EQ(dateFinderUpper(s), at(2008, 2, 29, 9, 30));
    EXPECT_EQ(dateFinderLower(s), at(2008, 2, 29, 9, 30));

    struct Step {
        const char *amount;   // null: the direction turns to Back
        int value;
        Moment lower;
        const char *days, *weeks;
    };
    const Step steps[] = {
        {"YearsEdit", 1, at(2009, 2, 28, 9, 30), "365", "52"},
        {"MonthsEdit", 1, at(2009, 3, 28, 9, 30), "393", "56"},   // the year first, then the month
        {"HoursEdit", -10, at(2009, 3, 27, 23, 30), "392", "56"},
        {nullptr, 0, at(2007, 1, 28, 19, 30), "396", "56"},       // back: 1 year, 1 month, -10 hours
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.amount ? step.amount : "Back");
        QString message;
        if (step.amount) {
            s.setIndex(QLatin1String(step.amount), step.value);
            message = dateFinderCompute(s, today);
        } else {
            s.setIndex(QStringLiteral("DirectionCombo"), 1);
            message = dateFinderDirectionChanged(s, today);
        }
        EXPECT_EQ(message, QString());
        EXPECT_EQ(dateFinderLower(s), step.lower);
        EXPECT_EQ(s.text(QStringLiteral("DaysBetweenEdit")), QLatin1String(step.days));
        EXPECT_EQ(s.text(QStringLiteral("WeeksBetweenEdit")), QLatin1String(step.weeks));
    }
    EXPECT_EQ(s.text(QStringLiteral("StartDateLabel")), QStringLiteral("Ending date:"));
    EXPECT_EQ(s.text(QStringLiteral("TimeGroupBox")), QStringLiteral(" Time to Subtract "));

    // Back 9999 years leaves the years a date can hold: a message, and the
    // window back at today, forward, with no amounts and no count.
    s.setIndex(QStringLiteral("YearsEdit"), 9999);
    EXPECT_EQ(dateFinderCompute(s, today), DatePriorCalcMessage);
    EXPECT_EQ(dateFinderUpper(s), today);
    EXPECT_EQ(dateFinderLower(s), today);
    EXPECT_EQ(s.index(QStringLiteral("DirectionCombo")), 0);
    EXPECT_EQ(s.text(QStringLiteral("TimeGroupBox")), QStringLiteral("Time to Add "));
    for (const char *name : DateAmountNames)
        EXPECT_EQ(s.index(QLatin1String(name)), 0) << name;
    EXPECT_EQ(s.text(QStringLiteral("DaysBetweenEdit")), QString());
    EXPECT_EQ(s.text(QStringLiteral("WeeksBetweenEdit")), QString());

    // A result past 30 December 2999 that a date can still hold: the same.
    s.setIndex(QStringLiteral("YearsEdit"), 990);
    EXPECT_EQ(dateFinderCompute(s, today), DatePriorCalcMessage);
    EXPECT_EQ(dateFinderLower(s), today);

    // An entered date outside the accepted ones.
    s.setDate(QStringLiteral("StartDatePick"), QDate(1752, 9, 30));
    s.setIndex(QStringLiteral("DaysEdit"), 1);
    EXPECT_EQ(dateFinderCompute(s, today), DatePriorEntryMessage);
    EXPECT_EQ(dateFinderUpper(s), today);

    // The reset keeping the dates (a picker changed): forward, amounts 0, the
    // lower moment back at the upper one.
    s.setDate(QStringLiteral("StartDatePick"), QDate(2011, 6, 1));
    s.setIndex(QStringLiteral("DirectionCombo"), 1);
    s.setIndex(QStringLiteral("WeeksEdit"), 2);
    ASSERT_EQ(dateFinderCompute(s, today), QString());
    EXPECT_EQ(dateFinderLower(s), at(2011, 5, 18, 8, 0));
    dateFinderReset(s, std::nullopt);
    EXPECT_EQ(s.index(QStringLiteral("DirectionCombo")), 0);
    EXPECT_EQ(s.text(QStringLiteral("TimeGroupBox")), QStringLiteral("Time to Add "));
    for (const char *name : DateAmountNames)
        EXPECT_EQ(s.index(QLatin1String(name)), 0) << name;
    EXPECT_EQ(dateFinderLower(s), at(2011, 6, 1, 8, 0));
    dateFinderShowDaysBetween(s);
    EXPECT_EQ(s.text(QStringLiteral("DaysBetweenEdit")), QStringLiteral("0"));
}

TEST(DateFinder, Report)
{
    const FieldTexts t{{"DirectionCombo", "Forward in time"}, {"StartDateLabel", "Beginning date:"},
                       {"StartTimeLabel", "Beginning time:"}, {"EndDateLabel", "Ending date:"},
                       {"EndTimeLabel", "Ending time:"}, {"TimeGroupBox", "Time to Add "},
                       {"StartDatePick", "2/29/2008"}, {"StartTimePick", "9:30:00 AM"},
                       {"EndDatePick", "3/28/2009"}, {"EndTimePick", "9:30:00 AM"},
                       {"YearsEdit", "1"}, {"MonthsEdit", "1"}, {"WeeksEdit", "0"}, {"DaysEdit", "0"},
                       {"HoursEdit", "0"}, {"MinutesEdit", "0"}, {"SecondsEdit", "0"},
                       {"DaysBetweenEdit", "393"}, {"WeeksBetweenEdit", "56"}};
    const QStringList body = {" Direction to calculate: Forward in time",
                              "Beginning date: 2/29/2008",
                              "Beginning time: 9:30:00 AM",
                              "****** Time to Add  ******",
                              " Years: 1", " Months: 1", " Weeks: 0", " Days: 0", " Hours: 0", " Minutes: 0",
                              " Seconds: 0",
                              " ",
                              "Ending date: 3/28/2009",
                              "Ending time: 9:30:00 AM",
                              " 393 days between dates.",
                              " 56 weeks between dates."};
    const Report r = dateFinderReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList{" DATE CALCULATION"} + body);
    EXPECT_EQ(r.printerLines(), QStringList{" DATE CALCULATION"} + body);
    EXPECT_EQ(r.convertTxtEntry(),
              QStringList({"   ", QString(48, '*'), " ", " -------- DATE CALCULATION --------"}) + body);
    // 2008-02-29 to 2009-03-28 (GNU date): 393 days.
    EXPECT_EQ(daysBetween(at(2008, 2, 29), at(2009, 3, 28)).days, 393);
}

} // namespace
