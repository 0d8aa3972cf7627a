#pragma once
// Date and time texts of the lunar-data and world-time windows: the patterns
// they show instants in, with the month and day names of a locale, and the
// locale's short date and long time formats for their reports and captions.

#include "platform/time_zone.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace velmar::earth {

// Calendar parts of a date-time number, the time of day rounded to the
// millisecond (a time that rounds up to midnight belongs to the next day).
struct DateTimeParts {
    int year = 0, month = 0, day = 0, dayOfWeek = 0;   // dayOfWeek 1 = Monday .. 7 = Sunday
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
DateTimeParts splitDateTime(DateTimeNumber d);

// "18:20:05 8 April 2024"
QString formatTimeDayMonthYear(DateTimeNumber d, const QLocale &locale);
// "Mon, Apr 08, 2024, 02:20 PM"
QString formatWeekdayDateAmPm(DateTimeNumber d, const QLocale &locale);
// "18:20 UTC 8 April 2024"
QString formatUtcTimeDate(DateTimeNumber d, const QLocale &locale);
// "Monday April 8, 2024 " (with the trailing blank)
QString formatWeekdayMonthDayYear(DateTimeNumber d, const QLocale &locale);

// The locale's short date (with the year in full) and its long time without a zone name.
QString shortDateText(DateTimeNumber d, const QLocale &locale);
QString shortDateText(const QDate &date, const QLocale &locale);
QString longTimeText(DateTimeNumber d, const QLocale &locale);
// The pattern of longTimeText, for time fields.
QString longTimeFormat(const QLocale &locale);

} // namespace velmar::earth
