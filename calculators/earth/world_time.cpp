#include "calculators/earth/world_time.h"

#include "calculators/earth/world_time_texts.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"

namespace velmar::earth {

namespace {

const QString &localText(bool daylight)
{
    return daylight ? LocalDaylightText : LocalStandardText;
}

const QString &worldText(bool daylight)
{
    return daylight ? WorldDaylightText : WorldStandardText;
}

// The place's fields for universal moment u; left alone without a readable rule.
void setPlaceFields(WorldTimeResult &r, const std::optional<PlaceZone> &place, DateTimeNumber u)
{
    if (!place)
        return;
    const PlaceTime clock = placeTimeAt(*place, u);
    r.world = clock.local;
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

WorldTimeResult worldTimeFromLocal(DateTimeNumber local, const ZoneOfYear &computer,
                                   const std::optional<PlaceZone> &place)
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
                                       const std::optional<PlaceZone> &place)
{
    WorldTimeResult r;
    const DateTimeNumber local = universalToLocal(computer(yearOf(universal)), universal);
    r.local = local;
    r.localDst = localText(localIsDaylight(computer, local));
    setPlaceFields(r, place, universal);
    return r;
}

WorldTimeResult worldTimeFromWorld(DateTimeNumber world, const ZoneOfYear &computer,
                                   const std::optional<PlaceZone> &place)
{
    WorldTimeResult r;
    if (!place)
        return r;
    const PlaceUniversal u = placeUniversalOf(*place, world);
    r.warning = u.skipped;
    r.worldDst = worldText(u.daylight);
    r.universal = u.universal;
    const DateTimeNumber local = universalToLocal(computer(yearOf(u.universal)), u.universal);
    r.local = local;
    r.localDst = localText(localIsDaylight(computer, local));
    return r;
}

std::optional<PlaceZone> placeZoneFromRuleText(const QString &ruleText)
{
    constexpr int RuleColumns = 47;
    const std::optional<TimeZoneInformation> rule = ParsePlaceRule(ruleText);
    if (!rule)
        return std::nullopt;
    return PlaceZone(*rule, ruleText.mid(RuleColumns).trimmed().toLatin1());
}

std::optional<PlaceZone> worldPlaceZone(const QStringList &rules, int index)
{
    if (index < 0 || index >= rules.size())
        return std::nullopt;
    return placeZoneFromRuleText(rules[index]);
}

int worldPlaceIndex(const WorldPlaceChoice &saved, const QStringList &places)
{
    if (places.isEmpty())
        return -1;
    const QString name = saved.name.trimmed();
    if (!name.isEmpty()) {
        for (int i = 0; i < places.size(); ++i)
            if (places[i].trimmed() == name)
                return i;
    }
    return saved.index >= 0 && saved.index < places.size() ? saved.index : 0;
}

WorldPlaceChoice readWorldTimePlace(const QString &iniFileName)
{
    const IniFile ini(iniFileName);
    return {ini.readInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), 0),
            ini.readString(QStringLiteral("WTime"), QStringLiteral("ListName"), QString())};
}

void writeWorldTimePlace(const QString &iniFileName, const WorldPlaceChoice &choice)
{
    IniFile ini(iniFileName);
    ini.writeInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), choice.index);
    ini.writeString(QStringLiteral("WTime"), QStringLiteral("ListName"), choice.name.trimmed());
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

} // namespace velmar::earth
