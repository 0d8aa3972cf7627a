#include "calculators/earth/world_time.h"

#include "calculators/earth/world_time_texts.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"

#include <cmath>

namespace velmar {

namespace {

constexpr double WorldMinutesPerDay = 1440.0;
// A moment within about a ten-thousandth of a second of a change has reached it.
constexpr double Tolerance = 1e-4 / 86400;

const QString &localText(bool daylight)
{
    return daylight ? LocalDaylightText : LocalStandardText;
}

const QString &worldText(bool daylight)
{
    return daylight ? WorldDaylightText : WorldStandardText;
}

// The place's fields for universal moment u; left alone without a readable rule.
void setPlaceFields(WorldTimeResult &r, const std::optional<TimeZoneInformation> &place, DateTimeNumber u)
{
    if (!place)
        return;
    const PlaceClock clock = placeClockAt(*place, u);
    r.world = clock.time;
    r.worldDst = worldText(clock.daylight);
}

} // namespace

ZoneOfYear &computerZoneSource()
{
    static ZoneOfYear source = [](int year) { return computerTimeZone(year); };
    return source;
}

bool localIsDaylight(const ZoneOfYear &computer, DateTimeNumber local)
{
    return isDaylightTime(computer(yearOf(local)), local);
}

PlaceClock placeClockAt(const TimeZoneInformation &place, DateTimeNumber universal)
{
    PlaceClock clock;
    clock.time = universalToLocal(place, universal);
    const DaylightInformation info = daylightInformation(place, yearOf(universal));
    if (info.hasRule && info.daylightOffset != info.standardOffset) {
        const long offset = std::lround((universal - clock.time) * WorldMinutesPerDay);
        clock.daylight = offset == info.daylightOffset;
    }
    return clock;
}

WorldTimeResult worldTimeFromLocal(DateTimeNumber local, const ZoneOfYear &computer,
                                   const std::optional<TimeZoneInformation> &place)
{
    WorldTimeResult r;
    r.localDst = localText(localIsDaylight(computer, local));
    const DateTimeNumber u = localToUniversalPreferDaylight(computer(yearOf(local)), local);
    if (u == 0) {
        // A clock time skipped when daylight-saving time starts: nothing to convert.
        r.warning = true;
        return r;
    }
    r.universal = u;
    setPlaceFields(r, place, u);
    return r;
}

WorldTimeResult worldTimeFromUniversal(DateTimeNumber universal, const ZoneOfYear &computer,
                                       const std::optional<TimeZoneInformation> &place)
{
    WorldTimeResult r;
    const DateTimeNumber local = universalToLocal(computer(yearOf(universal)), universal);
    r.local = local;
    r.localDst = localText(localIsDaylight(computer, local));
    setPlaceFields(r, place, universal);
    return r;
}

WorldTimeResult worldTimeFromWorld(DateTimeNumber world, const ZoneOfYear &computer,
                                   const std::optional<TimeZoneInformation> &place)
{
    WorldTimeResult r;
    if (!place)
        return r;
    const DaylightInformation info = daylightInformation(*place, yearOf(world));
    DateTimeNumber u = world + place->Bias / WorldMinutesPerDay;
    bool daylight = false;
    if (info.hasRule) {
        // The clock times skipped when the place's daylight-saving time starts.
        const double gap = (info.standardOffset - info.daylightOffset) / WorldMinutesPerDay;
        if (gap > 0 && world > info.daylightStart + Tolerance && world < info.daylightStart + gap - Tolerance)
            r.warning = true;
        daylight = isDaylightTime(*place, world);
        u = world + (daylight ? info.daylightOffset : info.standardOffset) / WorldMinutesPerDay;
    }
    r.worldDst = worldText(daylight);
    r.universal = u;
    const DateTimeNumber local = universalToLocal(computer(yearOf(u)), u);
    r.local = local;
    r.localDst = localText(localIsDaylight(computer, local));
    return r;
}

std::optional<TimeZoneInformation> worldPlaceZone(const QStringList &rules, int index)
{
    if (index < 0 || index >= rules.size())
        return std::nullopt;
    return ParsePlaceRule(rules[index]);
}

int worldPlaceIndex(int saved, int count)
{
    if (count <= 0)
        return -1;
    return saved >= 0 && saved < count ? saved : 0;
}

int readWorldTimeListIndex(const QString &iniFileName)
{
    return IniFile(iniFileName).readInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), 0);
}

void writeWorldTimeListIndex(const QString &iniFileName, int index)
{
    IniFile(iniFileName).writeInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), index);
}

QString worldTimeCaption(DateTimeNumber now, const QLocale &locale)
{
    return QStringLiteral("Local time:  ") + formatWeekdayMonthDayYear(now, locale) + QLatin1Char(' ') +
           longTimeText(now, locale);
}

Report worldTimeReport(const FieldTexts &t)
{
    Report report;
    report.clipboard = QStringList{
        QStringLiteral("  WORLD TIME"),
        QStringLiteral("  Local Date: ") + t["WTimeDate"],
        QStringLiteral("  Local Time: ") + t["WTimeTime"],
        t["LocalDST"],
        QStringLiteral(" "),
        QStringLiteral("  Greenwich Mean Time (GMT): ") + t["GMT"],
        QStringLiteral("  Universal Coordinated Time (UTC): ") + t["GMT"],
        QStringLiteral(" "),
        QStringLiteral("  World Location: ") + t["EarthLocList"],
        QStringLiteral("  World Date: ") + t["WorldDate"],
        QStringLiteral("  World Time: ") + t["WorldTime"],
        t["WorldDST"],
    };
    report.leadIn = LeadIn::None;
    return report;
}

} // namespace velmar
