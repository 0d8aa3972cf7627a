#pragma once
// The world-time window's logic: three linked clocks (this computer's local
// clock, universal time and the clock of a place from the place file), each
// entry converting to the other two, the daylight-saving sentences, the
// warning for a clock time that does not exist, the caption clock and the
// 12-line report.
//
// The computer's zone comes in as a function of the year, so the logic never
// reads the machine's own zone (the window passes computerTimeZone).

#include "core/field_sheet.h"
#include "core/report.h"
#include "platform/time_zone.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmar::earth {

using ZoneOfYear = std::function<TimeZoneInformation(int year)>;

// Where the windows take this computer's zone from: computerTimeZone, unless a
// test put a fixed rule in its place.
ZoneOfYear &computerZoneSource();

inline const QString LocalDaylightText = QStringLiteral("Local time is currently in daylight saving time.");
inline const QString LocalStandardText = QStringLiteral("Local time is not currently in daylight saving time.");
inline const QString WorldDaylightText =
    QStringLiteral("Time for selected location is currently in daylight saving time.");
inline const QString WorldStandardText =
    QStringLiteral("Time for selected location is not currently in daylight saving time.");
inline const QString NonexistentTimeWarning = QStringLiteral(
    "Warning! Time entered does not exist due to daylight savings time switch. Conversion result may be in error.");

// What one entry gives. A member left empty leaves its fields as they are.
struct WorldTimeResult {
    std::optional<DateTimeNumber> local;       // WTimeDate and WTimeTime
    std::optional<DateTimeNumber> universal;   // GMT (date and time)
    std::optional<DateTimeNumber> world;       // WorldDate and WorldTime
    std::optional<QString> localDst;           // LocalDST
    std::optional<QString> worldDst;           // WorldDST
    bool warning = false;                      // show NonexistentTimeWarning
};

// Daylight saving on the computer's clock at local moment t.
bool localIsDaylight(const ZoneOfYear &computer, DateTimeNumber local);

// Local entry: the local date and time changed. `place` is empty when the
// selected place's rule cannot be read; the place fields then stay as they are.
WorldTimeResult worldTimeFromLocal(DateTimeNumber local, const ZoneOfYear &computer,
                                   const std::optional<PlaceZone> &place);
// Universal entry: the universal date and time changed.
WorldTimeResult worldTimeFromUniversal(DateTimeNumber universal, const ZoneOfYear &computer,
                                       const std::optional<PlaceZone> &place);
// World entry: the place's date and time changed.
WorldTimeResult worldTimeFromWorld(DateTimeNumber world, const ZoneOfYear &computer,
                                   const std::optional<PlaceZone> &place);

// A place's clock from its rule text in the place file: the 47 columns of the
// yearly rule, then, after a blank, the name of its zone in the time-zone data
// ("America/Santiago"), which the file's generator writes and older files
// lack. Nothing when the rule cannot be read.
std::optional<PlaceZone> placeZoneFromRuleText(const QString &ruleText);
// The clock of place `index` of the place lists; nothing when the index is
// outside them or the rule cannot be read.
std::optional<PlaceZone> worldPlaceZone(const QStringList &rules, int index);
// The saved place: its position in the place list and its name (without the
// list's trailing blank). An older settings file has the position only.
struct WorldPlaceChoice {
    int index = 0;
    QString name;
};
// The place to select for a saved choice: the place of that name wherever the
// list now holds it (a regenerated list moves places); without a name, or for a
// name the list no longer has, the saved position, and the first place when
// that is past the end; -1 for an empty list.
int worldPlaceIndex(const WorldPlaceChoice &saved, const QStringList &places);

// The selected place, section "WTime" of custom.ini: "ListIndex" (default 0,
// kept for older readers) and "ListName".
WorldPlaceChoice readWorldTimePlace(const QString &iniFileName);
// Raises IniWriteError when the file refuses the write.
void writeWorldTimePlace(const QString &iniFileName, const WorldPlaceChoice &choice);

// ---- The window's sheet ----------------------------------------------------------------
// The local clock WTimeDate and WTimeTime, universal time GMT (a date and a
// time), the place box EarthLocList, the place's clock WorldDate and WorldTime,
// and the daylight-saving sentences LocalDST and WorldDST.
enum class WorldClock { Local, Universal, World };
// The clock the user changed, converted to the other two on the sheet; `place`
// is the chosen place's clock (none: the place's fields stay as they are).
// True when the moment entered does not exist on its clock (the warning is due).
bool worldTimeEntered(Sheet &s, WorldClock changed, const ZoneOfYear &computer,
                      const std::optional<PlaceZone> &place);

// "Local time:  Saturday December 12, 2026  6:35:00 PM"
QString worldTimeCaption(DateTimeNumber now, const QLocale &locale);

// The report from the texts shown: "WTimeDate" (short date), "WTimeTime" (long
// time), "LocalDST", "GMT" (time), "EarthLocList", "WorldDate" (short date),
// "WorldTime" (long time), "WorldDST".
Report worldTimeReport(const FieldTexts &t);
// The report of the window's sheet, its dates and times as the report writes them.
Report worldTimeSheetReport(const Sheet &s);

// The window's design table.
const design::Design &worldTimeDesign();

} // namespace velmar::earth
