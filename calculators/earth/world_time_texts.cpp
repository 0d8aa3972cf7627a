#include "calculators/earth/world_time_texts.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace velmar::earth {

DateTimeParts splitDateTime(DateTimeNumber d)
{
    double days = std::floor(d);
    long long ms = std::llround((d - days) * 86400000.0);
    if (ms >= 86400000) {
        days += 1;
        ms -= 86400000;
    }
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    DateTimeParts p;
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    p.dayOfWeek = date.dayOfWeek();
    p.hour = static_cast<int>(ms / 3600000);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.millisecond = static_cast<int>(ms % 1000);
    return p;
}

namespace {

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatTimeDayMonthYear(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    return two(p.hour) + ':' + two(p.minute) + ':' + two(p.second) + ' ' + QString::number(p.day) + ' ' +
           locale.monthName(p.month, QLocale::LongFormat) + ' ' + QString::number(p.year);
}

QString formatWeekdayDateAmPm(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return locale.dayName(p.dayOfWeek, QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.monthName(p.month, QLocale::ShortFormat) + ' ' + two(p.day) + QStringLiteral(", ") +
           QString::number(p.year) + QStringLiteral(", ") + two(hour12) + ':' + two(p.minute) +
           (p.hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString formatUtcTimeDate(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    return two(p.hour) + ':' + two(p.minute) + QStringLiteral(" UTC ") + QString::number(p.day) + ' ' +
           locale.monthName(p.month, QLocale::LongFormat) + ' ' + QString::number(p.year);
}

QString formatWeekdayMonthDayYear(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    return locale.dayName(p.dayOfWeek, QLocale::LongFormat) + ' ' + locale.monthName(p.month, QLocale::LongFormat) +
           ' ' + QString::number(p.day) + QStringLiteral(", ") + QString::number(p.year) + ' ';
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    // The locale's short form, but with the year in full: these windows take
    // dates of several centuries, and "2/29/08" would not tell 1908 from 2008.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

QString shortDateText(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    return shortDateText(QDate(p.year, p.month, p.day), locale);
}

QString longTimeFormat(const QLocale &locale)
{
    // The long format names the zone ("t"); these clocks show the time alone.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

QString longTimeText(DateTimeNumber d, const QLocale &locale)
{
    const DateTimeParts p = splitDateTime(d);
    return locale.toString(QTime(p.hour, p.minute, p.second), longTimeFormat(locale));
}

} // namespace velmar::earth
