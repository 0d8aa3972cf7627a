#include "platform/time_zone.h"

#include <QTimeZone>

#include <QList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace velmar {

namespace {

constexpr double MinutesPerDay = 1440;
// A moment within about a ten-thousandth of a second of a change has reached it.
constexpr double ReachedTolerance = 1e-4 / 86400;

constexpr std::chrono::sys_days Epoch = std::chrono::sys_days(std::chrono::year(1899) / 12 / 30);

int daysInMonth(int year, int month)
{
    const auto last = std::chrono::year_month_day_last(std::chrono::year(year),
                                                       std::chrono::month_day_last(std::chrono::month(month)));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int weekdayOf(int year, int month, int day)   // 0 = Sunday
{
    const std::chrono::weekday wd{std::chrono::sys_days(std::chrono::year(year) / month / day)};
    return static_cast<int>(wd.c_encoding());
}

bool reached(DateTimeNumber t, DateTimeNumber change)
{
    return t >= change - ReachedTolerance;
}

} // namespace

DateTimeNumber encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    const auto date = std::chrono::sys_days(std::chrono::year(year) / month / day);
    const double days = static_cast<double>((date - Epoch).count());
    return days + (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

DateTimeNumber datePart(DateTimeNumber d)
{
    return std::floor(d);
}

DateTimeNumber timePart(DateTimeNumber d)
{
    return d - std::floor(d);
}

int yearOf(DateTimeNumber d)
{
    const auto days = Epoch + std::chrono::days(static_cast<long>(std::floor(d)));
    return static_cast<int>(std::chrono::year_month_day(days).year());
}

DateTimeNumber fromQDateTime(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return encodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                          time.msec());
}

QDateTime toQDateTime(DateTimeNumber d)
{
    const auto days = Epoch + std::chrono::days(static_cast<long>(std::floor(d)));
    const std::chrono::year_month_day ymd(days);
    const QDate date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day())));
    const int ms = std::clamp(static_cast<int>(std::lround(timePart(d) * 86400000.0)), 0, 86399999);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms));
}

DateTimeNumber changeMoment(const SystemTime &change, int year)
{
    if (change.wMonth < 1 || change.wMonth > 12 || change.wDayOfWeek < 0 || change.wDayOfWeek > 6)
        return 0;
    const int days = daysInMonth(year, change.wMonth);
    const int firstWeekday = weekdayOf(year, change.wMonth, 1);
    int day = 1 + (change.wDayOfWeek - firstWeekday + 7) % 7;   // the first such weekday
    const int nth = std::clamp(change.wDay, 1, 5);
    day += 7 * (nth - 1);
    while (day > days)   // "5": the last one of the month
        day -= 7;
    return encodeDateTime(year, change.wMonth, day, change.wHour, change.wMinute, change.wSecond,
                          change.wMilliseconds);
}

DaylightInformation daylightInformation(const TimeZoneInformation &zone, int year)
{
    DaylightInformation info;
    if (zone.StandardDate.wMonth == 0 || zone.DaylightDate.wMonth == 0)
        return info;
    info.hasRule = true;
    info.daylightStart = changeMoment(zone.DaylightDate, year);
    info.standardStart = changeMoment(zone.StandardDate, year);
    info.standardOffset = zone.Bias + zone.StandardBias;
    info.daylightOffset = zone.Bias + zone.DaylightBias;
    return info;
}

bool isDaylightTime(const TimeZoneInformation &zone, DateTimeNumber local)
{
    const DaylightInformation info = daylightInformation(zone, yearOf(local));
    if (!info.hasRule)
        return false;
    const DateTimeNumber d = info.daylightStart, s = info.standardStart;
    if (d < s)
        return reached(local, d) && !reached(local, s);
    if (s < d)
        return !reached(local, s) || reached(local, d);
    return false;
}

DateTimeNumber localToUniversalPreferDaylight(const TimeZoneInformation &zone, DateTimeNumber local)
{
    const DaylightInformation info = daylightInformation(zone, yearOf(local));
    if (!info.hasRule)
        return local + zone.Bias / MinutesPerDay;
    const double shift = (info.standardOffset - info.daylightOffset) / MinutesPerDay;
    // The clock jumps forward at D: the local times up to D + shift never happen.
    if (shift > 0 && reached(local, info.daylightStart) && !reached(local, info.daylightStart + shift))
        return 0;
    // The clock goes back at S: the hour before S comes twice; take it as daylight time.
    if (shift > 0 && reached(local, info.standardStart - shift) && !reached(local, info.standardStart))
        return local + info.daylightOffset / MinutesPerDay;
    const int offset = isDaylightTime(zone, local) ? info.daylightOffset : info.standardOffset;
    return local + offset / MinutesPerDay;
}

DateTimeNumber universalToLocal(const TimeZoneInformation &zone, DateTimeNumber universal)
{
    const DaylightInformation info = daylightInformation(zone, yearOf(universal));
    if (!info.hasRule)
        return universal - zone.Bias / MinutesPerDay;
    const DateTimeNumber start = info.daylightStart + info.standardOffset / MinutesPerDay;
    const DateTimeNumber end = info.standardStart + info.daylightOffset / MinutesPerDay;
    bool daylight = false;
    if (start < end)
        daylight = reached(universal, start) && !reached(universal, end);
    else if (end < start)
        daylight = !reached(universal, end) || reached(universal, start);
    return universal - (daylight ? info.daylightOffset : info.standardOffset) / MinutesPerDay;
}

TimeZoneInformation zoneInformation(const QTimeZone &zone, int year)
{
    TimeZoneInformation info;
    const QDateTime middle(QDate(year, 7, 1), QTime(0, 0), Qt::UTC);
    const QDateTime january(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    if (!zone.isValid()) {
        return info;   // universal time
    }
    info.Bias = -zone.standardTimeOffset(middle) / 60;
    if (!zone.hasTransitions())
        return info;

    // The year's changes, each with the local clock time just before it.
    struct Change {
        QDateTime localBefore;
        bool toDaylight;
        int offsetBefore, offsetAfter;
    };
    QList<Change> changes;
    const QDateTime from = january.addDays(-2);
    const QDateTime to = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC).addDays(2);
    for (const QTimeZone::OffsetData &t : zone.transitions(from, to)) {
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        if (before == t.offsetFromUtc)
            continue;
        const QDateTime local = t.atUtc.addSecs(before).toTimeSpec(Qt::UTC);
        if (local.date().year() != year)
            continue;
        // A change that moves the clock forward starts daylight time, also
        // where the data counts the winter clock as a negative daylight time
        // (Ireland).
        changes.append({local, t.offsetFromUtc > before, before, t.offsetFromUtc});
    }
    if (changes.size() != 2 || changes[0].toDaylight == changes[1].toDaylight)
        return info;   // no daylight-saving time this year, or changes the record cannot hold
    const Change &toDaylight = changes[0].toDaylight ? changes[0] : changes[1];
    const Change &toStandard = changes[0].toDaylight ? changes[1] : changes[0];
    auto asRule = [](const QDateTime &local) {
        SystemTime st;
        const QDate date = local.date();
        st.wMonth = date.month();
        st.wDayOfWeek = date.dayOfWeek() % 7;
        st.wDay = (date.day() - 1) / 7 + 1;
        st.wHour = local.time().hour();
        st.wMinute = local.time().minute();
        st.wSecond = local.time().second();
        return st;
    };
    info.Bias = -toDaylight.offsetBefore / 60;
    info.StandardBias = 0;
    info.DaylightBias = -(toDaylight.offsetAfter - toDaylight.offsetBefore) / 60;
    info.DaylightDate = asRule(toDaylight.localBefore);
    info.StandardDate = asRule(toStandard.localBefore);
    return info;
}

TimeZoneInformation computerTimeZone(int year)
{
    return zoneInformation(QTimeZone::systemTimeZone(), year);
}

namespace {

constexpr double UnixEpochDays = 25569;   // 1970-01-01 as a date-time number
constexpr double SecondsPerDay = 86400;

QDateTime utcAt(DateTimeNumber d)
{
    return QDateTime::fromMSecsSinceEpoch(std::llround((d - UnixEpochDays) * SecondsPerDay * 1000), Qt::UTC);
}

// Whether the zone's clock is ahead of its standard time at `at`. The data
// of a few zones (Ireland, Morocco) calls their summer clock the standard
// one and the winter (or Ramadan) clock a negative daylight time; there the
// clock counts as daylight time when it is not in that negative period.
bool zoneDaylight(const QTimeZone &zone, const QDateTime &at)
{
    const int shift = zone.offsetFromUtc(at) - zone.standardTimeOffset(at);
    if (shift != 0)
        return shift > 0;
    constexpr int YearDays = 366;
    for (const QTimeZone::OffsetData &t : zone.transitions(at.addDays(-YearDays), at.addDays(YearDays)))
        if (t.daylightTimeOffset < 0)
            return true;
    return false;
}

} // namespace

PlaceZone::PlaceZone(const TimeZoneInformation &yearlyRule, const QByteArray &zoneId)
    : rule(yearlyRule)
{
    if (isZoneName(zoneId))
        zone = QTimeZone(zoneId);
}

bool isZoneName(const QByteArray &name)
{
    constexpr int MaxLength = 64;
    if (name.isEmpty() || name.size() > MaxLength)
        return false;
    for (const QByteArray &part : name.split('/')) {
        if (part.isEmpty())
            return false;
        for (const char c : part) {
            const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            if (!letterOrDigit && c != '_' && c != '+' && c != '-')
                return false;
        }
    }
    return true;
}

PlaceTime placeTimeAt(const PlaceZone &place, DateTimeNumber universal)
{
    PlaceTime result;
    if (place.usesZoneData()) {
        const QDateTime at = utcAt(universal);
        result.local = universal + place.zone.offsetFromUtc(at) / SecondsPerDay;
        result.daylight = zoneDaylight(place.zone, at);
        return result;
    }
    result.local = universalToLocal(place.rule, universal);
    const DaylightInformation info = daylightInformation(place.rule, yearOf(universal));
    if (info.hasRule && info.daylightOffset != info.standardOffset) {
        const long offset = std::lround((universal - result.local) * MinutesPerDay);
        result.daylight = offset == info.daylightOffset;
    }
    return result;
}

PlaceUniversal placeUniversalOf(const PlaceZone &place, DateTimeNumber local)
{
    PlaceUniversal result;
    if (place.usesZoneData()) {
        // The offsets in force around that clock time; each that leads to an
        // instant where it is in force is an answer.
        const QDateTime clock = utcAt(local);
        const QDateTime from = clock.addDays(-2), to = clock.addDays(2);
        const QTimeZone::OffsetDataList changes = place.zone.transitions(from, to);
        QList<int> offsets{place.zone.offsetFromUtc(from)};
        for (const QTimeZone::OffsetData &t : changes)
            offsets.append(t.offsetFromUtc);
        std::optional<int> chosen;
        for (const int offset : offsets) {
            if (place.zone.offsetFromUtc(clock.addSecs(-offset)) == offset && (!chosen || offset > *chosen))
                chosen = offset;
        }
        if (!chosen) {
            // Skipped when the clock went forward: the offset after the change.
            // The clock time of the change itself counts as reached, as with
            // a rule.
            chosen = *std::max_element(offsets.cbegin(), offsets.cend());
            result.skipped = true;
            for (const QTimeZone::OffsetData &t : changes) {
                const int before = place.zone.offsetFromUtc(t.atUtc.addSecs(-1));
                if (t.atUtc.addSecs(before) == clock)
                    result.skipped = false;
            }
        }
        result.universal = local - *chosen / SecondsPerDay;
        result.daylight = zoneDaylight(place.zone, utcAt(result.universal));
        return result;
    }
    const DaylightInformation info = daylightInformation(place.rule, yearOf(local));
    result.universal = local + place.rule.Bias / MinutesPerDay;
    if (info.hasRule) {
        const double gap = (info.standardOffset - info.daylightOffset) / MinutesPerDay;
        result.skipped = gap > 0 && local > info.daylightStart + ReachedTolerance &&
                         local < info.daylightStart + gap - ReachedTolerance;
        result.daylight = isDaylightTime(place.rule, local);
        result.universal = local + (result.daylight ? info.daylightOffset : info.standardOffset) / MinutesPerDay;
    }
    return result;
}

} // namespace velmar
