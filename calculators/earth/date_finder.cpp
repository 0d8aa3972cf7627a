#include "calculators/earth/date_finder.h"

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

} // namespace velmar::earth
