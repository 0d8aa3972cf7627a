#include "calculators/earth/day_week.h"

#include <QLocale>

#include <algorithm>

namespace velmar::earth {

namespace {

constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int monthLength(int year, int month)
{
    return month == 2 && isLeapYear(year) ? 29 : DaysInMonth[month - 1];
}

// Days from 1 January 1600 to 1 January of `year`.
int daysBeforeYear(int year)
{
    const int y = year - 1600;
    // Leap years in [1600, year): 1600 itself counts.
    const int leaps = (y + 3) / 4 - (y + 99) / 100 + (y + 399) / 400;
    return y * 365 + leaps;
}

// The digits of one field of the text: the characters at the picture's positions
// of `letter`, blanks skipped. -1 when there is no such position, -2 when the
// field holds no digit or anything but digits and blanks.
int readField(const QString &picture, const QString &text, QChar letter)
{
    bool any = false;
    QString digits;
    for (int i = 0; i < picture.size(); ++i) {
        if (picture[i].toLower() != letter)
            continue;
        any = true;
        const QChar c = text[i];
        if (c == QLatin1Char(' '))
            continue;
        if (!c.isDigit() || c.unicode() > 127)
            return -2;
        digits += c;
    }
    if (!any)
        return -1;
    if (digits.isEmpty() || digits.size() > 6)
        return -2;
    return digits.toInt();
}

} // namespace

const QStringList &dayWeekFormats()
{
    static const QStringList formats = {QStringLiteral("mm/dd/yyyy"), QStringLiteral("dd/mm/yyyy"),
                                        QStringLiteral("MM/DD/yyyy"), QStringLiteral("DD/MM/yyyy"),
                                        QStringLiteral("yyyy/mm/dd")};
    return formats;
}

QString dayWeekMask(int formatIndex)
{
    switch (formatIndex) {
    case 2:
    case 3: return QStringLiteral("!99/99/0000;1;_");
    case 4: return QStringLiteral("!0000/00/00;1;_");
    default: return QStringLiteral("!00/00/0000;1;_");
    }
}

QString dayWeekLineMask(int formatIndex)
{
    QString mask = dayWeekMask(formatIndex);
    mask.remove(QLatin1Char('!'));
    return mask.left(mask.indexOf(QLatin1Char(';'))) + QStringLiteral(";_");
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int dayNumber(int year, int month, int day)
{
    if (year < 1600 || year > 3999 || month < 1 || month > 12 || day < 1 || day > monthLength(year, month))
        return -1;
    int n = daysBeforeYear(year);
    for (int m = 1; m < month; ++m)
        n += monthLength(year, m);
    return n + day - 1;
}

int dateStringToDayNumber(const QString &picture, const QString &text, int epoch, int todayYear, int todayMonth)
{
    if (picture.size() != text.size())
        return -1;
    int month = readField(picture, text, QLatin1Char('m'));
    int day = readField(picture, text, QLatin1Char('d'));
    int year = readField(picture, text, QLatin1Char('y'));
    if (month == -2 || day == -2 || year == -2)
        return -1;
    if (month == -1)
        month = todayMonth;
    if (day == -1)
        day = 1;
    if (year == -1) {
        year = todayYear;
    } else if (year < 100) {
        const int century = epoch / 100 * 100;
        year += century;
        if (year < epoch)
            year += 100;
    }
    return dayNumber(year, month, day);
}

int dayOfWeek(int dayNumber)
{
    return (dayNumber + 6) % 7;
}

int weekOfYear(int n)
{
    if (n < 0 || n > LastDayNumber)
        return 0;
    // Monday = 0 .. Sunday = 6; the Thursday of the day's week decides the year.
    const int mondayBased = (dayOfWeek(n) + 6) % 7;
    const int thursday = n - mondayBased + 3;
    int year = 1600;
    while (year < 4000 && daysBeforeYear(year + 1) <= thursday)
        ++year;
    if (thursday < 0)
        year = 1599;   // the Thursday of 1 January 1600's week lies in 1599
    const int firstOfYear = year >= 1600 ? daysBeforeYear(year) : -365;
    return (thursday - firstOfYear) / 7 + 1;
}

DayWeekResult dayWeekOf(const QString &text, const QString &format)
{
    QString t = text;
    QString picture = format;
    if (format == QLatin1String("yyyy/mm/dd")) {
        const QString year = t.left(4);
        t = t.mid(5) + QLatin1Char('/') + year;
        picture = QStringLiteral("mm/dd/yyyy");
    }
    const QString january = QStringLiteral("01/01/") + t.right(4);
    const int a = dateStringToDayNumber(picture, t, DayWeekEpoch);
    const int b = dateStringToDayNumber(picture, january, DayWeekEpoch);
    DayWeekResult r;
    if (a < 0 || b < 0)
        return r;
    r.valid = true;
    r.weekday = dayOfWeek(a);
    r.week = weekOfYear(a);
    r.dayOfYear = a - b + 1;
    return r;
}

QString maskedDateText(const QString &text, const QString &picture)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const QStringList widths = picture.split(QLatin1Char('/'));
    if (parts.size() != widths.size())
        return text;
    QStringList laid;
    for (qsizetype i = 0; i < parts.size(); ++i)
        laid << parts[i].rightJustified(widths[i].size(), QLatin1Char(' '));
    return laid.join(QLatin1Char('/'));
}

void dayWeekDateTyped(Sheet &s)
{
    for (const char *name : {"DayofWeek", "DayofYear", "WeekNo"})
        s.setText(QString::fromLatin1(name), QString());
}

void dayWeekCleared(Sheet &s)
{
    s.setText("DayWeekEdit", QString());
    dayWeekDateTyped(s);
}

void dayWeekFormatChosen(Sheet &s)
{
    s.setMask("DayWeekEdit", dayWeekLineMask(std::max(0, s.index("DateFormat"))));
    dayWeekCleared(s);
}

QString dayWeekDisplay(Sheet &s)
{
    const QString format = s.text("DateFormat");
    const DayWeekResult r = dayWeekOf(maskedDateText(s.text("DayWeekEdit"), format), format);
    if (!r.valid) {
        dayWeekDateTyped(s);
        return ImproperDateMessage;
    }
    s.setText("DayofWeek", QLocale().dayName(r.weekday == 0 ? 7 : r.weekday, QLocale::LongFormat));
    s.setText("WeekNo", QString::number(r.week));
    s.setText("DayofYear", QString::number(r.dayOfYear));
    return QString();
}

Report dayWeekReport(const FieldTexts &t)
{
    const QStringList body = {
        QStringLiteral(" Date: ") + t["DayWeekEdit"],
        QStringLiteral(" Date Format: ") + t["DateFormat"],
        QStringLiteral(" Day of Week: ") + t["DayofWeek"],
        QStringLiteral(" Day of Year: ") + t["DayofYear"],
        QStringLiteral(" Week Number: ") + t["WeekNo"],
    };
    return Report{.clipboard = QStringList{QStringLiteral(" WEEK DAY/NUMBER")} + body,
                  .file = QStringList{QStringLiteral(" -------- WEEK DAY/NUMBER --------")} + body,
                  .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::earth
