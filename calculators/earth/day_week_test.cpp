#include "calculators/earth/day_week.h"
#include "calculators/earth/earth_testing.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;

namespace {

TEST(DayWeek, FormatsAndMasks)
{
    ASSERT_EQ(dayWeekFormats().size(), 5);
    EXPECT_EQ(dayWeekFormats().first(), "mm/dd/yyyy");
    EXPECT_EQ(dayWeekFormats()[2], "MM/DD/yyyy");
    EXPECT_EQ(dayWeekFormats().last(), "yyyy/mm/dd");
    EXPECT_EQ(dayWeekMask(0), "!00/00/0000;1;_");
    EXPECT_EQ(dayWeekMask(3), "!99/99/0000;1;_");
    EXPECT_EQ(dayWeekMask(4), "!0000/00/00;1;_");
    // The date line's own form, as a layout chosen gives it on the sheet.
    EXPECT_EQ(dayWeekLineMask(0), "00/00/0000;_");
    EXPECT_EQ(dayWeekLineMask(3), "99/99/0000;_");
    EXPECT_EQ(dayWeekLineMask(4), "0000/00/00;_");
    Sheet s = designSheet(dayWeekDesign());
    s.setText("DayWeekEdit", QStringLiteral("12/25/2023"));
    s.setIndex("DateFormat", 4);
    dayWeekFormatChosen(s);
    EXPECT_EQ(s.mask("DayWeekEdit"), "0000/00/00;_");
    EXPECT_EQ(s.text("DayWeekEdit"), "");
}

TEST(DayWeek, DayNumbers)
{
    EXPECT_EQ(dayNumber(1600, 1, 1), 0);
    EXPECT_EQ(dayNumber(3999, 12, 31), LastDayNumber);
    EXPECT_EQ(dayNumber(1599, 12, 31), -1);
    EXPECT_EQ(dayNumber(4000, 1, 1), -1);
    EXPECT_EQ(dayNumber(2007, 2, 29), -1);
    EXPECT_EQ(dayNumber(1900, 2, 29), -1) << "a century not divisible by 400";
    EXPECT_EQ(dayNumber(2000, 2, 29) + 1, dayNumber(2000, 3, 1));
    EXPECT_EQ(dayOfWeek(0), 6) << "1 January 1600 was a Saturday";
    EXPECT_EQ(weekOfYear(-1), 0);
    EXPECT_EQ(weekOfYear(LastDayNumber + 1), 0);
}

// Weekday (Monday 1 .. Sunday 7), day of year and ISO week from GNU date
// (`date -d D '+%u %j %V'`).
TEST(DayWeek, AgreesWithGnuDate)
{
    struct Case {
        int y, m, d, isoWeekday, dayOfYear, week;
    };
    const Case cases[] = {
        {2023, 12, 25, 1, 359, 52}, {2021, 1, 1, 5, 1, 53},   {2024, 12, 31, 2, 366, 1},
        {2008, 2, 29, 5, 60, 9},    {1600, 1, 1, 6, 1, 52},   {1600, 1, 3, 1, 3, 1},
        {1752, 9, 14, 4, 258, 37},  {1900, 3, 1, 4, 60, 9},   {2000, 2, 29, 2, 60, 9},
        {2026, 12, 31, 4, 365, 53}, {2027, 1, 3, 7, 3, 53},   {2099, 12, 31, 4, 365, 53},
        {3999, 12, 31, 5, 365, 52}, {2049, 7, 4, 7, 185, 26}, {1950, 6, 15, 4, 166, 24},
        {2020, 12, 31, 4, 366, 53}, {2015, 1, 1, 4, 1, 1},
    };
    for (const Case &c : cases) {
        const QString text = QStringLiteral("%1/%2/%3").arg(c.m, 2, 10, QLatin1Char('0')).arg(c.d, 2, 10, QLatin1Char('0')).arg(c.y, 4, 10, QLatin1Char('0'));
        const DayWeekResult r = dayWeekOf(text, QStringLiteral("mm/dd/yyyy"));
        ASSERT_TRUE(r.valid) << text.toStdString();
        EXPECT_EQ(r.weekday, c.isoWeekday % 7) << text.toStdString();
        EXPECT_EQ(r.dayOfYear, c.dayOfYear) << text.toStdString();
        EXPECT_EQ(r.week, c.week) << text.toStdString();
    }
}

TEST(DayWeek, LayoutsAndTypedForms)
{
    struct Case {
        const char *text;
        const char *format;
        bool valid;
        int weekday, dayOfYear, week;
    };
    const Case cases[] = {
        {"12/25/2023", "mm/dd/yyyy", true, 1, 359, 52},
        {"2023/12/25", "yyyy/mm/dd", true, 1, 359, 52},
        {"25/12/2023", "dd/mm/yyyy", true, 1, 359, 52},
        {"25/12/2023", "DD/MM/yyyy", true, 1, 359, 52},
        {" 1/ 5/2024", "MM/DD/yyyy", true, 5, 5, 1},          // a blank before a one-digit month and day
        {"1 /5 /2024", "MM/DD/yyyy", true, 5, 5, 1},          // or after it, as the line shows it
        {"01/01/2021", "mm/dd/yyyy", true, 5, 1, 53},
        {"12/31/2024", "mm/dd/yyyy", true, 2, 366, 1},
        {"02/29/2008", "mm/dd/yyyy", true, 5, 60, 9},
        {"02/29/2007", "mm/dd/yyyy", false, 0, 0, 0},
        {"13/01/2024", "mm/dd/yyyy", false, 0, 0, 0},
        {"01/32/2024", "mm/dd/yyyy", false, 0, 0, 0},
        {"01/  /2024", "mm/dd/yyyy", false, 0, 0, 0},          // a position left empty
        {"01/01/1599", "mm/dd/yyyy", false, 0, 0, 0},
        {"01/01/4000", "mm/dd/yyyy", false, 0, 0, 0},
        {"07/04/0049", "mm/dd/yyyy", true, 0, 185, 26},        // 2049, a Sunday
        {"06/15/0050", "mm/dd/yyyy", true, 4, 166, 24},        // 1950, a Thursday
        {"12/25/2023", "", false, 0, 0, 0},                    // a picture of another length
    };
    for (const Case &c : cases) {
        const DayWeekResult r = dayWeekOf(QString::fromLatin1(c.text), QString::fromLatin1(c.format));
        EXPECT_EQ(r.valid, c.valid) << c.text << " " << c.format;
        if (!c.valid || !r.valid)
            continue;
        EXPECT_EQ(r.weekday, c.weekday) << c.text;
        EXPECT_EQ(r.dayOfYear, c.dayOfYear) << c.text;
        EXPECT_EQ(r.week, c.week) << c.text;
    }
}

TEST(DayWeek, EveryDayOfTwoCenturiesAgainstQt)
{
    // A second calendar: QDate's proleptic Gregorian day of week and ISO week.
    for (QDate d(1999, 12, 20); d <= QDate(2001, 1, 10); d = d.addDays(1)) {
        const int n = dayNumber(d.year(), d.month(), d.day());
        EXPECT_EQ(dayOfWeek(n), d.dayOfWeek() % 7);
        EXPECT_EQ(weekOfYear(n), d.weekNumber());
    }
    for (int year = 1600; year <= 3999; year += 37) {
        const QDate d(year, 12, 29);
        const int n = dayNumber(year, 12, 29);
        EXPECT_EQ(dayOfWeek(n), d.dayOfWeek() % 7) << year;
        EXPECT_EQ(weekOfYear(n), d.weekNumber()) << year;
    }
}

TEST(DayWeek, Report)
{
    const FieldTexts t{{"DayWeekEdit", "12/25/2023"}, {"DateFormat", "mm/dd/yyyy"}, {"DayofWeek", "Monday"},
                       {"DayofYear", "359"}, {"WeekNo", "52"}};
    const QStringList body = {" Date: 12/25/2023", " Date Format: mm/dd/yyyy", " Day of Week: Monday",
                              " Day of Year: 359", " Week Number: 52"};
    const Report r = dayWeekReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList{" WEEK DAY/NUMBER"} + body);
    EXPECT_EQ(r.printerLines(), QStringList{" WEEK DAY/NUMBER"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " ", " -------- WEEK DAY/NUMBER --------"}) + body);
}

} // namespace
