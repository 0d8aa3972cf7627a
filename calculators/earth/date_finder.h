#pragma once
// Date finder: the whole days and weeks between two moments, and the moment that
// lies an amount of years, months, weeks, days, hours, minutes and seconds after
// (or before) a starting moment.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QDate>
#include <QTime>

#include <array>
#include <optional>

namespace velmar::earth {

// A moment: a date and a time of day (to the second).
struct Moment {
    QDate date;
    QTime time;
    bool operator==(const Moment &) const = default;
};

// Seconds since 30 December 1899, 00:00 (the date-time number times 86400).
qint64 momentSeconds(const Moment &m);
Moment momentFromSeconds(qint64 seconds);

enum class DateDirection { Forward, Back };

// The amounts, in the order they are applied.
struct DateAmounts {
    qint64 years = 0, months = 0, weeks = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    bool allZero() const { return !years && !months && !weeks && !days && !hours && !minutes && !seconds; }
};

// Accepted dates: 1 October 1752 (the first date the messages name) to 30 December 2999.
inline const QDate FirstAcceptedDate{1752, 10, 1};
inline const QDate LastAcceptedDate{2999, 12, 30};
bool dateAccepted(const QDate &date);

inline const QString DatePriorEntryMessage =
    QStringLiteral("Cannot enter dates prior to October 1, 1752 or later than December 30, 2999.");
inline const QString DatePriorCalcMessage =
    QStringLiteral("Cannot calculate dates prior to October 1, 1752 or later than December 30, 2999.");

// Years and months keep the day, cut to the last day of the target month
// (29 February becomes 28 February in a common year); the time of day is kept.
// Then weeks, days, hours, minutes and seconds. Back subtracts each amount.
// Nothing when the result leaves the years a date can hold (1 to 9999).
std::optional<Moment> applyAmounts(const Moment &start, const DateAmounts &amounts, DateDirection direction);

// Whole days (truncated) of |a - b| and whole weeks of those days.
struct DaysBetween {
    qint64 days = 0;
    qint64 weeks = 0;
};
DaysBetween daysBetween(const Moment &a, const Moment &b);

// The labels of the four date and time fields and the group box for a direction:
// StartDateLabel, StartTimeLabel, EndDateLabel, EndTimeLabel, TimeGroupBox.
std::array<QString, 5> dateLabels(DateDirection direction);

// ---- The window's sheet ----------------------------------------------------------------
// The direction box DirectionCombo, the four date and time pickers (the upper
// pair StartDatePick, StartTimePick: the moment entered; the lower pair
// EndDatePick, EndTimePick: the moment computed), the seven amounts (spin
// boxes, below), the labels of the pickers, the group box TimeGroupBox and the
// results DaysBetweenEdit and WeeksBetweenEdit.
inline constexpr const char *DateAmountNames[7] = {"YearsEdit", "MonthsEdit",  "WeeksEdit",  "DaysEdit",
                                                   "HoursEdit", "MinutesEdit", "SecondsEdit"};

// The moment the upper and the lower pair of pickers show.
Moment dateFinderUpper(const Sheet &s);
Moment dateFinderLower(const Sheet &s);

// The reset (Clear, a picker changed): forward direction and its labels, the
// amounts 0 (amounts taken back bring the lower moment back to the upper one),
// the results empty. `now`, when given, goes into both pairs of pickers.
void dateFinderReset(Sheet &s, const std::optional<Moment> &now);
// The whole days and weeks between the upper and the lower moment.
void dateFinderShowDaysBetween(Sheet &s);
// The lower moment from the upper one and the amounts in the chosen direction,
// then the days and weeks between. A date outside the accepted ones (entered or
// computed) gives its message, and the reset takes the window back to `now`
// (both pairs of pickers, no amounts, no results); empty when computed.
QString dateFinderCompute(Sheet &s, const Moment &now);
// A new direction: its labels, then the computation.
QString dateFinderDirectionChanged(Sheet &s, const Moment &now);

// The report. Reads DirectionCombo, StartDateLabel, StartTimeLabel, EndDateLabel,
// EndTimeLabel, TimeGroupBox, the amounts YearsEdit .. SecondsEdit, DaysBetweenEdit,
// WeeksBetweenEdit and the dates and times as the report writes them:
// StartDatePick, StartTimePick, EndDatePick, EndTimePick.
Report dateFinderReport(const FieldTexts &t);
// The report of the window's sheet: the dates in the user's short form.
Report dateFinderSheetReport(const Sheet &s);

// The window's design table.
const design::Design &dateFinderDesign();

} // namespace velmar::earth
