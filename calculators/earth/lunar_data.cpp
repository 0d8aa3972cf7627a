#include "calculators/earth/lunar_data.h"

#include "calculators/earth/astronomy/moon.h"
#include "calculators/earth/earth_distance.h"
#include "calculators/earth/world_time.h"
#include "calculators/earth/world_time_texts.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace velmar::earth {

namespace {

constexpr double MilesPerKm = 0.62137119;
constexpr double EarthRadiusKm = 6378.15;
constexpr long double AstronomicalUnitKm = 149597869.0L;
// Bound of the eclipse search: an eclipse of each kind comes at least once a year.
constexpr int MaxLunations = 200;

// A number right-aligned in `width` characters with `decimals` decimals.
QString widthText(long double value, int width, int decimals, char separator)
{
    if (!std::isfinite(static_cast<double>(value)))
        return QString();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, value);
    QString text = QString::fromLatin1(buffer);
    if (separator == ',')
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString generalText(long double value, char separator)
{
    if (!std::isfinite(static_cast<double>(value)))
        return QString();
    return QString::fromStdString(formatGeneral(value, 10, separator));
}

QString julianText(DateTimeNumber t)
{
    return widthText(moon::DateTimeToJulianDay(t), 12, 5, '.');
}

// "3 days, 4 hrs, 5 mins" for an age in days.
QString ageText(double age)
{
    if (!std::isfinite(age) || age < 0)
        return QString();
    long long days = static_cast<long long>(std::floor(age));
    long long ms = std::llround((age - std::floor(age)) * 86400000.0);
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    return QStringLiteral("%1 days, %2 hrs, %3 mins").arg(days).arg(ms / 3600000).arg(ms / 60000 % 60);
}

// How far ahead the next rise, transit and set are looked for. The moon rises
// and sets at least twice a month at any latitude; the sun at the poles once
// a year.
constexpr int MoonEventDays = 40;
constexpr int SunEventDays = 370;

struct RiseSetFields {
    moon::Body body;
    int days;
    const char *rise;
    const char *transit;
    const char *set;
};

// The first rise, transit and set at or after u, each on its own: "---" for
// one that does not come within the span.
void riseTransitSet(FieldTexts &fields, const RiseSetFields &row, DateTimeNumber u, long double latitude,
                    long double longitude, const LunarDataInput &in)
{
    const moon::FollowingEvents events = moon::FollowingRiseTransitSet(row.body, u, latitude, longitude, row.days);
    const auto show = [&](const char *name, const std::optional<moon::TDateTime> &t) {
        fields.set(QLatin1String(name), t ? lunarInstantText(*t, in.display, in.zone, in.locale)
                                          : QStringLiteral("---"));
    };
    show(row.rise, events.rise);
    show(row.transit, events.transit);
    show(row.set, events.set);
}

// The next eclipse after u whose instant is not before the Julian day shown.
moon::TEclipseKind nextEclipse(DateTimeNumber u, long double shownJulianDay, bool solar, DateTimeNumber &g)
{
    g = u - 56 - 1.833333;
    moon::TEclipseKind kind = moon::ekNone;
    const auto step = [&] {
        for (int i = 0; i < MaxLunations; ++i) {
            g += 28;
            kind = moon::FollowingEclipse(g, solar);
            if (kind != moon::ekNone)
                return true;
        }
        return false;
    };
    if (!step())
        return moon::ekNone;
    for (int i = 0; i < MaxLunations && shownJulianDay > moon::DateTimeToJulianDay(g); ++i)
        if (!step())
            return moon::ekNone;
    return shownJulianDay > moon::DateTimeToJulianDay(g) ? moon::ekNone : kind;
}

QString solarEclipseType(moon::TEclipseKind kind)
{
    switch (kind) {
    case moon::ekPartial: return QStringLiteral("(Partial)");
    case moon::ekNoncentral: return QStringLiteral("(Noncentral)");
    case moon::ekCircular: return QStringLiteral("(Circular)");
    case moon::ekCircularTotal: return QStringLiteral("(Circular total)");
    case moon::ekTotal: return QStringLiteral("(Total)");
    default: return QStringLiteral("(None)");
    }
}

QString lunarEclipseType(moon::TEclipseKind kind)
{
    switch (kind) {
    case moon::ekPartial: return QStringLiteral("(Partial)");
    case moon::ekTotal: return QStringLiteral("(Total)");
    case moon::ekHalfShadow: return QStringLiteral("(Half shadow)");
    default: return QStringLiteral("(None)");
    }
}

// The fields that stay empty when the season method cannot take the year.
const char *const SeasonAndLaterFields[] = {
    "SpringEquinox", "AutumnEquinox", "SummerSolstice", "WinterSolstice", "SunEclipse", "SunEclipseType",
    "MoonEclipse",   "MoonEclipseType", "Perigee",      "Apogee",
};

} // namespace

const char *const LunarDataFieldNames[] = {
    "JulDate",        "UnivDate",       "MoonShineBox",   "MoonAge",        "MoonHistLNM",    "MoonHIstFQ",
    "MoonHistFM",     "MoonHistLQ",     "MoonHistNNM",    "MoonHistLunLast", "MoonHistLunNext", "MoonRise",
    "MoonTransit",    "MoonSet",        "SunRise",        "SunTransit",     "SunSet",         "MoonDistKm",
    "MoonDistMi",     "MoonDistER",     "MoonDistSub",    "SunDistKm",      "SunDistMi",      "SunDistAU",
    "SunDistSub",     "SpringEquinox",  "AutumnEquinox",  "SummerSolstice", "WinterSolstice", "MoonEclipse",
    "MoonEclipseType", "SunEclipse",    "SunEclipseType", "Perigee",        "Apogee",
};
const int LunarDataFieldCount = sizeof LunarDataFieldNames / sizeof LunarDataFieldNames[0];

MoonDisplayType moonDisplayTypeFromText(const QString &text)
{
    if (text == QLatin1String("Julian"))
        return MoonDisplayType::Julian;
    if (text == QLatin1String("Standard"))
        return MoonDisplayType::Standard;
    if (text == QLatin1String("Universal"))
        return MoonDisplayType::Universal;
    return MoonDisplayType::None;
}

DateTimeNumber lunarUniversalMoment(const PlaceZone &zone, DateTimeNumber local)
{
    return placeUniversalOf(zone, local).universal;
}

QString lunarInstantText(DateTimeNumber t, MoonDisplayType display, const PlaceZone &zone,
                         const QLocale &locale)
{
    switch (display) {
    case MoonDisplayType::Julian:
        return julianText(t);
    case MoonDisplayType::Standard:
        return formatWeekdayDateAmPm(placeTimeAt(zone, t).local, locale);
    case MoonDisplayType::Universal:
        return formatUtcTimeDate(t, locale);
    case MoonDisplayType::None:
        break;
    }
    return QString();
}

LunarDataResult lunarDataRefresh(const LunarDataInput &in)
{
    LunarDataResult r;
    FieldTexts &f = r.fields;
    const char sep = in.decimalSeparator;

    // West and north positive.
    long double longitude = in.longitudeDegrees + in.longitudeMinutes / 60;
    if (in.east)
        longitude = -longitude;
    long double latitude = in.latitudeDegrees + in.latitudeMinutes / 60;
    if (in.south)
        latitude = -latitude;
    r.mirrored = in.south;

    const DateTimeNumber local = datePart(in.date) + timePart(in.time);
    const DateTimeNumber u = lunarUniversalMoment(in.zone, local);
    r.universal = u;

    f.set(QStringLiteral("UnivDate"), formatTimeDayMonthYear(u, in.locale));
    const QString julian = widthText(moon::DateTimeToJulianDay(u), 12, 5, sep);
    f.set(QStringLiteral("JulDate"), julian);
    const long double percent = std::nearbyint(moon::MoonIlluminatedFraction(u) * 100);
    f.set(QStringLiteral("MoonShineBox"),
          QStringLiteral(" Moon Phase ") + QString::number(static_cast<long long>(percent)) + QStringLiteral("% "));

    const long double moonKm = moon::MoonDistanceKm(u);
    f.set(QStringLiteral("MoonDistKm"), generalText(moonKm, sep));
    f.set(QStringLiteral("MoonDistMi"), generalText(moonKm * MilesPerKm, sep));
    f.set(QStringLiteral("MoonDistER"), widthText(moonKm / EarthRadiusKm, 4, 1, sep));
    const long double sunAu = moon::SunDistanceAU(u);
    f.set(QStringLiteral("SunDistKm"), generalText(sunAu * AstronomicalUnitKm, sep));
    f.set(QStringLiteral("SunDistMi"), generalText(sunAu * AstronomicalUnitKm * MilesPerKm, sep));
    f.set(QStringLiteral("SunDistAU"), widthText(sunAu, 6, 3, sep));
    f.set(QStringLiteral("MoonDistSub"), widthText(moon::MoonApparentDiameter(u) / 3600, 6, 4, sep));
    f.set(QStringLiteral("SunDistSub"), widthText(moon::SunApparentDiameter(u) / 3600, 6, 4, sep));

    const DateTimeNumber newMoon = moon::PreviousLunarPhase(moon::lpNewMoon, u);
    const auto show = [&](const char *name, DateTimeNumber t) {
        if (in.display != MoonDisplayType::None)
            f.set(QLatin1String(name), lunarInstantText(t, in.display, in.zone, in.locale));
    };
    show("MoonHistLNM", newMoon);
    show("MoonHIstFQ", moon::FollowingLunarPhase(moon::lpFirstQuarter, newMoon));
    show("MoonHistFM", moon::FollowingLunarPhase(moon::lpFullMoon, newMoon));
    show("MoonHistLQ", moon::FollowingLunarPhase(moon::lpLastQuarter, newMoon));
    show("MoonHistNNM", moon::FollowingLunarPhase(moon::lpNewMoon, u));

    f.set(QStringLiteral("MoonAge"), ageText(u - newMoon));
    const int lunation = moon::LunationNumber(newMoon + 1);
    f.set(QStringLiteral("MoonHistLunLast"), QString::number(lunation));
    f.set(QStringLiteral("MoonHistLunNext"), QString::number(lunation + 1));

    if (in.display == MoonDisplayType::None)
        return r;

    riseTransitSet(f, {moon::Body::Moon, MoonEventDays, "MoonRise", "MoonTransit", "MoonSet"}, u, latitude,
                   longitude, in);
    riseTransitSet(f, {moon::Body::Sun, SunEventDays, "SunRise", "SunTransit", "SunSet"}, u, latitude, longitude,
                   in);

    try {
        struct SeasonRow {
            moon::TSeasonEvent event;
            const char *north;
            const char *south;
        };
        static const SeasonRow seasons[] = {
            {moon::seSpringEquinox, "SpringEquinox", "AutumnEquinox"},
            {moon::seSummerSolstice, "SummerSolstice", "WinterSolstice"},
            {moon::seAutumnEquinox, "AutumnEquinox", "SpringEquinox"},
            {moon::seWinterSolstice, "WinterSolstice", "SummerSolstice"},
        };
        for (const SeasonRow &row : seasons) {
            int year = yearOf(u);
            DateTimeNumber t = moon::SeasonStart(year, row.event);
            for (int i = 0; i < 3 && t < u; ++i)
                t = moon::SeasonStart(++year, row.event);
            show(in.south ? row.south : row.north, t);
        }

        const long double shownJulianDay = moon::DateTimeToJulianDay(u);
        // The stepping compares with the Julian day as shown (5 decimals).
        const long double shown = std::round(shownJulianDay * 100000) / 100000;
        DateTimeNumber g = 0;
        moon::TEclipseKind kind = nextEclipse(u, shown, true, g);
        f.set(QStringLiteral("SunEclipse"), kind == moon::ekNone ? QString() : lunarInstantText(g, in.display, in.zone, in.locale));
        f.set(QStringLiteral("SunEclipseType"), solarEclipseType(kind));
        kind = nextEclipse(u, shown, false, g);
        f.set(QStringLiteral("MoonEclipse"), kind == moon::ekNone ? QString() : lunarInstantText(g, in.display, in.zone, in.locale));
        f.set(QStringLiteral("MoonEclipseType"), lunarEclipseType(kind));

        show("Perigee", moon::FollowingPerigee(u));
        show("Apogee", moon::FollowingApogee(u));
    } catch (const std::exception &e) {
        r.error = QString::fromLatin1(e.what());
        for (const char *name : SeasonAndLaterFields)
            f.set(QLatin1String(name), QString());
    }
    return r;
}

LunarSettings readLunarSettings(const QString &iniFileName)
{
    const IniFile ini(iniFileName);
    const QString section = QStringLiteral("Moon");
    LunarSettings s;
    s.latitude = ini.readInteger(section, QStringLiteral("MoonLat"), s.latitude);
    s.longitude = ini.readInteger(section, QStringLiteral("MoonLong"), s.longitude);
    s.latitudeMinutes = ini.readInteger(section, QStringLiteral("LatMinutes"), s.latitudeMinutes);
    s.longitudeMinutes = ini.readInteger(section, QStringLiteral("LongMinutes"), s.longitudeMinutes);
    s.listIndex = ini.readInteger(section, QStringLiteral("ListIndex"), s.listIndex);
    s.eastWest = ini.readString(section, QStringLiteral("EastWest"), s.eastWest);
    s.northSouth = ini.readString(section, QStringLiteral("NorthSouth"), s.northSouth);
    s.displayType = ini.readString(section, QStringLiteral("DisplayType"), s.displayType);
    return s;
}

void writeLunarSettings(const QString &iniFileName, const LunarSettings &s)
{
    IniFile::ChangeSet changes;
    IniFile ini(iniFileName);
    const QString section = QStringLiteral("Moon");
    // Only what differs from the file is written: leaving the window unchanged
    // writes nothing.
    const auto put = [&](const QString &key, const QString &value) {
        if (!ini.valueExists(section, key) || ini.readString(section, key, QString()) != value)
            ini.writeString(section, key, value);
    };
    put(QStringLiteral("MoonLong"), QString::number(s.longitude));
    put(QStringLiteral("MoonLat"), QString::number(s.latitude));
    put(QStringLiteral("DisplayType"), s.displayType);
    put(QStringLiteral("LongMinutes"), QString::number(s.longitudeMinutes));
    put(QStringLiteral("LatMinutes"), QString::number(s.latitudeMinutes));
    put(QStringLiteral("ListIndex"), QString::number(s.listIndex));
    put(QStringLiteral("EastWest"), s.eastWest);
    put(QStringLiteral("NorthSouth"), s.northSouth);
    changes.commit();
}

std::optional<LunarPlace> lunarPlace(const QStringList &coords, const QStringList &rules, int index)
{
    if (index < 0 || index >= coords.size())
        return std::nullopt;
    const std::optional<PlaceCoordinates> c = ParsePlaceCoordinates(coords[index]);
    if (!c)
        return std::nullopt;
    LunarPlace place;
    place.latitudeDegrees = c->latitudeDegrees;
    place.latitudeMinutes = c->latitudeMinutes;
    place.longitudeDegrees = c->longitudeDegrees;
    place.longitudeMinutes = c->longitudeMinutes;
    place.south = c->northSouth != QLatin1Char('N');
    place.east = c->eastWest != QLatin1Char('W');
    place.computerZone = index == 0;
    if (!place.computerZone && index < rules.size())
        place.zone = placeZoneFromRuleText(rules[index]).value_or(PlaceZone{});
    return place;
}

LunarPlaceMatch lunarPlaceAt(const QStringList &coords, long double latitude, long double longitude, int preferred)
{
    LunarPlaceMatch match;
    if (!(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180))
        return match;
    // Whole minutes, as the fields and the place file give them; at a pole
    // every longitude is the same point, and 180 E is 180 W.
    const auto minutes = [](long double degrees) { return std::llround(degrees * 60); };
    const auto samePoint = [&](const PlaceCoordinates &c) {
        const long long lat = minutes(latitude);
        if (minutes(c.latitude()) != lat)
            return false;
        const long long lon = minutes(longitude), placeLon = minutes(c.longitude());
        return std::llabs(lat) == 90 * 60 || lon == placeLon || std::llabs(lon - placeLon) == 360 * 60;
    };
    EarthPoint here;
    here.latitudeDegrees = std::fabs(latitude);
    here.north = latitude >= 0;
    here.longitudeDegrees = std::fabs(longitude);
    here.east = longitude >= 0;
    for (int i = 0; i < coords.size(); ++i) {
        const std::optional<PlaceCoordinates> c = ParsePlaceCoordinates(coords[i]);
        if (!c)
            continue;
        if (samePoint(*c)) {
            if (!match.exact || i == preferred)
                match = {i, true, 0};
            continue;
        }
        if (match.exact)
            continue;
        EarthPoint place;
        place.latitudeDegrees = c->latitudeDegrees;
        place.latitudeMinutes = c->latitudeMinutes;
        place.north = c->northSouth == QLatin1Char('N');
        place.longitudeDegrees = c->longitudeDegrees;
        place.longitudeMinutes = c->longitudeMinutes;
        place.east = c->eastWest != QLatin1Char('W');
        const long double km = earthRoute(here, place).metres / 1000;
        if (std::isfinite(static_cast<double>(km)) && (match.index < 0 || km < match.kilometres))
            match = {i, false, km};
    }
    return match;
}

QString lunarNearestPlaceText(const QString &placeName, long double kilometres)
{
    return QStringLiteral("%1 km from %2").arg(std::llround(kilometres)).arg(placeName.trimmed());
}

bool lunarCoordinates(const Sheet &s, LunarDataInput &in)
{
    const Number longitude = s["MoonLong"], longitudeMinutes = s["MoonLongMin"];
    const Number latitude = s["MoonLat"], latitudeMinutes = s["MoonLatMin"];
    in.longitudeDegrees = longitude.valueOr(0);
    in.longitudeMinutes = longitudeMinutes.valueOr(0);
    in.latitudeDegrees = latitude.valueOr(0);
    in.latitudeMinutes = latitudeMinutes.valueOr(0);
    in.east = s.index("EastWestGroup") == 1;
    in.south = s.index("NorthSouthGroup") == 1;
    if (!longitude || !longitudeMinutes || !latitude || !latitudeMinutes)
        return false;
    return in.latitudeDegrees + in.latitudeMinutes / 60 <= 90 && in.longitudeDegrees + in.longitudeMinutes / 60 <= 180;
}

LunarPlaceMatch lunarPlaceOf(const QStringList &coords, const LunarDataInput &in, int preferred)
{
    const long double latitude = in.latitudeDegrees + in.latitudeMinutes / 60;
    const long double longitude = in.longitudeDegrees + in.longitudeMinutes / 60;
    return lunarPlaceAt(coords, in.south ? -latitude : latitude, in.east ? longitude : -longitude, preferred);
}

void putLunarPlace(Sheet &s, const LunarPlace &place)
{
    s.set("MoonLong", place.longitudeDegrees);
    s.set("MoonLongMin", place.longitudeMinutes);
    s.set("MoonLat", place.latitudeDegrees);
    s.set("MoonLatMin", place.latitudeMinutes);
    s.setIndex("EastWestGroup", place.east ? 1 : 0);
    s.setIndex("NorthSouthGroup", place.south ? 1 : 0);
}

void showLunarData(Sheet &s, const LunarDataResult &r, bool placed)
{
    static const QStringList needPlace = {QStringLiteral("MoonRise"), QStringLiteral("MoonTransit"),
                                          QStringLiteral("MoonSet"),  QStringLiteral("SunRise"),
                                          QStringLiteral("SunTransit"), QStringLiteral("SunSet")};
    for (const QString &name : r.fields.names())
        if (s.contains(name))
            s.setText(name, placed || !needPlace.contains(name) ? r.fields[name] : QString());
    if (!placed)
        for (const QString &name : needPlace)
            s.setText(name, QString());
}

QString lunarDataCaption(DateTimeNumber now, const QLocale &locale)
{
    return QLatin1Char(' ') + formatWeekdayMonthDayYear(now, locale) + QLatin1Char(' ') + longTimeText(now, locale);
}

Report lunarDataReport(const FieldTexts &t)
{
    const QString b = QStringLiteral("  ");
    QStringList lines;
    lines << QStringLiteral("  LUNAR DATA") << b + t["MoonShineBox"]
          << QStringLiteral("  (") + t["PhaseLabel"] + QLatin1Char(')') << QStringLiteral("  Date: ") + t["MoonDate"]
          << QStringLiteral("  Local Time: ") + t["MoonTime"] << QStringLiteral("  Julian Time: ") + t["JulDate"]
          << QStringLiteral("  Universal Time: ") + t["UnivDate"] << QStringLiteral("  Location: ") + t["EarthLocList"]
          << QStringLiteral("  Longitude: ") + t["MoonLong"] + QStringLiteral(" degrees ") + t["MoonLongMin"] +
                 QStringLiteral(" minutes ") + t["EastWestGroup"]
          << QStringLiteral("  Latitude: ") + t["MoonLat"] + QStringLiteral(" degrees ") + t["MoonLatMin"] +
                 QStringLiteral(" minutes ") + t["NorthSouthGroup"]
          << QStringLiteral("  Age of Moon: ") + t["MoonAge"] << QStringLiteral(" ")
          << QStringLiteral("  -------- History --------");
    const auto add = [&](const char *label, const char *field) { lines << QLatin1String(label) + t[field]; };
    add("  Last New Moon: ", "MoonHistLNM");
    add("  Lunation (Last): ", "MoonHistLunLast");
    add("  First Quarter: ", "MoonHIstFQ");
    add("  Full Moon: ", "MoonHistFM");
    add("  Last Quarter: ", "MoonHistLQ");
    add("  Next New Moon: ", "MoonHistNNM");
    add("  Lunation (Next): ", "MoonHistLunNext");
    lines << QStringLiteral(" ");
    add("  Spring Equinox: ", "SpringEquinox");
    add("  Autumn Equinox: ", "AutumnEquinox");
    add("  Summer Solstice: ", "SummerSolstice");
    add("  Winter Solstice: ", "WinterSolstice");
    lines << b << QStringLiteral("  -------- Rise/Set -------- ");
    add("  Moon Rise: ", "MoonRise");
    add("  Moon Transit: ", "MoonTransit");
    add("  Moon Set: ", "MoonSet");
    add("  Sun Rise: ", "SunRise");
    add("  Sun Transit: ", "SunTransit");
    add("  Sun Set: ", "SunSet");
    lines << b << QStringLiteral("  -------- Distances --------");
    add("  Moon, km.: ", "MoonDistKm");
    add("  Moon, mi.: ", "MoonDistMi");
    add("  Moon, earth radii: ", "MoonDistER");
    add("  Moon Subtends: ", "MoonDistSub");
    add("  Sun, km.: ", "SunDistKm");
    add("  Sun, mi.: ", "SunDistMi");
    add("  Sun, AU: ", "SunDistAU");
    add("  Sun Subtends: ", "SunDistSub");
    lines << b << QStringLiteral("  -------- Next Eclipse of the Moon -------- ");
    add("  Type of Eclipse: ", "MoonEclipseType");
    add("  Date of Eclipse: ", "MoonEclipse");
    lines << b << QStringLiteral("  -------- Next Eclipse of the Sun --------");
    add("  Type of Eclipse: ", "SunEclipseType");
    add("  Date of Eclipse: ", "SunEclipse");
    lines << b;
    add("  Next Perigee: ", "Perigee");
    add("  Next Apogee: ", "Apogee");

    Report report;
    report.clipboard = lines;
    report.leadIn = LeadIn::None;
    return report;
}

} // namespace velmar::earth
