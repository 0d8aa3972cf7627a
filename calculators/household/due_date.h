#pragma once
// Pregnancy due date: from the first day of the last menstrual period and the
// average lengths of the cycle and of the luteal phase, the dates of conception,
// birth, heartbeat, quickening and viability, the fetal age, the length of
// gestation, the share complete, the trimester and the baby's signs.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QDate>

namespace velmar::household {

struct ChineseNewYear {
    int year, month, day;
};
inline constexpr int ChineseNewYearCount = 201;   // 1900 to 2100
extern const ChineseNewYear ChineseNewYears[ChineseNewYearCount];

// "Monday, October 7, 2024": weekday, month, day and year.
QString longDateText(const QDate &date);
// The same without the weekday.
QString shortDateText(const QDate &date);

QString birthstoneText(int month);
QString flowerText(int month);
// The sign of the Chinese year in which `date` falls: a date before the Chinese
// New Year of its Gregorian year takes the previous year's sign. Outside the
// table's years the Gregorian year decides.
QString chineseSignText(const QDate &date);
QString astrologicalSignText(int month, int day);

// The labels' texts before the first computation.
inline constexpr const char *DueDateInitialTexts[8][2] = {
    {"Trimester", "Trimester"},   {"Heartbeat", "Heartbeat"}, {"Quickening", "Quickening"},
    {"Viability", "Viability"},   {"Birthstone", "Birthstone"}, {"Chinese", "Chinese"},
    {"Flower", "Flower"},         {"Astro", "Astrological Sign"},
};

// What the window says of a period that has not begun yet: no age, no
// gestation and no date can be counted from it.
inline constexpr const char *FuturePeriodText =
    "The date of the last menstrual period cannot be later than today.";

struct DueDateResult {
    bool valid = false;   // false: the dates fall outside the calendar, or the period lies ahead
    QString message;      // why there is no result, where the user can mend it
    QString conception;   // long date texts
    QString due;
    long long ageWeeks = 0, ageDays = 0;
    long long gestationWeeks = 0, gestationDays = 0;
    int percentComplete = 0;   // the gauge: 0 to 100
    QString trimester;
    bool overdue = false;      // the trimester label is red
    QString heartbeat, quickening, viability;
    QString birthstone, flower, chinese, astro;
};

// Computes every output from the last period's first day, the cycle and luteal
// lengths (days, as shown) and today's date. Days are counted whole, from date
// to date, so weeks and days are whole; none is negative (gestation is nought
// until conception). A period after today gives no result and
// FuturePeriodText.
DueDateResult dueDate(const QDate &lastPeriod, long double cycle, long double luteal, const QDate &today);

// The ranges of the two lengths: a luteal phase lasts at most 25 days; a
// cycle beyond 100 days is no menstrual cycle.
inline constexpr double MostCycleDays = 100;
inline constexpr double MostLutealDays = 25;

// The window's handler on its sheet (DatePicker, Cycle, Luteal, Conception,
// Due, AgeWeeks, AgeDays, GestationWeeks, GestationDays and the labels): every
// output from the period's first day the date entry holds, the lengths the
// fields hold and today. Lengths that are empty or out of range leave every
// output empty. Returns what the window tells the user (FuturePeriodText), or
// nothing.
QString dueDateRecompute(Sheet &s, const QDate &today);
// The share of the pregnancy complete (0 to 100), from the fetal age the
// sheet shows (none before a computation).
int percentComplete(const Sheet &s);

// Copy and Print lines from the shown texts: DatePicker (its long date text),
// Cycle, Luteal, Conception, Due, AgeWeeks, AgeDays, GestationWeeks,
// GestationDays, PregComplete, Trimester, Heartbeat, Quickening, Viability,
// Birthstone, Chinese, Flower, Astro.
Report dueDateReport(const FieldTexts &t);
// The same from the window's sheet: the date entry in its long date text, the
// lengths in the shortest general form and the share complete.
Report dueDateSheetReport(const Sheet &s);

// A number in the shortest general form ("28", not "28.0").
QString shortNumberText(long double value);

// The window's design table.
const design::Design &dueDateDesign();

} // namespace velmar::household
