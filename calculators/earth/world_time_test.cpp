#include "calculators/earth/world_time.h"

#include "calculators/earth/earth_places_testing.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;

namespace {

const QLocale WorldEnglish(QLocale::English, QLocale::UnitedStates);

ZoneOfYear fixed(const TimeZoneInformation &zone)
{
    return [zone](int) { return zone; };
}

const ZoneOfYear NewYorkComputer = fixed(earth::testing::newYorkZone());

::testing::AssertionResult sameMoment(const std::optional<DateTimeNumber> &actual, DateTimeNumber expected)
{
    if (!actual)
        return ::testing::AssertionFailure() << "no moment";
    if (std::abs(*actual - expected) > 1e-7)
        return ::testing::AssertionFailure() << std::fixed << *actual << " instead of " << expected;
    return ::testing::AssertionSuccess();
}

} // namespace

// Published switch moments of 2026 (tzdata): Sydney back to AEST on 5 April
// 3:00 and forward to AEDT on 4 October 2:00; Berlin forward on 29 March
// 01:00 UT and back on 25 October 01:00 UT; New York forward on 8 March and
// back on 1 November, 2:00 local.
TEST(WorldTime, PlaceClockOnBothSidesOfItsSwitches)
{
    struct Case {
        const char *what;
        TimeZoneInformation place;
        DateTimeNumber universal, placeTime;
        bool daylight;
        bool repeated = false;   // a clock time that comes twice: the place entry takes daylight time
    };
    const Case cases[] = {
        {"Sydney, summer", earth::testing::sydneyZone(), encodeDateTime(2026, 1, 15, 17, 0), encodeDateTime(2026, 1, 16, 4, 0),
         true},
        {"Sydney, winter", earth::testing::sydneyZone(), encodeDateTime(2026, 7, 15, 16, 0), encodeDateTime(2026, 7, 16, 2, 0),
         false},
        {"Sydney, last daylight minute", earth::testing::sydneyZone(), encodeDateTime(2026, 4, 4, 15, 59),
         encodeDateTime(2026, 4, 5, 2, 59), true},
        {"Sydney, back to standard", earth::testing::sydneyZone(), encodeDateTime(2026, 4, 4, 16, 0),
         encodeDateTime(2026, 4, 5, 2, 0), false, true},
        {"Sydney, last standard minute", earth::testing::sydneyZone(), encodeDateTime(2026, 10, 3, 15, 59),
         encodeDateTime(2026, 10, 4, 1, 59), false},
        {"Sydney, forward to daylight", earth::testing::sydneyZone(), encodeDateTime(2026, 10, 3, 16, 0),
         encodeDateTime(2026, 10, 4, 3, 0), true},
        {"Berlin, before spring", earth::testing::berlinZone(), encodeDateTime(2026, 3, 29, 0, 59),
         encodeDateTime(2026, 3, 29, 1, 59), false},
        {"Berlin, spring", earth::testing::berlinZone(), encodeDateTime(2026, 3, 29, 1, 0), encodeDateTime(2026, 3, 29, 3, 0),
         true},
        {"Berlin, last summer minute", earth::testing::berlinZone(), encodeDateTime(2026, 10, 25, 0, 59),
         encodeDateTime(2026, 10, 25, 2, 59), true},
        {"Berlin, autumn", earth::testing::berlinZone(), encodeDateTime(2026, 10, 25, 1, 0), encodeDateTime(2026, 10, 25, 2, 0),
         false, true},
        {"Kolkata, no rule", earth::testing::kolkataZone(), encodeDateTime(2026, 7, 15, 20, 0),
         encodeDateTime(2026, 7, 16, 1, 30), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PlaceTime clock = placeTimeAt(c.place, c.universal);
        EXPECT_TRUE(sameMoment(clock.local, c.placeTime));
        EXPECT_EQ(clock.daylight, c.daylight);
        // The universal entry gives the same.
        const WorldTimeResult r = worldTimeFromUniversal(c.universal, NewYorkComputer, c.place);
        EXPECT_TRUE(sameMoment(r.world, c.placeTime));
        EXPECT_EQ(r.worldDst, c.daylight ? WorldDaylightText : WorldStandardText);
        // And the place's own entry converts back (a repeated clock time to its first pass).
        const WorldTimeResult back = worldTimeFromWorld(c.placeTime, NewYorkComputer, c.place);
        EXPECT_TRUE(sameMoment(back.universal, c.repeated ? c.universal - 1.0 / 24 : c.universal));
        EXPECT_FALSE(back.warning);
    }
}

TEST(WorldTime, LocalEntryInBothSeasonsAndAcrossMidnight)
{
    struct Case {
        const char *what;
        DateTimeNumber local, universal, sydney;
        bool localDaylight, sydneyDaylight;
    };
    const Case cases[] = {
        {"January noon", encodeDateTime(2026, 1, 15, 12, 0), encodeDateTime(2026, 1, 15, 17, 0),
         encodeDateTime(2026, 1, 16, 4, 0), false, true},
        {"July noon", encodeDateTime(2026, 7, 15, 12, 0), encodeDateTime(2026, 7, 15, 16, 0),
         encodeDateTime(2026, 7, 16, 2, 0), true, false},
        {"late evening: the universal date is the next day", encodeDateTime(2026, 1, 15, 22, 30),
         encodeDateTime(2026, 1, 16, 3, 30), encodeDateTime(2026, 1, 16, 14, 30), false, true},
        {"hour repeated in November: taken as daylight time", encodeDateTime(2026, 11, 1, 1, 30),
         encodeDateTime(2026, 11, 1, 5, 30), encodeDateTime(2026, 11, 1, 16, 30), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WorldTimeResult r = worldTimeFromLocal(c.local, NewYorkComputer, earth::testing::sydneyZone());
        EXPECT_FALSE(r.warning);
        EXPECT_FALSE(r.local.has_value());
        EXPECT_TRUE(sameMoment(r.universal, c.universal));
        EXPECT_TRUE(sameMoment(r.world, c.sydney));
        EXPECT_EQ(r.localDst, c.localDaylight ? LocalDaylightText : LocalStandardText);
        EXPECT_EQ(r.worldDst, c.sydneyDaylight ? WorldDaylightText : WorldStandardText);
        // The universal entry, with its date, leads back to the same local moment.
        const WorldTimeResult back = worldTimeFromUniversal(c.universal, NewYorkComputer, earth::testing::sydneyZone());
        EXPECT_TRUE(sameMoment(back.local, c.local));
        EXPECT_TRUE(sameMoment(back.world, c.sydney));
        EXPECT_EQ(back.localDst, r.localDst);
    }
}

TEST(WorldTime, UniversalEntryCarriesItsDate)
{
    // 03:00 UT on the 16th is still the 15th in New York and already noon-ish in Kolkata.
    const WorldTimeResult r =
        worldTimeFromUniversal(encodeDateTime(2026, 1, 16, 3, 0), NewYorkComputer, earth::testing::kolkataZone());
    EXPECT_TRUE(sameMoment(r.local, encodeDateTime(2026, 1, 15, 22, 0)));
    EXPECT_TRUE(sameMoment(r.world, encodeDateTime(2026, 1, 16, 8, 30)));
    EXPECT_EQ(r.worldDst, WorldStandardText);
    EXPECT_FALSE(r.universal.has_value());
}

TEST(WorldTime, SkippedClockTimesGiveTheWarning)
{
    // New York's clock jumps from 2:00 to 3:00 on 2026-03-08: 2:30 never happens.
    WorldTimeResult r = worldTimeFromLocal(encodeDateTime(2026, 3, 8, 2, 30), NewYorkComputer, earth::testing::berlinZone());
    EXPECT_TRUE(r.warning);
    EXPECT_FALSE(r.universal.has_value());   // the fields keep what they showed
    EXPECT_FALSE(r.world.has_value());
    r = worldTimeFromLocal(encodeDateTime(2026, 3, 8, 3, 0), NewYorkComputer, earth::testing::berlinZone());
    EXPECT_FALSE(r.warning);
    EXPECT_TRUE(sameMoment(r.universal, encodeDateTime(2026, 3, 8, 7, 0)));

    // Berlin's clock jumps from 2:00 to 3:00 on 2026-03-29.
    struct Case {
        DateTimeNumber world;
        bool warning;
    };
    const DateTimeNumber d = encodeDateTime(2026, 3, 29, 2, 0);
    const Case cases[] = {
        {d, false},
        {d + 1.0 / 1440, true},
        {d + 59.0 / 1440, true},
        {d + 60.0 / 1440, false},
    };
    for (const Case &c : cases) {
        const WorldTimeResult w = worldTimeFromWorld(c.world, NewYorkComputer, earth::testing::berlinZone());
        EXPECT_EQ(w.warning, c.warning) << std::fixed << c.world;
        EXPECT_TRUE(w.universal.has_value());   // the conversion goes on
    }
}

TEST(WorldTime, WorldEntryConvertsToUniversalAndLocal)
{
    // 04:00 on 2026-01-16 in Sydney (AEDT) is 17:00 UT on the 15th, noon in New York.
    const WorldTimeResult r =
        worldTimeFromWorld(encodeDateTime(2026, 1, 16, 4, 0), NewYorkComputer, earth::testing::sydneyZone());
    EXPECT_TRUE(sameMoment(r.universal, encodeDateTime(2026, 1, 15, 17, 0)));
    EXPECT_TRUE(sameMoment(r.local, encodeDateTime(2026, 1, 15, 12, 0)));
    EXPECT_EQ(r.localDst, LocalStandardText);
    EXPECT_EQ(r.worldDst, WorldDaylightText);
    EXPECT_FALSE(r.world.has_value());
}

TEST(WorldTime, ZonesWithoutRulesAndUnreadablePlaces)
{
    // A computer on universal time never keeps daylight time.
    const ZoneOfYear utc = fixed(earth::testing::universalZone());
    WorldTimeResult r = worldTimeFromLocal(encodeDateTime(2026, 7, 1, 12, 0), utc, earth::testing::kolkataZone());
    EXPECT_EQ(r.localDst, LocalStandardText);
    EXPECT_TRUE(sameMoment(r.universal, encodeDateTime(2026, 7, 1, 12, 0)));
    EXPECT_TRUE(sameMoment(r.world, encodeDateTime(2026, 7, 1, 17, 30)));
    EXPECT_EQ(r.worldDst, WorldStandardText);
    // A place whose rule cannot be read leaves the place fields alone.
    r = worldTimeFromLocal(encodeDateTime(2026, 7, 1, 12, 0), utc, std::nullopt);
    EXPECT_TRUE(r.universal.has_value());
    EXPECT_FALSE(r.world.has_value());
    EXPECT_FALSE(r.worldDst.has_value());
    r = worldTimeFromWorld(encodeDateTime(2026, 7, 1, 12, 0), utc, std::nullopt);
    EXPECT_FALSE(r.universal.has_value());
    EXPECT_FALSE(r.local.has_value());
}

TEST(WorldTime, ComputerZoneIsAskedForTheYearOfTheMoment)
{
    std::vector<int> years;
    const ZoneOfYear recording = [&years](int year) {
        years.push_back(year);
        return earth::testing::newYorkZone();
    };
    worldTimeFromUniversal(encodeDateTime(2027, 1, 1, 3, 0), recording, earth::testing::berlinZone());
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), 2027);   // the universal moment's year
    EXPECT_EQ(years.back(), 2026);    // the local moment is still 2026-12-31
}

TEST(WorldTime, ReportAndCaption)
{
    const FieldTexts t{
        {"WTimeDate", QStringLiteral("1/15/26")},
        {"WTimeTime", QStringLiteral("12:00:00 PM")},
        {"LocalDST", LocalStandardText},
        {"GMT", QStringLiteral("5:00:00 PM")},
        {"EarthLocList", QStringLiteral("Sydney, Australia ")},
        {"WorldDate", QStringLiteral("1/16/26")},
        {"WorldTime", QStringLiteral("4:00:00 AM")},
        {"WorldDST", WorldDaylightText},
    };
    const Report report = worldTimeReport(t);
    const QStringList expected{
        QStringLiteral("  WORLD TIME"),
        QStringLiteral("  Local Date: 1/15/26"),
        QStringLiteral("  Local Time: 12:00:00 PM"),
        QStringLiteral("Local time is not currently in daylight saving time."),
        QStringLiteral(" "),
        QStringLiteral("  Greenwich Mean Time (GMT): 5:00:00 PM"),
        QStringLiteral("  Universal Coordinated Time (UTC): 5:00:00 PM"),
        QStringLiteral(" "),
        QStringLiteral("  World Location: Sydney, Australia "),
        QStringLiteral("  World Date: 1/16/26"),
        QStringLiteral("  World Time: 4:00:00 AM"),
        QStringLiteral("Time for selected location is currently in daylight saving time."),
    };
    EXPECT_EQ(report.clipboardLines(), expected);
    EXPECT_EQ(report.convertTxtEntry(), expected);   // no lead-in lines in convert.txt
    EXPECT_EQ(report.printerLines(), expected);

    EXPECT_EQ(worldTimeCaption(encodeDateTime(2026, 12, 12, 18, 35, 0), WorldEnglish),
              QStringLiteral("Local time:  Saturday December 12, 2026  6:35:00 PM"));
}

// The three clocks on the window's sheet, New York's computer and Sydney
// chosen: each entry writes the other two clocks and the sentences (New York
// EST = UT - 5 h, EDT = UT - 4 h; Sydney AEDT = UT + 11 h, AEST = UT + 10 h).
TEST(WorldTime, OnTheWindowsSheet)
{
    Sheet s = designSheet(worldTimeDesign());
    const auto clock = [&s](const char *date, const char *time) {
        return QDateTime(s.date(QLatin1String(date)), s.time(QLatin1String(time)));
    };
    const std::optional<PlaceZone> sydney = PlaceZone(earth::testing::sydneyZone());

    s.setDate(QStringLiteral("WTimeDate"), QDate(2024, 1, 15));
    s.setTime(QStringLiteral("WTimeTime"), QTime(12, 0));
    EXPECT_FALSE(worldTimeEntered(s, WorldClock::Local, NewYorkComputer, sydney));
    EXPECT_EQ(clock("GMT", "GMT"), QDateTime(QDate(2024, 1, 15), QTime(17, 0)));
    EXPECT_EQ(clock("WorldDate", "WorldTime"), QDateTime(QDate(2024, 1, 16), QTime(4, 0)));
    EXPECT_EQ(s.text(QStringLiteral("LocalDST")), LocalStandardText);
    EXPECT_EQ(s.text(QStringLiteral("WorldDST")), WorldDaylightText);

    // Universal time with its own date: 03:30 UT on 1 July is the evening before in New York.
    s.setDate(QStringLiteral("GMT"), QDate(2024, 7, 1));
    s.setTime(QStringLiteral("GMT"), QTime(3, 30));
    EXPECT_FALSE(worldTimeEntered(s, WorldClock::Universal, NewYorkComputer, sydney));
    EXPECT_EQ(clock("WTimeDate", "WTimeTime"), QDateTime(QDate(2024, 6, 30), QTime(23, 30)));
    EXPECT_EQ(clock("WorldDate", "WorldTime"), QDateTime(QDate(2024, 7, 1), QTime(13, 30)));
    EXPECT_EQ(s.text(QStringLiteral("LocalDST")), LocalDaylightText);
    EXPECT_EQ(s.text(QStringLiteral("WorldDST")), WorldStandardText);

    // Noon in Sydney on 10 March (AEDT) is 01:00 UT, 8 PM the evening before in New York (EST).
    s.setDate(QStringLiteral("WorldDate"), QDate(2024, 3, 10));
    s.setTime(QStringLiteral("WorldTime"), QTime(12, 0));
    EXPECT_FALSE(worldTimeEntered(s, WorldClock::World, NewYorkComputer, sydney));
    EXPECT_EQ(clock("GMT", "GMT"), QDateTime(QDate(2024, 3, 10), QTime(1, 0)));
    EXPECT_EQ(clock("WTimeDate", "WTimeTime"), QDateTime(QDate(2024, 3, 9), QTime(20, 0)));

    // 2:30 on 10 March does not exist in New York: the warning, universal time kept.
    s.setTime(QStringLiteral("WTimeTime"), QTime(2, 30));
    s.setDate(QStringLiteral("WTimeDate"), QDate(2024, 3, 10));
    EXPECT_TRUE(worldTimeEntered(s, WorldClock::Local, NewYorkComputer, sydney));
    EXPECT_EQ(clock("GMT", "GMT"), QDateTime(QDate(2024, 3, 10), QTime(1, 0)));

    // Without a readable place the place's clock stays as it is.
    s.setTime(QStringLiteral("WTimeTime"), QTime(9, 0));
    const QDateTime world = clock("WorldDate", "WorldTime");
    EXPECT_FALSE(worldTimeEntered(s, WorldClock::Local, NewYorkComputer, std::nullopt));
    EXPECT_EQ(clock("GMT", "GMT"), QDateTime(QDate(2024, 3, 10), QTime(13, 0)));
    EXPECT_EQ(clock("WorldDate", "WorldTime"), world);

    // The report writes the dates short and the times long.
    QLocale::setDefault(WorldEnglish);
    const QStringList lines = worldTimeSheetReport(s).clipboardLines();
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], QStringLiteral("  Local Date: 3/10/2024"));
    EXPECT_EQ(lines[2], QStringLiteral("  Local Time: 9:00:00 AM"));
    EXPECT_EQ(lines[5], QStringLiteral("  Greenwich Mean Time (GMT): 1:00:00 PM"));
    EXPECT_EQ(lines[10], QStringLiteral("  World Time: 12:00:00 PM"));
}

TEST(WorldTime, PlaceSelectionAndItsSetting)
{
    const QStringList rules{QStringLiteral("  3000110 1 2 0 0   0    00 30 2 2 0 0   0  -60"),
                            QStringLiteral("short")};
    const std::optional<PlaceZone> newYork = worldPlaceZone(rules, 0);
    ASSERT_TRUE(newYork);
    EXPECT_EQ(newYork->rule.Bias, 300);
    EXPECT_EQ(newYork->rule.StandardDate.wMonth, 11);
    EXPECT_FALSE(newYork->usesZoneData());   // a file without zone names
    EXPECT_FALSE(worldPlaceZone(rules, 1));   // a rule that cannot be read
    EXPECT_FALSE(worldPlaceZone(rules, 2));
    EXPECT_FALSE(worldPlaceZone(rules, -1));

    // The saved place by its name first, then by its position.
    const QStringList places{QStringLiteral("Greenwich, United Kingdom "), QStringLiteral("New York, United States "),
                             QStringLiteral("Sydney, Australia ")};
    const struct {
        WorldPlaceChoice saved;
        QStringList places;
        int expected;
    } cases[] = {
        {{1, QStringLiteral("Sydney, Australia")}, places, 2},   // a place came in before it
        {{2, QStringLiteral("Sydney, Australia ")}, places, 2},
        {{0, QStringLiteral("Greenwich, United Kingdom")}, places, 0},
        {{1, QString()}, places, 1},                               // an older file: the position
        {{1, QStringLiteral("Atlantis")}, places, 1},              // a name the list lost
        {{5, QString()}, places, 0},                               // the list shrank
        {{-2, QString()}, places, 0},
        {{0, QStringLiteral("Sydney, Australia")}, {}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(worldPlaceIndex(c.saved, c.places), c.expected) << c.saved.index << ' ' << c.saved.name.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("custom.ini"));
    EXPECT_EQ(readWorldTimePlace(ini).index, 0);
    EXPECT_TRUE(readWorldTimePlace(ini).name.isEmpty());
    writeWorldTimePlace(ini, {42, QStringLiteral("Sydney, Australia ")});
    EXPECT_EQ(readWorldTimePlace(ini).index, 42);
    EXPECT_EQ(readWorldTimePlace(ini).name, QStringLiteral("Sydney, Australia"));
    // The position stays where older readers look for it.
    EXPECT_EQ(IniFile(ini).readInteger(QStringLiteral("WTime"), QStringLiteral("ListIndex"), 0), 42);
}

// Every place of the shipped place file keeps its zone's clock from 2000 to
// 2050: the file names each place's zone, the system knows it, and the place's
// clock, its daylight-saving sentence and the conversion back from the place's
// clock follow the zone through every change. The offset only changes at the
// zone's changes, so checking at each change, just before it and halfway to
// the next covers every hour of the span.
TEST(ShippedPlaces, EveryPlaceFollowsItsZoneFrom2000To2050)
{
    const std::optional<PlaceList> list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), PlaceListVariant::Lunar);
    ASSERT_TRUE(list);
    ASSERT_GT(list->rests.size(), 300);
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2051, 1, 1), QTime(0, 0), Qt::UTC);
    const auto number = [](const QDateTime &t) { return t.toMSecsSinceEpoch() / 86400000.0 + 25569; };
    QStringList notFollowing;
    for (int i = 0; i < list->rests.size(); ++i) {
        const std::optional<PlaceZone> place = placeZoneFromRuleText(list->rests[i]);
        if (!place || !place->usesZoneData()) {
            notFollowing << list->names[i] + QStringLiteral("(zone not known)");
            continue;
        }
        const QTimeZone &zone = place->zone;
        QList<QDateTime> checks{from};
        for (const QTimeZone::OffsetData &t : zone.transitions(from, to))
            checks << t.atUtc.addSecs(-1) << t.atUtc;
        checks << to;
        int failures = 0;
        for (int k = 0; k + 1 < checks.size(); ++k) {
            for (const QDateTime &at : {checks[k], checks[k].addMSecs(checks[k].msecsTo(checks[k + 1]) / 2)}) {
                const DateTimeNumber u = number(at);
                const int offset = zone.offsetFromUtc(at);
                const PlaceTime clock = placeTimeAt(*place, u);
                const DateTimeNumber expected = number(at.addSecs(offset));
                if (std::abs(clock.local - expected) > 1e-6)
                    ++failures;
                // Back from the place's clock: the same instant, unless that
                // clock time came already before the clock went back.
                const PlaceUniversal back = placeUniversalOf(*place, clock.local);
                const int earlier = zone.offsetFromUtc(at.addSecs(-3 * 3600));
                const bool same = std::abs(back.universal - u) < 1e-6;
                const bool firstPass =
                    earlier > offset && std::abs(back.universal - (u - (earlier - offset) / 86400.0)) < 1e-6;
                if (back.skipped || !(same || firstPass))
                    ++failures;
            }
        }
        if (failures)
            notFollowing << list->names[i] + QString::number(failures);
    }
    EXPECT_TRUE(notFollowing.isEmpty()) << notFollowing.join(QStringLiteral(", ")).toStdString();
}

// World Time for Santiago from the shipped file: the Sunday on or after the
// 2nd (tzdata) rather than the first Sunday the yearly rule could hold.
TEST(ShippedPlaces, SantiagoFollowsTheSundayOnOrAfterTheSecond)
{
    const std::optional<PlaceList> list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), PlaceListVariant::WorldTime);
    ASSERT_TRUE(list);
    const int santiago = list->names.indexOf(QStringLiteral("Santiago, Chile "));
    ASSERT_GE(santiago, 0);
    const std::optional<PlaceZone> place = worldPlaceZone(list->rests, santiago);
    ASSERT_TRUE(place);
    struct Case {
        DateTimeNumber universal, santiago;   // Python zoneinfo, tzdata 2025b
    };
    const Case cases[] = {
        {encodeDateTime(2024, 9, 8, 3, 30), encodeDateTime(2024, 9, 7, 23, 30)},
        {encodeDateTime(2024, 9, 3, 12, 0), encodeDateTime(2024, 9, 3, 8, 0)},
        {encodeDateTime(2029, 4, 4, 12, 0), encodeDateTime(2029, 4, 4, 9, 0)},
    };
    for (const Case &c : cases) {
        const WorldTimeResult r = worldTimeFromUniversal(c.universal, NewYorkComputer, place);
        EXPECT_TRUE(sameMoment(r.world, c.santiago));
        const WorldTimeResult back = worldTimeFromWorld(c.santiago, NewYorkComputer, place);
        EXPECT_TRUE(sameMoment(back.universal, c.universal));
    }
}
