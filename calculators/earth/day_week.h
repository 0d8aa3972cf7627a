#pragma once
// Day of week and week number of a date typed in one of five layouts.
// Dates are day numbers counted from 1 January 1600 (day 0) to 31 December 3999
// in the Gregorian calendar; -1 stands for an invalid date.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

namespace velmar::earth {

inline constexpr int DayWeekEpoch = 1950;   // two-digit years: 00-49 are 2000-2049, 50-99 1950-1999
inline constexpr int LastDayNumber = 876581; // 31 December 3999

// The layouts of the format box, in order, and the edit mask each puts on the date field.
const QStringList &dayWeekFormats();
QString dayWeekMask(int formatIndex);
// The same mask in the date line's own terms: 0 a digit that must be typed,
// 9 one that may be left blank, "_" shown for a blank position. On the sheet
// the line's text has a blank position as a space.
QString dayWeekLineMask(int formatIndex);
inline const QString DayWeekDefaultFormat = QStringLiteral("mm/dd/yyyy");

bool isLeapYear(int year);
// The day number of year/month/day, or -1 when it is not a date from 1600 to 3999.
int dayNumber(int year, int month, int day);

// Reads `text` against `picture` (m/M month, d/D day, y/Y year digits; the other
// characters are passed over). Text and picture must have the same length; blanks
// inside a field are skipped; a field that holds no digits, or anything but digits
// and blanks, makes the date invalid; a field the picture lacks takes day 1, the
// month and year of `today`. Returns the day number or -1.
int dateStringToDayNumber(const QString &picture, const QString &text, int epoch, int todayYear = 2000,
                          int todayMonth = 1);

// 0 Sunday .. 6 Saturday (1 January 1600 was a Saturday).
int dayOfWeek(int dayNumber);
// ISO 8601 week number; 0 outside 1 January 1600 .. 31 December 3999.
int weekOfYear(int dayNumber);

struct DayWeekResult {
    bool valid = false;
    int weekday = 0;     // 0 Sunday .. 6 Saturday
    int dayOfYear = 0;
    int week = 0;
};
inline const QString ImproperDateMessage = QStringLiteral("You have entered an improper date!");

// The computation of the Display buttons: `text` is the field's text with its
// slashes (ten characters), `format` the layout's text (a picture).
DayWeekResult dayWeekOf(const QString &text, const QString &format);

// The date field's text as its edit mask lays it out (QLineEdit::text() leaves
// out the blanks of positions not typed): each part between the slashes as wide
// as the picture's, an empty position a leading blank.
QString maskedDateText(const QString &text, const QString &picture);

// The handlers of the window, on its sheet (DayWeekEdit, DateFormat and the
// results DayofWeek, DayofYear, WeekNo).
// A key in the date, or Clear: the results are emptied (the date too on Clear).
void dayWeekDateTyped(Sheet &s);
void dayWeekCleared(Sheet &s);
// Another layout chosen (and the window's start): the date takes the layout's
// edit mask (dayWeekLineMask), and it and the results are emptied.
void dayWeekFormatChosen(Sheet &s);
// Display: the day of the week (the user's day name), of the year and the week
// number; returns the message of an improper date, or empty.
QString dayWeekDisplay(Sheet &s);

// Reads DayWeekEdit, DateFormat, DayofWeek, DayofYear, WeekNo.
Report dayWeekReport(const FieldTexts &t);

// The window's design table.
const design::Design &dayWeekDesign();

} // namespace velmar::earth
