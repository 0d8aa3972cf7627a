/*
 * Converts one edited clock (local, universal or the place's) into the other two and writes the
 * results to a sheet. worldTimeEntered reads the changed entry, hands it to one of the three
 * worldTimeFrom functions and copies only the members that the WorldTimeResult holds, so an empty
 * member leaves its field alone. Universal time is the hub: local and place entries are turned
 * into it first. The computer's zone is requested by year through a ZoneOfYear, while the place's
 * zone is optional. The remaining functions find and store the chosen place and build the caption
 * and report.
 */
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
    // One lookup supplies both the clock and its daylight flag, so the sentence shown matches the
    // time shown.
    const PlaceTime clock = placeTimeAt(*place, u);
    r.world = clock.local;
    r.worldDst = worldText(clock.daylight);
}

// The date-time number of a date entry and a time entry.
DateTimeNumber clockMoment(const QDate &date, const QTime &time)
{
    return fromQDateTime(QDateTime(date, time));
}

void setClock(Sheet &s, const char *dateName, const char *timeName, DateTimeNumber moment)
{
    const QDateTime shown = toQDateTime(moment);
    s.setDate(QLatin1String(dateName), shown.date());
    s.setTime(QLatin1String(timeName), shown.time());
}

} // namespace

// Returns a reference to one shared function object: assigning through it changes the source for
// later callers too, until it is assigned again.
ZoneOfYear &computerZoneSource()
{
    static ZoneOfYear source = [](int year) { return computerTimeZone(year); };
    return source;
}

bool localIsDaylight(const ZoneOfYear &computer, DateTimeNumber local)
{
    // The rule comes from the local moment's own year. With a clock five hours behind, 02:00
    // universal on 1 January is 21:00 local on 31 December, so the old year's rule decides.
    return isDaylightTime(computer(yearOf(local)), local);
}

WorldTimeResult worldTimeFromLocal(DateTimeNumber local, const ZoneOfYear &computer,
                                   const std::optional<PlaceZone> &place)
{
    WorldTimeResult r;
    // Set before the skipped-time check, so the local sentence is updated even when nothing can be
    // converted.
    r.localDst = localText(localIsDaylight(computer, local));
    // Zero is the result that means no universal moment exists, so it must be tested before u is
    // used.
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

// Unlike a local entry, a skipped time here raises the warning and still fills in the universal
// and local clocks. Without a place the result is wholly empty, so the sheet stays unchanged.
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
    // Text of exactly 47 columns gives an empty zone name; a longer one such as the rule followed
    // by " America/Santiago" gives the name with its blank trimmed.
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
    // Both sides are trimmed because list entries may carry a trailing blank. If a name occurs
    // twice, the first one wins.
    const QString name = saved.name.trimmed();
    if (!name.isEmpty()) {
        for (int i = 0; i < places.size(); ++i)
            if (places[i].trimmed() == name)
                return i;
    }
    // With three places and no name match, a saved index of 2 is kept, while 5 or -1 becomes 0.
    return saved.index >= 0 && saved.index < places.size() ? saved.index : 0;
}

WorldPlaceChoice readWorldTimePlace(const QString &iniFileName)
{
    const IniFile ini(iniFileName);
    // The defaults, position 0 and no name, make worldPlaceIndex choose the first place of a list
    // that isn't empty.
    return {ini.readInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), 0),
            ini.readString(QStringLiteral("WTime"), QStringLiteral("ListName"), QString())};
}

void writeWorldTimePlace(const QString &iniFileName, const WorldPlaceChoice &choice)
{
    IniFile ini(iniFileName);
    ini.writeInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), choice.index);
    ini.writeString(QStringLiteral("WTime"), QStringLiteral("ListName"), choice.name.trimmed());
}

bool worldTimeEntered(Sheet &s, WorldClock changed, const ZoneOfYear &computer,
                      const std::optional<PlaceZone> &place)
{
    WorldTimeResult r;
    switch (changed) {
    case WorldClock::Local:
        r = worldTimeFromLocal(clockMoment(s.date("WTimeDate"), s.time("WTimeTime")),
                               computer, place);
        break;
    case WorldClock::Universal:
        r = worldTimeFromUniversal(clockMoment(s.date("GMT"), s.time("GMT")), computer,
                                   place);
        break;
    case WorldClock::World:
        r = worldTimeFromWorld(clockMoment(s.date("WorldDate"), s.time("WorldTime")),
                               computer, place);
        break;
    }
    // Each conversion leaves the clock it started from empty, so the user's own entry is not
    // rewritten here.
    if (r.local)
        setClock(s, "WTimeDate", "WTimeTime", *r.local);
    if (r.universal)
        setClock(s, "GMT", "GMT", *r.universal);
    if (r.world)
        setClock(s, "WorldDate", "WorldTime", *r.world);
    if (r.localDst)
        s.setText("LocalDST", *r.localDst);
    if (r.worldDst)
        s.setText("WorldDST", *r.worldDst);
    return r.warning;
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
    // The title is already the first clipboard line.
    report.leadIn = LeadIn::None;
    return report;
}

Report worldTimeSheetReport(const Sheet &s)
{
    // Starts from the sheet's own texts and replaces only the dates and times; the place name and
    // both daylight sentences pass through as they are. The GMT field holds a date and a time, but
    // the report takes only its time.
    FieldTexts t = s.reportTexts();
    const QLocale locale;
    const auto time = [&](const char *name) {
        return locale.toString(s.time(QLatin1String(name)), longTimeFormat(locale));
    };
    t.set(QStringLiteral("WTimeDate"), shortDateText(s.date("WTimeDate"), locale));
    t.set(QStringLiteral("WTimeTime"), time("WTimeTime"));
    t.set(QStringLiteral("GMT"), time("GMT"));
    t.set(QStringLiteral("WorldDate"), shortDateText(s.date("WorldDate"), locale));
    t.set(QStringLiteral("WorldTime"), time("WorldTime"));
    return worldTimeReport(t);
}

} // namespace velmar::earth
