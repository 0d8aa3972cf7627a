#include "calculators/earth/lunar_data.h"

#include "calculators/earth/earth_places_testing.h"
#include "calculators/earth/world_time_texts.h"
#include "core/place_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::earth;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);

// New York's coordinates as the place file gives them: 40° 42' N, 74° 0' W.
LunarDataInput newYorkInput(DateTimeNumber local, const TimeZoneInformation &zone, MoonDisplayType display)
{
    LunarDataInput in;
    in.date = datePart(local);
    in.time = timePart(local);
    in.latitudeDegrees = 40;
    in.latitudeMinutes = 42;
    in.longitudeDegrees = 74;
    in.longitudeMinutes = 0;
    in.zone = zone;
    in.display = display;
    in.locale = English;
    return in;
}

// The instant a Julian-display text names, as a date-time number
// (Julian day 2415018.5 is 1899-12-30 00:00).
double julianTextMoment(const QString &text)
{
    bool ok = false;
    const double jd = text.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << qPrintable(text);
    return jd - 2415018.5;
}

void expectWithin(const FieldTexts &fields, const char *name, DateTimeNumber expected, double minutes)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(fields.contains(QLatin1String(name)));
    EXPECT_NEAR(julianTextMoment(fields[name]), expected, minutes / 1440)
        << qPrintable(fields[name]) << " shows " << qPrintable(formatUtcTimeDate(julianTextMoment(fields[name]), English))
        << ", expected " << qPrintable(formatUtcTimeDate(expected, English));
}

const DateTimeNumber Minute = 1.0 / 1440;

} // namespace

// Published instants (U.S. Naval Observatory phases and seasons, NASA eclipse
// catalogue) against the Julian display, from New York on the evening of
// 2024-01-19 (00:00 UT on the 20th).
TEST(LunarData, PhasesSeasonsAndEclipsesMatchPublishedInstants)
{
    const LunarDataResult r = lunarDataRefresh(
        newYorkInput(encodeDateTime(2024, 1, 19, 19, 0), earth::testing::newYorkZone(), MoonDisplayType::Julian));
    EXPECT_EQ(r.fields["JulDate"], QStringLiteral("2460329.50000"));   // JD of 2024-01-20 0h UT
    EXPECT_EQ(r.fields["UnivDate"], QStringLiteral("00:00:00 20 January 2024"));
    struct Case {
        const char *field;
        DateTimeNumber expected;
        double minutes;
    };
    const Case cases[] = {
        {"MoonHistLNM", encodeDateTime(2024, 1, 11, 11, 57), 1.5},
        {"MoonHIstFQ", encodeDateTime(2024, 1, 18, 3, 52), 1.5},
        {"MoonHistFM", encodeDateTime(2024, 1, 25, 17, 54), 1.5},   // the next full moon after 2024-01-20
        {"MoonHistLQ", encodeDateTime(2024, 2, 2, 23, 18), 1.5},
        {"MoonHistNNM", encodeDateTime(2024, 2, 9, 22, 59), 1.5},
        {"SpringEquinox", encodeDateTime(2024, 3, 20, 3, 6), 1.5},
        {"SummerSolstice", encodeDateTime(2024, 6, 20, 20, 51), 1.5},
        {"AutumnEquinox", encodeDateTime(2024, 9, 22, 12, 44), 1.5},
        {"WinterSolstice", encodeDateTime(2024, 12, 21, 9, 21), 1.5},
        {"MoonEclipse", encodeDateTime(2024, 3, 25, 7, 13), 2},   // penumbral
        {"SunEclipse", encodeDateTime(2024, 4, 8, 18, 17), 2},    // total
    };
    for (const Case &c : cases)
        expectWithin(r.fields, c.field, c.expected, c.minutes);
    EXPECT_EQ(r.fields["MoonEclipseType"], QStringLiteral("(Half shadow)"));
    EXPECT_EQ(r.fields["SunEclipseType"], QStringLiteral("(Total)"));
    // Brown's lunation 1250 began with the new moon of 2024-01-11.
    EXPECT_EQ(r.fields["MoonHistLunLast"], QStringLiteral("1250"));
    EXPECT_EQ(r.fields["MoonHistLunNext"], QStringLiteral("1251"));
    // 8 days 12 h 2.6 min after the new moon of 11:57:25 UT.
    EXPECT_TRUE(r.fields["MoonAge"] == QStringLiteral("8 days, 12 hrs, 2 mins") ||
                r.fields["MoonAge"] == QStringLiteral("8 days, 12 hrs, 3 mins"))
        << qPrintable(r.fields["MoonAge"]);
}

TEST(LunarData, NewYorkOnTheDayOfTheTotalEclipse)
{
    const DateTimeNumber local = encodeDateTime(2024, 4, 8, 9, 0);   // 9:00 EDT
    const LunarDataResult universal =
        lunarDataRefresh(newYorkInput(local, earth::testing::newYorkZone(), MoonDisplayType::Universal));
    EXPECT_EQ(universal.fields["UnivDate"], QStringLiteral("13:00:00 8 April 2024"));
    EXPECT_EQ(universal.fields["SunEclipse"], QStringLiteral("18:17 UTC 8 April 2024"));
    EXPECT_EQ(universal.fields["SunEclipseType"], QStringLiteral("(Total)"));
    // Hours before new moon: the picture shows the moon's date, a dark disc.
    EXPECT_EQ(universal.universal, encodeDateTime(2024, 4, 8, 13, 0));
    EXPECT_EQ(universal.fields["MoonShineBox"], QStringLiteral(" Moon Phase 0% "));
    EXPECT_FALSE(universal.mirrored);
    // On New York's clock (EDT) the greatest eclipse is at 2:17 PM.
    const LunarDataResult standard =
        lunarDataRefresh(newYorkInput(local, earth::testing::newYorkZone(), MoonDisplayType::Standard));
    EXPECT_EQ(standard.fields["SunEclipse"], QStringLiteral("Mon, Apr 08, 2024, 02:17 PM"));
}

// The worked example of the rise and set routines: 40.7 N, 74.0 W, 2000-03-20.
TEST(LunarData, SunRiseTransitAndSetOfTheWorkedExample)
{
    const LunarDataResult r = lunarDataRefresh(
        newYorkInput(encodeDateTime(2000, 3, 20), earth::testing::universalZone(), MoonDisplayType::Julian));
    expectWithin(r.fields, "SunRise", encodeDateTime(2000, 3, 20, 10, 58, 46), 1);
    expectWithin(r.fields, "SunTransit", encodeDateTime(2000, 3, 20, 17, 3, 16), 1);
    expectWithin(r.fields, "SunSet", encodeDateTime(2000, 3, 20, 23, 8, 28), 1);
}

TEST(LunarData, EachEventIsTheFirstAtOrAfterTheMoment)
{
    // Just after sunset (23:08 UT) the next sunrise, transit and set are the next day's.
    const LunarDataResult r = lunarDataRefresh(
        newYorkInput(encodeDateTime(2000, 3, 20, 23, 15), earth::testing::universalZone(), MoonDisplayType::Julian));
    expectWithin(r.fields, "SunRise", encodeDateTime(2000, 3, 21, 10, 57), 2);
    expectWithin(r.fields, "SunTransit", encodeDateTime(2000, 3, 21, 17, 3), 2);
    expectWithin(r.fields, "SunSet", encodeDateTime(2000, 3, 21, 23, 9), 2);
}

// Universal = local + offset, the offset in force on the place's own clock.
TEST(LunarData, UniversalMomentFollowsThePlacesDaylightSaving)
{
    struct Case {
        const char *what;
        TimeZoneInformation zone;
        DateTimeNumber local, universal;
    };
    const Case cases[] = {
        {"New York, January (EST)", earth::testing::newYorkZone(), encodeDateTime(2024, 1, 20, 0, 0),
         encodeDateTime(2024, 1, 20, 5, 0)},
        {"New York, April (EDT)", earth::testing::newYorkZone(), encodeDateTime(2024, 4, 8, 0, 0),
         encodeDateTime(2024, 4, 8, 4, 0)},
        {"New York, a minute before the switch", earth::testing::newYorkZone(), encodeDateTime(2024, 3, 10, 1, 59),
         encodeDateTime(2024, 3, 10, 6, 59)},
        {"New York, after the switch", earth::testing::newYorkZone(), encodeDateTime(2024, 3, 10, 3, 0),
         encodeDateTime(2024, 3, 10, 7, 0)},
        {"Sydney, January (AEDT)", earth::testing::sydneyZone(), encodeDateTime(2024, 1, 20, 12, 0),
         encodeDateTime(2024, 1, 20, 1, 0)},
        {"Sydney, July (AEST)", earth::testing::sydneyZone(), encodeDateTime(2024, 7, 20, 12, 0),
         encodeDateTime(2024, 7, 20, 2, 0)},
        {"Sydney, a minute before the return to standard time", earth::testing::sydneyZone(),
         encodeDateTime(2024, 4, 7, 2, 59), encodeDateTime(2024, 4, 6, 15, 59)},
        {"Sydney, at the return", earth::testing::sydneyZone(), encodeDateTime(2024, 4, 7, 3, 0),
         encodeDateTime(2024, 4, 6, 17, 0)},
        {"Kolkata, no daylight saving", earth::testing::kolkataZone(), encodeDateTime(2024, 7, 20, 12, 0),
         encodeDateTime(2024, 7, 20, 6, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(lunarUniversalMoment(c.zone, c.local), c.universal, 1e-7);
    }
}

// The day before New York's switch to daylight time, the next sunrise comes
// after it: on the place's clock it is shown in EDT (published: 7:14 AM), while
// the universal and Julian displays keep the universal instant.
TEST(LunarData, StandardDisplayUsesTheOffsetInForceAtTheEvent)
{
    const DateTimeNumber local = encodeDateTime(2024, 3, 9, 12, 0);
    const LunarDataResult standard =
        lunarDataRefresh(newYorkInput(local, earth::testing::newYorkZone(), MoonDisplayType::Standard));
    const LunarDataResult universal =
        lunarDataRefresh(newYorkInput(local, earth::testing::newYorkZone(), MoonDisplayType::Universal));
    const LunarDataResult julian =
        lunarDataRefresh(newYorkInput(local, earth::testing::newYorkZone(), MoonDisplayType::Julian));
    EXPECT_EQ(standard.fields["SunRise"], QStringLiteral("Sun, Mar 10, 2024, 07:14 AM"));
    EXPECT_EQ(universal.fields["SunRise"], QStringLiteral("11:14 UTC 10 March 2024"));
    expectWithin(julian.fields, "SunRise", encodeDateTime(2024, 3, 10, 11, 14, 30), 0.6);
    // The same day's sunset, before the switch, stays in EST.
    EXPECT_EQ(standard.fields["SunSet"], QStringLiteral("Sat, Mar 09, 2024, 05:56 PM"));
    // Universal and Julian times of the moment itself are never shifted.
    EXPECT_EQ(standard.fields["UnivDate"], QStringLiteral("17:00:00 9 March 2024"));
    EXPECT_EQ(standard.fields["JulDate"], julian.fields["JulDate"]);
}

TEST(LunarData, SouthernPlaceSwapsTheSeasonsAndMirrorsThePicture)
{
    LunarDataInput in = newYorkInput(encodeDateTime(2024, 1, 20, 11, 0), earth::testing::sydneyZone(),
                                     MoonDisplayType::Julian);
    in.latitudeDegrees = 33;
    in.latitudeMinutes = 52;
    in.south = true;
    in.longitudeDegrees = 151;
    in.longitudeMinutes = 13;
    in.east = true;
    const LunarDataResult r = lunarDataRefresh(in);
    EXPECT_TRUE(r.mirrored);
    EXPECT_EQ(r.universal, encodeDateTime(2024, 1, 20, 0, 0));
    expectWithin(r.fields, "AutumnEquinox", encodeDateTime(2024, 3, 20, 3, 6), 1.5);
    expectWithin(r.fields, "WinterSolstice", encodeDateTime(2024, 6, 20, 20, 51), 1.5);
    expectWithin(r.fields, "SpringEquinox", encodeDateTime(2024, 9, 22, 12, 44), 1.5);
    expectWithin(r.fields, "SummerSolstice", encodeDateTime(2024, 12, 21, 9, 21), 1.5);
    // Sydney's sunrise on 2024-01-21 is about 6:05 AM AEDT (published tables), 19:05 UT;
    // that day's is the first at or after the moment (00:00 UT on the 20th).
    expectWithin(r.fields, "SunRise", encodeDateTime(2024, 1, 20, 19, 5), 3);
}

TEST(LunarData, PhasePercentage)
{
    struct Case {
        DateTimeNumber universal;
        const char *caption;
    };
    const Case cases[] = {
        {encodeDateTime(2024, 1, 11, 11, 57), " Moon Phase 0% "},
        {encodeDateTime(2024, 1, 18, 3, 52), " Moon Phase 50% "},
        {encodeDateTime(2024, 1, 25, 17, 54), " Moon Phase 100% "},
    };
    for (const Case &c : cases) {
        const LunarDataResult r =
            lunarDataRefresh(newYorkInput(c.universal, earth::testing::universalZone(), MoonDisplayType::Universal));
        EXPECT_EQ(r.fields["MoonShineBox"], QLatin1String(c.caption));
    }
}

// Meeus, Astronomical Algorithms, examples 47.a (moon, 1992-04-12 0h TD:
// 368409.7 km) and 25.a (sun, 1992-10-13 0h TD: 0.99766 AU); TD - UT was 59 s.
TEST(LunarData, DistancesAndApparentSizes)
{
    LunarDataResult r = lunarDataRefresh(
        newYorkInput(encodeDateTime(1992, 4, 11, 23, 59, 1), earth::testing::universalZone(), MoonDisplayType::Universal));
    EXPECT_NEAR(r.fields["MoonDistKm"].toDouble(), 368409.7, 0.5);
    EXPECT_NEAR(r.fields["MoonDistMi"].toDouble(), 368409.7 / 1.609344, 1);   // statute miles
    EXPECT_EQ(r.fields["MoonDistER"], QStringLiteral("57.8"));
    // Twice the semi-diameter 358473400 / 368409.7 arc seconds (Meeus 55).
    EXPECT_EQ(r.fields["MoonDistSub"], QStringLiteral("0.5406"));
    EXPECT_EQ(r.fields["MoonDistKm"].size(), 11);   // ten significant digits

    r = lunarDataRefresh(
        newYorkInput(encodeDateTime(1992, 10, 12, 23, 59, 1), earth::testing::universalZone(), MoonDisplayType::Universal));
    EXPECT_EQ(r.fields["SunDistAU"], QStringLiteral(" 0.998"));
    EXPECT_NEAR(r.fields["SunDistKm"].toDouble(), 0.99766 * 149597870.7, 2000);
    EXPECT_NEAR(r.fields["SunDistMi"].toDouble(), 0.99766 * 149597870.7 / 1.609344, 1500);
    // 1919.26 arc seconds at 1 AU (Meeus 55), 0.5344 degrees at 0.99766 AU.
    EXPECT_EQ(r.fields["SunDistSub"], QStringLiteral("0.5344"));
}

// From 2026-01-01 00:00 UT. NASA's eclipse catalogue gives the greatest
// eclipses in dynamical time: annular 2026-02-17 12:13:06, total lunar
// 2026-03-03 11:34:52, partial lunar (umbral magnitude 0.93) 2026-08-28
// 04:14:04, penumbral 2027-02-20 23:14:06; universal time is about 69 s earlier.
TEST(LunarData, NextEclipsesAndTheirKinds)
{
    struct Case {
        DateTimeNumber from;
        const char *field, *typeField;
        DateTimeNumber expected;
        const char *type;
    };
    const Case cases[] = {
        {encodeDateTime(2026, 1, 1), "SunEclipse", "SunEclipseType", encodeDateTime(2026, 2, 17, 12, 12),
         "(Circular)"},
        {encodeDateTime(2026, 1, 1), "MoonEclipse", "MoonEclipseType", encodeDateTime(2026, 3, 3, 11, 34),
         "(Total)"},
        {encodeDateTime(2026, 3, 4), "MoonEclipse", "MoonEclipseType", encodeDateTime(2026, 8, 28, 4, 13),
         "(Partial)"},
        {encodeDateTime(2026, 8, 29), "MoonEclipse", "MoonEclipseType", encodeDateTime(2027, 2, 20, 23, 13),
         "(Half shadow)"},
        {encodeDateTime(2026, 3, 4), "SunEclipse", "SunEclipseType", encodeDateTime(2026, 8, 12, 17, 46),
         "(Total)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const LunarDataResult r =
            lunarDataRefresh(newYorkInput(c.from, earth::testing::universalZone(), MoonDisplayType::Julian));
        expectWithin(r.fields, c.field, c.expected, 2.5);
        EXPECT_EQ(r.fields[c.typeField], QLatin1String(c.type));
    }
}

TEST(LunarData, DecimalCommaOnlyInTheMomentAndTheDistances)
{
    LunarDataInput in = newYorkInput(encodeDateTime(2025, 12, 12, 18, 30), earth::testing::universalZone(),
                                     MoonDisplayType::Julian);
    in.decimalSeparator = ',';
    const LunarDataResult r = lunarDataRefresh(in);
    EXPECT_EQ(r.fields["JulDate"], QStringLiteral("2461022,27083"));
    EXPECT_TRUE(r.fields["MoonHistLNM"].contains(QLatin1Char('.')));
    EXPECT_FALSE(r.fields["MoonHistLNM"].contains(QLatin1Char(',')));
    EXPECT_TRUE(r.fields["Perigee"].contains(QLatin1Char('.')));
    for (const char *name : {"MoonDistKm", "MoonDistER", "MoonDistSub", "SunDistAU", "SunDistSub"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(r.fields[name].contains(QLatin1Char(',')));
        EXPECT_FALSE(r.fields[name].contains(QLatin1Char('.')));
    }
}

TEST(LunarData, WithoutADisplayTypeTheEventFieldsKeepTheirTexts)
{
    const LunarDataResult r =
        lunarDataRefresh(newYorkInput(encodeDateTime(2024, 1, 20), earth::testing::universalZone(), MoonDisplayType::None));
    for (const char *name : {"MoonHistLNM", "MoonHIstFQ", "MoonHistFM", "MoonHistLQ", "MoonHistNNM", "MoonRise",
                             "SunSet", "SpringEquinox", "WinterSolstice", "MoonEclipse", "SunEclipseType",
                             "Perigee", "Apogee"})
        EXPECT_FALSE(r.fields.contains(QLatin1String(name))) << name;
    for (const char *name : {"JulDate", "UnivDate", "MoonShineBox", "MoonAge", "MoonHistLunLast", "MoonDistKm"})
        EXPECT_TRUE(r.fields.contains(QLatin1String(name))) << name;
    const LunarDataResult all =
        lunarDataRefresh(newYorkInput(encodeDateTime(2024, 1, 20), earth::testing::universalZone(), MoonDisplayType::Julian));
    for (int i = 0; i < LunarDataFieldCount; ++i)
        EXPECT_TRUE(all.fields.contains(QLatin1String(LunarDataFieldNames[i]))) << LunarDataFieldNames[i];
}

TEST(LunarData, DisplayTypeFromItsStoredText)
{
    EXPECT_EQ(moonDisplayTypeFromText(QStringLiteral("Julian")), MoonDisplayType::Julian);
    EXPECT_EQ(moonDisplayTypeFromText(QStringLiteral("Standard")), MoonDisplayType::Standard);
    EXPECT_EQ(moonDisplayTypeFromText(QStringLiteral("Universal")), MoonDisplayType::Universal);
    EXPECT_EQ(moonDisplayTypeFromText(QStringLiteral("universal")), MoonDisplayType::None);
    EXPECT_EQ(moonDisplayTypeFromText(QString()), MoonDisplayType::None);
}

TEST(LunarData, DaysWithoutRiseOrSetAndYearsBeyondTheSeasonMethod)
{
    // Midsummer at 78 N (Longyearbyen, 15 E): the sun culminates every day but
    // first sets on 24 August, and rises again before that day ends (PyEphem,
    // pressure 0, horizon -0:34, upper limb: set 22:12:13, rise 23:54:11,
    // transit 2024-06-22 11:02:08).
    LunarDataInput in = newYorkInput(encodeDateTime(2024, 6, 21, 12, 0), earth::testing::universalZone(),
                                     MoonDisplayType::Julian);
    in.latitudeDegrees = 78;
    in.latitudeMinutes = 13;
    in.longitudeDegrees = 15;
    in.east = true;
    LunarDataResult r = lunarDataRefresh(in);
    expectWithin(r.fields, "SunSet", encodeDateTime(2024, 8, 24, 22, 12, 13), 1);
    expectWithin(r.fields, "SunRise", encodeDateTime(2024, 8, 24, 23, 54, 11), 1);
    expectWithin(r.fields, "SunTransit", encodeDateTime(2024, 6, 22, 11, 2, 8), 1);
    EXPECT_TRUE(r.error.isEmpty());

    // After the December solstice of 3000 the next one is beyond the method.
    r = lunarDataRefresh(
        newYorkInput(encodeDateTime(3000, 12, 30), earth::testing::universalZone(), MoonDisplayType::Universal));
    EXPECT_EQ(r.error, QStringLiteral("Out of range of the algorithm"));
    for (const char *name : {"SpringEquinox", "WinterSolstice", "SunEclipse", "MoonEclipseType", "Perigee", "Apogee"})
        EXPECT_EQ(r.fields[name], QString()) << name;
    EXPECT_FALSE(r.fields["MoonHistFM"].isEmpty());

    // The first and last years the date field takes.
    for (const DateTimeNumber date : {encodeDateTime(1583, 1, 1), encodeDateTime(9999, 12, 31)}) {
        r = lunarDataRefresh(newYorkInput(date, earth::testing::universalZone(), MoonDisplayType::Standard));
        EXPECT_FALSE(r.fields["JulDate"].trimmed().isEmpty());
        EXPECT_FALSE(r.fields["MoonHistLNM"].isEmpty());
    }
}

TEST(LunarData, ReportHasItsFiftyFourLines)
{
    FieldTexts t;
    for (int i = 0; i < LunarDataFieldCount; ++i)
        t.set(QLatin1String(LunarDataFieldNames[i]), QStringLiteral("<%1>").arg(QLatin1String(LunarDataFieldNames[i])));
    t.set(QStringLiteral("MoonShineBox"), QStringLiteral(" Moon Phase 70% "));
    t.set(QStringLiteral("PhaseLabel"), QStringLiteral("0% = New, 100% = Full"));
    t.set(QStringLiteral("MoonDate"), QStringLiteral("1/20/24"));
    t.set(QStringLiteral("MoonTime"), QStringLiteral("12:00:00 AM"));
    t.set(QStringLiteral("EarthLocList"), QStringLiteral("New York, United States "));
    t.set(QStringLiteral("MoonLong"), QStringLiteral("74"));
    t.set(QStringLiteral("MoonLongMin"), QStringLiteral("0"));
    t.set(QStringLiteral("EastWestGroup"), QStringLiteral("West"));
    t.set(QStringLiteral("MoonLat"), QStringLiteral("40"));
    t.set(QStringLiteral("MoonLatMin"), QStringLiteral("42"));
    t.set(QStringLiteral("NorthSouthGroup"), QStringLiteral("North"));
    const Report report = lunarDataReport(t);
    const QStringList lines = report.clipboardLines();
    ASSERT_EQ(lines.size(), 54);
    const std::pair<int, const char *> expected[] = {
        {1, "  LUNAR DATA"},
        {2, "   Moon Phase 70% "},
        {3, "  (0% = New, 100% = Full)"},
        {4, "  Date: 1/20/24"},
        {5, "  Local Time: 12:00:00 AM"},
        {6, "  Julian Time: <JulDate>"},
        {7, "  Universal Time: <UnivDate>"},
        {8, "  Location: New York, United States "},
        {9, "  Longitude: 74 degrees 0 minutes West"},
        {10, "  Latitude: 40 degrees 42 minutes North"},
        {11, "  Age of Moon: <MoonAge>"},
        {12, " "},
        {13, "  -------- History --------"},
        {14, "  Last New Moon: <MoonHistLNM>"},
        {15, "  Lunation (Last): <MoonHistLunLast>"},
        {16, "  First Quarter: <MoonHIstFQ>"},
        {20, "  Lunation (Next): <MoonHistLunNext>"},
        {21, " "},
        {22, "  Spring Equinox: <SpringEquinox>"},
        {25, "  Winter Solstice: <WinterSolstice>"},
        {26, "  "},
        {27, "  -------- Rise/Set -------- "},
        {28, "  Moon Rise: <MoonRise>"},
        {33, "  Sun Set: <SunSet>"},
        {34, "  "},
        {35, "  -------- Distances --------"},
        {36, "  Moon, km.: <MoonDistKm>"},
        {38, "  Moon, earth radii: <MoonDistER>"},
        {43, "  Sun Subtends: <SunDistSub>"},
        {44, "  "},
        {45, "  -------- Next Eclipse of the Moon -------- "},
        {46, "  Type of Eclipse: <MoonEclipseType>"},
        {47, "  Date of Eclipse: <MoonEclipse>"},
        {48, "  "},
        {49, "  -------- Next Eclipse of the Sun --------"},
        {50, "  Type of Eclipse: <SunEclipseType>"},
        {51, "  Date of Eclipse: <SunEclipse>"},
        {52, "  "},
        {53, "  Next Perigee: <Perigee>"},
        {54, "  Next Apogee: <Apogee>"},
    };
    for (const auto &[line, text] : expected)
        EXPECT_EQ(lines[line - 1], QString::fromLatin1(text)) << "line " << line;
    // The same lines everywhere; convert.txt gets no lead-in lines.
    EXPECT_EQ(report.convertTxtEntry(), lines);
    EXPECT_EQ(report.printerLines(), lines);
    EXPECT_EQ(report.textFileLines(), lines);
}

TEST(LunarData, ClockCaption)
{
    EXPECT_EQ(lunarDataCaption(encodeDateTime(2026, 12, 12, 18, 35, 0), English),
              QStringLiteral(" Saturday December 12, 2026  6:35:00 PM"));
}

TEST(LunarData, SettingsDefaultsAndRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("custom.ini"));
    LunarSettings s = readLunarSettings(ini);
    EXPECT_EQ(s.latitude, 34);
    EXPECT_EQ(s.longitude, 69);
    EXPECT_EQ(s.latitudeMinutes, 35);
    EXPECT_EQ(s.longitudeMinutes, 12);
    EXPECT_EQ(s.listIndex, 0);
    EXPECT_EQ(s.eastWest, QStringLiteral("West"));
    EXPECT_EQ(s.northSouth, QStringLiteral("North"));
    EXPECT_EQ(s.displayType, QStringLiteral("Universal"));

    s = {51, 0, 28, 5, 7, QStringLiteral("East"), QStringLiteral("South"), QStringLiteral("Julian")};
    writeLunarSettings(ini, s);
    const LunarSettings back = readLunarSettings(ini);
    EXPECT_EQ(back.latitude, 51);
    EXPECT_EQ(back.longitude, 0);
    EXPECT_EQ(back.latitudeMinutes, 28);
    EXPECT_EQ(back.longitudeMinutes, 5);
    EXPECT_EQ(back.listIndex, 7);
    EXPECT_EQ(back.eastWest, QStringLiteral("East"));
    EXPECT_EQ(back.northSouth, QStringLiteral("South"));
    EXPECT_EQ(back.displayType, QStringLiteral("Julian"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Moon]"));
}

TEST(LunarData, PlaceFromThePlaceLists)
{
    const QStringList lines = earth::testing::placeFileLines();   // Greenwich, New York, Sydney
    QStringList coords, rules;
    for (const QString &line : lines) {
        const PlaceLine split = splitPlaceLine(line);
        coords << split.coords;
        rules << split.rest;
    }
    const std::optional<LunarPlace> greenwich = lunarPlace(coords, rules, 0);
    ASSERT_TRUE(greenwich);
    EXPECT_TRUE(greenwich->computerZone);   // the first place: this computer's zone
    EXPECT_EQ(greenwich->latitudeDegrees, 51);
    EXPECT_EQ(greenwich->latitudeMinutes, 28);

    const std::optional<LunarPlace> newYork = lunarPlace(coords, rules, 1);
    ASSERT_TRUE(newYork);
    EXPECT_FALSE(newYork->computerZone);
    EXPECT_EQ(newYork->latitudeDegrees, 40);
    EXPECT_EQ(newYork->latitudeMinutes, 42);
    EXPECT_EQ(newYork->longitudeDegrees, 74);
    EXPECT_EQ(newYork->longitudeMinutes, 0);
    EXPECT_FALSE(newYork->south);
    EXPECT_FALSE(newYork->east);
    EXPECT_EQ(newYork->zone.rule.Bias, 300);
    EXPECT_EQ(newYork->zone.rule.DaylightDate.wMonth, 3);
    // The place's rule puts 2024-07-01 noon in New York at 16:00 UT.
    EXPECT_NEAR(lunarUniversalMoment(newYork->zone, encodeDateTime(2024, 7, 1, 12, 0)),
                encodeDateTime(2024, 7, 1, 16, 0), 1e-7);

    const std::optional<LunarPlace> sydney = lunarPlace(coords, rules, 2);
    ASSERT_TRUE(sydney);
    EXPECT_TRUE(sydney->south);
    EXPECT_TRUE(sydney->east);
    EXPECT_EQ(sydney->longitudeDegrees, 151);
    EXPECT_EQ(sydney->zone.rule.Bias, -600);

    EXPECT_FALSE(lunarPlace(coords, rules, 3));
    EXPECT_FALSE(lunarPlace(coords, rules, -1));
    EXPECT_FALSE(lunarPlace({QStringLiteral(" no coordinates")}, {QString()}, 0));
}

// The fields take three digits whatever their maximum: no input shows "nan" or "inf".
TEST(LunarData, OutOfRangeCoordinatesNeverShowNonNumbers)
{
    struct Case {
        long double latitude, latitudeMinutes, longitude, longitudeMinutes;
    };
    const Case cases[] = {{999, 999, 999, 999}, {90, 0, 180, 0}, {90, 360, 0, 360}, {0, 0, 0, 0}};
    for (const Case &c : cases) {
        LunarDataInput in = newYorkInput(encodeDateTime(2024, 6, 21), earth::testing::universalZone(),
                                         MoonDisplayType::Standard);
        in.latitudeDegrees = c.latitude;
        in.latitudeMinutes = c.latitudeMinutes;
        in.longitudeDegrees = c.longitude;
        in.longitudeMinutes = c.longitudeMinutes;
        const LunarDataResult r = lunarDataRefresh(in);
        for (int i = 0; i < LunarDataFieldCount; ++i) {
            const QString text = r.fields[LunarDataFieldNames[i]].toLower();
            EXPECT_FALSE(text.contains(QLatin1String("nan")) || text.contains(QLatin1String("inf")))
                << LunarDataFieldNames[i] << " " << qPrintable(text);
        }
    }
}

TEST(LunarData, TypedCoordinatesNameThePlaceThereOrTheNearest)
{
    const QStringList lines = earth::testing::placeFileLines();   // Greenwich, New York, Sydney
    QStringList coords;
    for (const QString &line : lines)
        coords << splitPlaceLine(line).coords;
    // New York itself, also when another place is preferred.
    LunarPlaceMatch m = lunarPlaceAt(coords, 40 + 42 / 60.0L, -74, 0);
    EXPECT_EQ(m.index, 1);
    EXPECT_TRUE(m.exact);
    // 0 0 E is Greenwich's 0 0 W.
    m = lunarPlaceAt(coords, 51 + 28 / 60.0L, 0, 1);
    EXPECT_EQ(m.index, 0);
    EXPECT_TRUE(m.exact);
    // Newark (40 44 N, 74 10 W) is about 14.5 km from New York's coordinates
    // (haversine on a 6371 km sphere: 14.6 km).
    m = lunarPlaceAt(coords, 40 + 44 / 60.0L, -(74 + 10 / 60.0L), 0);
    EXPECT_EQ(m.index, 1);
    EXPECT_FALSE(m.exact);
    EXPECT_NEAR(m.kilometres, 14.6L, 0.3L);
    EXPECT_EQ(lunarNearestPlaceText(QStringLiteral("New York, United States "), m.kilometres),
              QStringLiteral("15 km from New York, United States"));
    // Off the globe, or no places: nothing named.
    EXPECT_EQ(lunarPlaceAt(coords, 91, 0, 0).index, -1);
    EXPECT_EQ(lunarPlaceAt(coords, 0, 999, 0).index, -1);
    EXPECT_EQ(lunarPlaceAt({}, 10, 10, 0).index, -1);
}

// The coordinates on the window's sheet: a place only when every field holds
// a number in its range and together they lie on the globe; the sides as chosen.
TEST(LunarData, CoordinatesOnTheWindowsSheet)
{
    struct Case {
        const char *longitude, *longitudeMinutes, *latitude, *latitudeMinutes;
        int eastWest, northSouth;
        bool placed;
        long double latitudeNorth, longitudeEast;   // degrees, when placed
    };
    const Case cases[] = {
        {"151", "13", "33", "52", 1, 1, true, -(33 + 52 / 60.0L), 151 + 13 / 60.0L},   // Sydney
        {"74", "0", "40", "42", 0, 0, true, 40 + 42 / 60.0L, -74},                      // New York
        {"180", "0", "90", "0", 0, 0, true, 90, -180},                                  // the edges
        {"180", "1", "0", "0", 0, 0, false, 0, 0},                                      // beyond 180
        {"0", "0", "90", "1", 0, 0, false, 0, 0},                                       // beyond the pole
        {"", "0", "40", "42", 0, 0, false, 0, 0},                                       // a field empty
        {"74", "0", "91", "0", 0, 0, false, 0, 0},                                      // out of its range
        {"74", "-1", "40", "42", 0, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.longitude) + " " + c.longitudeMinutes + " " + c.latitude + " " + c.latitudeMinutes);
        Sheet s = designSheet(lunarDataDesign());
        s.type(QStringLiteral("MoonLong"), QString::fromLatin1(c.longitude));
        s.type(QStringLiteral("MoonLongMin"), QString::fromLatin1(c.longitudeMinutes));
        s.type(QStringLiteral("MoonLat"), QString::fromLatin1(c.latitude));
        s.type(QStringLiteral("MoonLatMin"), QString::fromLatin1(c.latitudeMinutes));
        s.setIndex(QStringLiteral("EastWestGroup"), c.eastWest);
        s.setIndex(QStringLiteral("NorthSouthGroup"), c.northSouth);
        LunarDataInput in;
        EXPECT_EQ(lunarCoordinates(s, in), c.placed);
        EXPECT_EQ(in.east, c.eastWest == 1);
        EXPECT_EQ(in.south, c.northSouth == 1);
        if (!c.placed)
            continue;
        // The place named is at exactly these coordinates.
        const QStringList coords = {QStringLiteral(" %1\u00B0 %2' %3   %4\u00B0 %5' %6")
                                        .arg(c.latitude, c.latitudeMinutes, c.northSouth ? QStringLiteral("S") : QStringLiteral("N"),
                                             c.longitude, c.longitudeMinutes, c.eastWest ? QStringLiteral("E") : QStringLiteral("W"))};
        const LunarPlaceMatch m = lunarPlaceOf(coords, in, 0);
        EXPECT_EQ(m.index, 0);
        EXPECT_TRUE(m.exact);
        EXPECT_EQ(lunarPlaceAt(coords, c.latitudeNorth, c.longitudeEast, 0).index, 0);
    }
}

// A place chosen puts its coordinates and sides in; without a place the rise,
// transit and set are emptied and the rest shown.
TEST(LunarData, PlaceAndRefreshOnTheWindowsSheet)
{
    Sheet s = designSheet(lunarDataDesign());
    const QStringList lines = earth::testing::placeFileLines();   // Greenwich, New York, Sydney
    QStringList coords, rules;
    for (const QString &line : lines) {
        coords << splitPlaceLine(line).coords;
        rules << splitPlaceLine(line).rest;
    }
    putLunarPlace(s, *lunarPlace(coords, rules, 2));
    EXPECT_EQ(s.text(QStringLiteral("MoonLat")), QStringLiteral("33"));
    EXPECT_EQ(s.text(QStringLiteral("MoonLatMin")), QStringLiteral("52"));
    EXPECT_EQ(s.text(QStringLiteral("MoonLong")), QStringLiteral("151"));
    EXPECT_EQ(s.text(QStringLiteral("MoonLongMin")), QStringLiteral("13"));
    EXPECT_EQ(s.text(QStringLiteral("EastWestGroup")), QStringLiteral("East"));
    EXPECT_EQ(s.text(QStringLiteral("NorthSouthGroup")), QStringLiteral("South"));

    LunarDataInput in = newYorkInput(encodeDateTime(2024, 4, 8, 9, 0), earth::testing::newYorkZone(),
                                     MoonDisplayType::Universal);
    const LunarDataResult r = lunarDataRefresh(in);
    for (const bool placed : {true, false}) {
        showLunarData(s, r, placed);
        EXPECT_EQ(s.text(QStringLiteral("SunEclipse")), QStringLiteral("18:17 UTC 8 April 2024"));
        EXPECT_EQ(s.text(QStringLiteral("UnivDate")), r.fields["UnivDate"]);
        for (const char *name : {"MoonRise", "MoonTransit", "MoonSet", "SunRise", "SunTransit", "SunSet"}) {
            EXPECT_FALSE(r.fields[name].isEmpty()) << name;
            EXPECT_EQ(s.text(QLatin1String(name)), placed ? r.fields[name] : QString()) << name;
        }
    }
}

// The moon sets twice on 15 July 2026 at Reykjavik's coordinates (64 08 N,
// 21 56 W); after 01:30 UT the next set is the second one, 23:45:33 UT
// (PyEphem next_setting, pressure 0, horizon -0:34), not that of 16 July.
TEST(LunarData, SecondMoonsetOfTheDay)
{
    LunarDataInput in = newYorkInput(encodeDateTime(2026, 7, 15, 1, 30), earth::testing::universalZone(),
                                     MoonDisplayType::Julian);
    in.latitudeDegrees = 64;
    in.latitudeMinutes = 8;
    in.longitudeDegrees = 21;
    in.longitudeMinutes = 56;
    expectWithin(lunarDataRefresh(in).fields, "MoonSet", encodeDateTime(2026, 7, 15, 23, 45, 33), 1);
    in.display = MoonDisplayType::Universal;
    EXPECT_EQ(lunarDataRefresh(in).fields["MoonSet"], QStringLiteral("23:45 UTC 15 July 2026"));
}

// Santiago from the shipped place file keeps Chile's clock (the Sunday on or
// after the 2nd): 08:00 on 3 September 2024 is 12:00 UT, and that day's
// sunset (PyEphem: 22:26:51 UT) shows at 6:26 PM, not 7:26 PM.
TEST(LunarData, SantiagoFromTheShippedPlaceFile)
{
    const std::optional<PlaceList> list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), PlaceListVariant::Lunar);
    ASSERT_TRUE(list);
    const int index = list->names.indexOf(QStringLiteral("Santiago, Chile "));
    const std::optional<LunarPlace> santiago = lunarPlace(list->coords, list->rests, index);
    ASSERT_TRUE(santiago);
    EXPECT_TRUE(santiago->zone.usesZoneData());
    LunarDataInput in = newYorkInput(encodeDateTime(2024, 9, 3, 8, 0), earth::testing::universalZone(),
                                     MoonDisplayType::Standard);
    in.zone = santiago->zone;
    in.latitudeDegrees = santiago->latitudeDegrees;
    in.latitudeMinutes = santiago->latitudeMinutes;
    in.longitudeDegrees = santiago->longitudeDegrees;
    in.longitudeMinutes = santiago->longitudeMinutes;
    in.south = true;
    const LunarDataResult r = lunarDataRefresh(in);
    EXPECT_EQ(r.fields["UnivDate"], QStringLiteral("12:00:00 3 September 2024"));
    EXPECT_EQ(r.fields["SunSet"], QStringLiteral("Tue, Sep 03, 2024, 06:26 PM"));
}
