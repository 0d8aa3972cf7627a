#pragma once
// The lunar data window's logic: from a local date and time at a place and the
// place's time-zone rule, every text the window shows (phase, Julian and
// universal time, age and lunations, the recent and coming phases, rise,
// transit and set of moon and sun, seasons, distances and sizes, the next
// eclipses, perigee and apogee), and its 54-line report.

#include "core/field_sheet.h"
#include "core/report.h"
#include "platform/time_zone.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::earth {

// Items of the "Time display:" box.
enum class MoonDisplayType { None = -1, Julian = 0, Standard = 1, Universal = 2 };

// The display box's item for a stored text; None for any other text.
MoonDisplayType moonDisplayTypeFromText(const QString &text);

struct LunarDataInput {
    DateTimeNumber date = 0;   // MoonDate: its whole days count
    DateTimeNumber time = 0;   // MoonTime: its time of day counts
    long double longitudeDegrees = 0, longitudeMinutes = 0;
    long double latitudeDegrees = 0, latitudeMinutes = 0;
    bool east = false;
    bool south = false;
    PlaceZone zone;  // the place's clock (the computer's own rule for item 0)
    MoonDisplayType display = MoonDisplayType::Universal;
    char decimalSeparator = '.';
    QLocale locale = QLocale::c();   // month and day names
};

struct LunarDataResult {
    // The texts to show, by component name. A field missing here keeps its
    // text: with no display type chosen the phases, rise and set, seasons,
    // eclipses, perigee and apogee stay as they are.
    FieldTexts fields;
    DateTimeNumber universal = 0;   // the moment the picture shows
    bool mirrored = false;          // the picture for the southern hemisphere
    // "Out of range of the algorithm" for a year the season method cannot
    // take; the season, eclipse, perigee and apogee fields are then empty.
    QString error;
};

// Universal time of the local moment on the place's clock.
DateTimeNumber lunarUniversalMoment(const PlaceZone &zone, DateTimeNumber local);

// The instant t (universal) as the display type shows it. The standard display
// gives the place's clock at t, with the offset in force at that instant.
QString lunarInstantText(DateTimeNumber t, MoonDisplayType display, const PlaceZone &zone,
                         const QLocale &locale);

// One refresh of the window.
LunarDataResult lunarDataRefresh(const LunarDataInput &input);

// Names of the fields the refresh fills, in the order of the window.
extern const char *const LunarDataFieldNames[];
extern const int LunarDataFieldCount;

// The report of Copy and Print from the texts shown. Besides the result fields
// it reads "MoonShineBox" and "PhaseLabel" (captions), "MoonDate" (short
// date), "MoonTime" (long time), "EarthLocList", "MoonLong", "MoonLongMin",
// "MoonLat", "MoonLatMin" (the numbers as in a report), "EastWestGroup"
// ("East"/"West") and "NorthSouthGroup" ("North"/"South").
Report lunarDataReport(const FieldTexts &t);

// The window's own settings, section "Moon" of custom.ini.
struct LunarSettings {
    int latitude = 34;          // MoonLat
    int longitude = 69;         // MoonLong
    int latitudeMinutes = 35;   // LatMinutes
    int longitudeMinutes = 12;  // LongMinutes
    int listIndex = 0;          // ListIndex
    QString eastWest = QStringLiteral("West");
    QString northSouth = QStringLiteral("North");
    QString displayType = QStringLiteral("Universal");
};
LunarSettings readLunarSettings(const QString &iniFileName);
// Raises IniWriteError when the file refuses the write.
void writeLunarSettings(const QString &iniFileName, const LunarSettings &settings);

// What choosing place `index` of the place lists sets.
struct LunarPlace {
    int latitudeDegrees = 0, latitudeMinutes = 0;
    int longitudeDegrees = 0, longitudeMinutes = 0;
    bool south = false;   // any letter but "N"
    bool east = false;    // any letter but "W"
    // The place's clock; for item 0 the computer's own zone is used instead,
    // and a rule that cannot be read counts as universal time.
    bool computerZone = false;
    PlaceZone zone;
};
// Nothing when the index is outside the lists or the coordinates cannot be read.
std::optional<LunarPlace> lunarPlace(const QStringList &coords, const QStringList &rules, int index);

// The place of the lists that coordinates name (latitude north and longitude
// east positive, degrees): the place at exactly those coordinates, `preferred`
// when it is one of them; otherwise the nearest place and how far it is.
struct LunarPlaceMatch {
    int index = -1;   // -1: no place (an empty list, or coordinates off the globe)
    bool exact = false;
    long double kilometres = 0;
};
LunarPlaceMatch lunarPlaceAt(const QStringList &coords, long double latitude, long double longitude, int preferred);
// What the place box says for coordinates that are not a place's: "12 km from
// Reykjavik, Iceland".
QString lunarNearestPlaceText(const QString &placeName, long double kilometres);

// ---- The window's sheet ----------------------------------------------------------------
// Coordinates: MoonLong, MoonLongMin, MoonLat, MoonLatMin (degrees and minutes);
// sides: EastWestGroup ("West", "East") and NorthSouthGroup ("North", "South");
// the time display: DisplayDropDown.

// The coordinates and sides of the sheet into `in`; false when a coordinate is
// empty or invalid, or they lie off the globe (a latitude beyond 90 degrees, a
// longitude beyond 180): nothing that needs the place can be computed then.
bool lunarCoordinates(const Sheet &s, LunarDataInput &in);
// The place of the lists at (or nearest to) the coordinates of `in`.
LunarPlaceMatch lunarPlaceOf(const QStringList &coords, const LunarDataInput &in, int preferred);
// A chosen place's coordinates and sides into the sheet.
void putLunarPlace(Sheet &s, const LunarPlace &place);
// A refresh's texts into the sheet's labels. Without a place (placed false)
// rise, transit and set, which need it, are emptied; the rest needs only the
// moment.
void showLunarData(Sheet &s, const LunarDataResult &r, bool placed);

// The caption the window's clock writes: " Saturday December 12, 2026  6:35:00 PM".
QString lunarDataCaption(DateTimeNumber now, const QLocale &locale);

// The window's design table.
const design::Design &lunarDataDesign();

} // namespace velmar::earth
