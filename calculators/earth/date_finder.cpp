#include "calculators/earth/date_finder.h"

#include "calculators/earth/world_time_texts.h"

#include <QLocale>

#include <cstdlib>

namespace velmar::earth {

namespace {

const qint64 EpochJulianDay = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 SecondsPerDay = 86400;

} // namespace

qint64 momentSeconds(const Moment &m)
{
    return (m.date.toJulianDay() - EpochJulianDay) * SecondsPerDay + QTime(0, 0).secsTo(m.time);
}

Moment momentFromSeconds(qint64 seconds)
{
    qint64 days = seconds / SecondsPerDay;
    qint64 rest = seconds % SecondsPerDay;
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    return {QDate::fromJulianDay(EpochJulianDay + days), QTime(0, 0).addSecs(int(rest))};
}

bool dateAccepted(const QDate &date)
{
    return date.isValid() && date >= FirstAcceptedDate && date <= LastAcceptedDate;
}

std::optional<Moment> applyAmounts(const Moment &start, const DateAmounts &amounts, DateDirection direction)
{
    const qint64 sign = direction == DateDirection::Back ? -1 : 1;
    // Amounts beyond what any date can reach are refused before they overflow.
    constexpr qint64 Limit = 100000000;
    for (qint64 v : {amounts.years, amounts.months, amounts.weeks, amounts.days})
        if (std::llabs(v) > Limit)
            return std::nullopt;
    auto inYears = [](const QDate &d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; };
    QDate date = start.date.addYears(int(sign * amounts.years));
    if (!inYears(date))
        return std::nullopt;
    date = date.addMonths(int(sign * amounts.months));
    if (!inYears(date))
        return std::nullopt;
    qint64 s = momentSeconds({date, start.time});
    s += sign * (amounts.weeks * 7 * SecondsPerDay + amounts.days * SecondsPerDay + amounts.hours * 3600 +
                 amounts.minutes * 60 + amounts.seconds);
    const Moment result = momentFromSeconds(s);
    if (!inYears(result.date))
        return std::nullopt;
    return result;
}

DaysBetween daysBetween(const Moment &a, const Moment &b)
{
    const qint64 days = std::llabs(momentSeconds(a) - momentSeconds(b)) / SecondsPerDay;
    return {days, days / 7};
}

std::array<QString, 5> dateLabels(DateDirection direction)
{
    if (direction == DateDirection::Back)
        return {QStringLiteral("Ending date:"), QStringLiteral("Ending time:"), QStringLiteral("Beginning date:"),
                QStringLiteral("Beginning time:"), QStringLiteral(" Time to Subtract ")};
    return {QStringLiteral("Beginning date:"), QStringLiteral("Beginning time:"), QStringLiteral("Ending date:"),
            QStringLiteral("Ending time:"), QStringLiteral("Time to Add ")};
}

namespace {

DateDirection directionOf(const Sheet &s)
{
    return s.index("DirectionCombo") == 1 ? DateDirection::Back : DateDirection::Forward;
}

void showLabels(Sheet &s, DateDirection direction)
{
    const std::array<QString, 5> labels = dateLabels(direction);
    s.setText("StartDateLabel", labels[0]);
    s.setText("StartTimeLabel", labels[1]);
    s.setText("EndDateLabel", labels[2]);
    s.setText("EndTimeLabel", labels[3]);
    s.setText("TimeGroupBox", labels[4]);
}

void setLower(Sheet &s, const Moment &m)
{
    s.setDate("EndDatePick", m.date);
    s.setTime("EndTimePick", m.time);
}

} // namespace

Moment dateFinderUpper(const Sheet &s)
{
    return {s.date("StartDatePick"), s.time("StartTimePick")};
}

Moment dateFinderLower(const Sheet &s)
{
    return {s.date("EndDatePick"), s.time("EndTimePick")};
}

void dateFinderReset(Sheet &s, const std::optional<Moment> &now)
{
    if (now) {
        s.setDate("StartDatePick", now->date);
        s.setTime("StartTimePick", now->time);
        setLower(s, *now);
    }
    s.setIndex("DirectionCombo", 0);
    showLabels(s, DateDirection::Forward);
    bool anyAmount = false;
    for (const char *name : DateAmountNames) {
        anyAmount = anyAmount || s.index(QLatin1String(name)) != 0;
        s.setIndex(QLatin1String(name), 0);
    }
    if (anyAmount)
        setLower(s, dateFinderUpper(s));
    s.clear({"DaysBetweenEdit", "WeeksBetweenEdit"});
}

void dateFinderShowDaysBetween(Sheet &s)
{
    const DaysBetween between = daysBetween(dateFinderUpper(s), dateFinderLower(s));
    s.set("DaysBetweenEdit", static_cast<long double>(between.days));
    s.set("WeeksBetweenEdit", static_cast<long double>(between.weeks));
}

QString dateFinderCompute(Sheet &s, const Moment &now)
{
    if (!dateAccepted(dateFinderUpper(s).date)) {
        dateFinderReset(s, now);
        return DatePriorEntryMessage;
    }
    DateAmounts a;
    qint64 *const amounts[7] = {&a.years, &a.months, &a.weeks, &a.days, &a.hours, &a.minutes, &a.seconds};
    for (int i = 0; i < 7; ++i)
        *amounts[i] = s.index(QLatin1String(DateAmountNames[i]));
    const std::optional<Moment> result = applyAmounts(dateFinderUpper(s), a, directionOf(s));
    if (!result || !dateAccepted(result->date)) {
        dateFinderReset(s, now);
        return DatePriorCalcMessage;
    }
    setLower(s, *result);
    dateFinderShowDaysBetween(s);
    return QString();
}

QString dateFinderDirectionChanged(Sheet &s, const Moment &now)
{
    showLabels(s, directionOf(s));
    return dateFinderCompute(s, now);
}

Report dateFinderReport(const FieldTexts &t)
{
    const QStringList body = {
        QStringLiteral(" Direction to calculate: ") + t["DirectionCombo"],
        t["StartDateLabel"] + QLatin1Char(' ') + t["StartDatePick"],
        t["StartTimeLabel"] + QLatin1Char(' ') + t["StartTimePick"],
        QStringLiteral("****** ") + t["TimeGroupBox"] + QStringLiteral(" ******"),
        QStringLiteral(" Years: ") + t["YearsEdit"],
        QStringLiteral(" Months: ") + t["MonthsEdit"],
        QStringLiteral(" Weeks: ") + t["WeeksEdit"],
        QStringLiteral(" Days: ") + t["DaysEdit"],
        QStringLiteral(" Hours: ") + t["HoursEdit"],
        QStringLiteral(" Minutes: ") + t["MinutesEdit"],
        QStringLiteral(" Seconds: ") + t["SecondsEdit"],
        QStringLiteral(" "),
        t["EndDateLabel"] + QLatin1Char(' ') + t["EndDatePick"],
        t["EndTimeLabel"] + QLatin1Char(' ') + t["EndTimePick"],
        QStringLiteral(" ") + t["DaysBetweenEdit"] + QStringLiteral(" days between dates."),
        QStringLiteral(" ") + t["WeeksBetweenEdit"] + QStringLiteral(" weeks between dates."),
    };
    return Report{.clipboard = QStringList{QStringLiteral(" DATE CALCULATION")} + body,
                  .file = QStringList{QStringLiteral(" -------- DATE CALCULATION --------")} + body,
                  .leadIn = LeadIn::ThreeSpaces};
}

Report dateFinderSheetReport(const Sheet &s)
{
    FieldTexts t = s.reportTexts();
    const QLocale locale;
    t.set(QStringLiteral("StartDatePick"), shortDateText(s.date("StartDatePick"), locale));
    t.set(QStringLiteral("EndDatePick"), shortDateText(s.date("EndDatePick"), locale));
    return dateFinderReport(t);
}

} // namespace velmar::earth
