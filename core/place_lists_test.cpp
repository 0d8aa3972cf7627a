#include "core/place_lists.h"

#include "core/file_locations.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QString Y = QString(QChar(0xFF));

struct SplitCase {
    QString line;
    QString name, coords, rest;
};

class PlaceListTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        ProgramDir.clear();
        LocationCoords.clear();
        LocationRest.clear();
    }
    void write(const QByteArray &bytes, const QString &name = QStringLiteral("LatLong.sto"))
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST(PlaceLineTest, SplitsNameCoordinatesAndRules)
{
    const SplitCase cases[] = {
        // The name keeps one blank; the coordinates start one character before the
        // first digit found from the fifth character after the blanks.
        {"Paris     N48°52' E2°20'" + Y + "1,60,3,5,0,10,5,0", "Paris ", "N48°52' E2°20'", "1,60,3,5,0,10,5,0"},
        {"New York     40°43'N 74°00'W" + Y + "-5", "New York ", " 40°43'N 74°00'W", "-5"},
        // The character right after the blanks is not looked at but still belongs
        // to the field when the next one is a digit.
        {"Rome    41°54'N" + Y + "1", "Rome ", "41°54'N", "1"},
        // Malformed lines keep what they have.
        {"Nowhere", "Nowhere", "", ""},
        {"Atlantis    no digits here" + Y + "x", "Atlantis ", "", ""},
        {"Oslo     59°55'N 10°45'E", "Oslo ", " 59°55'N 10°45'E", ""},
        {"", "", "", ""},
        {"    5" + Y + "r", " ", "", ""},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const PlaceLine p = splitPlaceLine(c.line);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.coords, c.coords);
        EXPECT_EQ(p.rest, c.rest);
    }
}

// A line is read up to its 255th character: the tail of its rules is lost.
TEST(PlaceLineTest, LongLinesAreCutAt255Characters)
{
    const QString rules = QString(300, QLatin1Char('r'));
    const PlaceLine p = splitPlaceLine("Lima     12°03'S 77°03'W" + Y + rules);
    EXPECT_EQ(p.name, "Lima ");
    EXPECT_EQ(p.coords, " 12°03'S 77°03'W");
    EXPECT_EQ(p.rest, rules.left(255 - 25));

    // A name without its four blanks in the first 255 characters is all name.
    EXPECT_EQ(splitPlaceLine(QString(400, QLatin1Char('n'))).name.size(), 255);
}

TEST_F(PlaceListTest, LunarTakesEveryLineWorldTimeSkipsTheFirst)
{
    // An older installation's file: Windows-1252 with CR LF line ends.
    QByteArray bytes;
    bytes += "Paris     N48\xB0" "52' E2\xB0" "20'\xFF" "1,60\r\n";
    bytes += "Rome     N41\xB0" "54' E12\xB0" "29'\xFF" "1,60\r\n";
    bytes += "Lima     S12\xB0" "03' W77\xB0" "03'\xFF" "-5\r\n";
    write(bytes);

    QString error;
    const auto lunar = loadPlaceList(dir.path(), PlaceListVariant::Lunar, &error);
    ASSERT_TRUE(lunar) << error.toStdString();
    EXPECT_EQ(lunar->names, (QStringList{"Paris ", "Rome ", "Lima "}));
    EXPECT_EQ(lunar->coords.at(0), QString::fromUtf8("N48°52' E2°20'"));
    EXPECT_EQ(lunar->rests, (QStringList{"1,60", "1,60", "-5"}));

    const auto world = loadLocationLists(PlaceListVariant::WorldTime);
    ASSERT_TRUE(world);
    EXPECT_EQ(*world, (QStringList{"Rome ", "Lima "}));
    EXPECT_EQ(LocationCoords, (QStringList{QString::fromUtf8("N41°54' E12°29'"), QString::fromUtf8("S12°03' W77°03'")}));
    EXPECT_EQ(LocationRest, (QStringList{"1,60", "-5"}));
}

TEST_F(PlaceListTest, ShortAndMalformedFiles)
{
    write("");
    EXPECT_TRUE(loadPlaceList(dir.path(), PlaceListVariant::Lunar)->names.isEmpty());

    write(QString("Paris     N48°52'" + Y + "1").toUtf8());
    EXPECT_EQ(loadPlaceList(dir.path(), PlaceListVariant::Lunar)->names.size(), 1);
    EXPECT_TRUE(loadPlaceList(dir.path(), PlaceListVariant::WorldTime)->names.isEmpty());

    // Every line keeps its entry, so box item i and list entry i stay one place.
    write(QString("header\nbroken line\nOslo     N59°55'" + Y + "1\n\n").toUtf8());
    const auto world = loadPlaceList(dir.path(), PlaceListVariant::WorldTime);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->names, (QStringList{"broken line", "Oslo ", ""}));
    EXPECT_EQ(world->coords, (QStringList{"", QString::fromUtf8("N59°55'"), ""}));
    EXPECT_EQ(world->rests, (QStringList{"", "1", ""}));
}

TEST_F(PlaceListTest, TheNameIsMatchedWithoutRegardToCase)
{
    write(QString("Paris     N48°52'" + Y + "1\n").toUtf8(), QStringLiteral("LATLONG.STO"));
    EXPECT_TRUE(loadPlaceList(dir.path(), PlaceListVariant::Lunar));
}

TEST_F(PlaceListTest, AMissingFileIsReported)
{
    LocationCoords = {"old"};
    LocationRest = {"old"};
    QString error;
    EXPECT_FALSE(loadLocationLists(PlaceListVariant::Lunar, &error));
    EXPECT_TRUE(error.startsWith("Cannot open file \"" + dir.path() + "/LatLong.sto\".")) << error.toStdString();
    EXPECT_TRUE(LocationCoords.isEmpty());
    EXPECT_TRUE(LocationRest.isEmpty());
}

TEST(PlaceCoordinatesTest, ReadsDegreesMinutesAndLetters)
{
    const auto paris = ParsePlaceCoordinates(QString::fromUtf8(" 48° 52' N   2° 20' E"));
    ASSERT_TRUE(paris);
    EXPECT_EQ(paris->latitudeDegrees, 48);
    EXPECT_EQ(paris->latitudeMinutes, 52);
    EXPECT_EQ(paris->northSouth, QLatin1Char('N'));
    EXPECT_EQ(paris->longitudeDegrees, 2);
    EXPECT_EQ(paris->longitudeMinutes, 20);
    EXPECT_EQ(paris->eastWest, QLatin1Char('E'));
    EXPECT_NEAR(paris->latitude(), 48.8667, 1e-4);

    const auto lima = ParsePlaceCoordinates(QString::fromUtf8(" 12° 3' S   77° 3' W"));
    ASSERT_TRUE(lima);
    EXPECT_NEAR(lima->latitude(), -12.05, 1e-9);
    EXPECT_NEAR(lima->longitude(), -77.05, 1e-9);

    for (const char *broken : {"", " 48 52 N", " 48° 52' ", " 48° 52' N   2° 20'", " x° 52' N   2° 20' E",
                               " 48° 52' Q   2° 20' E"})
        EXPECT_FALSE(ParsePlaceCoordinates(QString::fromUtf8(broken))) << broken;
}

TEST(PlaceRuleTest, ReadsTheFortySevenColumns)
{
    // The fields side by side: the milliseconds (18-21) touch the standard bias
    // (22-26) with no gap, as do 39-42 and 43-47.
    const QString rule = QStringLiteral("  300") + "0" + "11" + "0" + " 1" + " 2" + " 0" + " 0" + "   7"
                         + "   30" + "0" + " 3" + "0" + " 2" + " 2" + " 0" + " 0" + "   9" + "  -60";
    ASSERT_EQ(rule.size(), 47);
    const auto z = ParsePlaceRule(rule);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Bias, 300);
    EXPECT_EQ(z->StandardDate.wMonth, 11);
    EXPECT_EQ(z->StandardDate.wDay, 1);
    EXPECT_EQ(z->StandardDate.wHour, 2);
    EXPECT_EQ(z->StandardDate.wMilliseconds, 7);
    EXPECT_EQ(z->StandardBias, 30);
    EXPECT_EQ(z->DaylightDate.wMonth, 3);
    EXPECT_EQ(z->DaylightDate.wDay, 2);
    EXPECT_EQ(z->DaylightDate.wMilliseconds, 9);
    EXPECT_EQ(z->DaylightBias, -60);

    EXPECT_FALSE(ParsePlaceRule(rule.left(46)));
    QString bad = rule;
    bad[8] = QLatin1Char('x');   // the weekday of the change to standard time
    EXPECT_FALSE(ParsePlaceRule(bad));
}

// The shipped place file cut short anywhere, or with a line damaged: the places
// it holds are all there, and one message names the file as damaged and where.
TEST_F(PlaceListTest, AFileCutShortOrDamagedIsNamed)
{
    QFile shipped(QStringLiteral(VELMAR_DATA_DIR "/LatLong.sto"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    QString error = QStringLiteral("not emptied");
    const auto whole = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), PlaceListVariant::Lunar, &error);
    ASSERT_TRUE(whole);
    EXPECT_EQ(error, QString()) << "the shipped file is whole";
    const QString path = dir.filePath(QStringLiteral("LatLong.sto"));
    for (const qsizetype cut : {qsizetype(30), bytes.size() / 2, bytes.size() - 20, bytes.size() - 1}) {
        write(bytes.left(cut));
        const int lines = int(bytes.left(cut).count('\n')) + 1;
        const auto list = loadPlaceList(dir.path(), PlaceListVariant::Lunar, &error);
        ASSERT_TRUE(list) << cut;
        EXPECT_EQ(error, QStringLiteral("The file %1 is damaged: it ends within line %2.").arg(path).arg(lines)) << cut;
        ASSERT_EQ(list->names.size(), lines) << cut;
        EXPECT_EQ(list->names.mid(0, lines - 1), whole->names.mid(0, lines - 1)) << "the whole lines before the cut";
    }
    // A line in the middle without its coordinates.
    QByteArray damaged = bytes;
    const qsizetype third = damaged.indexOf('\n', damaged.indexOf('\n', damaged.indexOf('\n') + 1) + 1) + 1;
    damaged.insert(third, "Nowhere without coordinates\r\n");
    write(damaged);
    const auto list = loadPlaceList(dir.path(), PlaceListVariant::Lunar, &error);
    ASSERT_TRUE(list);
    EXPECT_EQ(error, QStringLiteral("The file %1 is damaged: line 4 is not a place with its coordinates and time-zone "
                                    "rules.")
                         .arg(path));
    EXPECT_EQ(list->names.size(), whole->names.size() + 1);
    // Through the launcher's lists as well.
    write(bytes.left(bytes.size() / 2));
    const auto names = loadLocationLists(PlaceListVariant::WorldTime, &error);
    ASSERT_TRUE(names);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The file %1 is damaged: it ends within line ").arg(path)));
    EXPECT_EQ(LocationCoords.size(), names->size());
}

// A file read again as it was gives the same list and the same message; one
// changed since, even to as many bytes, is read as it now is.
TEST_F(PlaceListTest, AFileReadAgainIsReadAsItNowIs)
{
    QFile shipped(QStringLiteral(VELMAR_DATA_DIR "/LatLong.sto"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    const qsizetype secondLine = bytes.indexOf('\n') + 1;
    ASSERT_GT(secondLine, 1);
    QByteArray renamed = bytes;
    renamed[secondLine] = renamed[secondLine] == 'Z' ? 'Y' : 'Z';   // the second place's name
    const QByteArray cut = bytes.left(bytes.size() - 20);
    for (const PlaceListVariant variant : {PlaceListVariant::Lunar, PlaceListVariant::WorldTime}) {
        const int second = variant == PlaceListVariant::Lunar ? 1 : 0;
        QString error;
        write(bytes);
        const auto first = loadPlaceList(dir.path(), variant, &error);
        ASSERT_TRUE(first);
        EXPECT_EQ(error, QString());
        EXPECT_EQ(loadPlaceList(dir.path(), variant)->names, first->names);
        write(renamed);
        const auto changed = loadPlaceList(dir.path(), variant, &error);
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->names.size(), first->names.size());
        EXPECT_EQ(changed->names.at(second).at(0), QLatin1Char(renamed[secondLine]));
        EXPECT_EQ(changed->names.mid(second + 1), first->names.mid(second + 1));
        // A damaged file keeps its message when it is read again unchanged.
        write(cut);
        for (int again = 0; again < 2; ++again) {
            error.clear();
            ASSERT_TRUE(loadPlaceList(dir.path(), variant, &error));
            EXPECT_TRUE(error.contains(QStringLiteral("it ends within line"))) << again;
        }
        write(bytes);
        EXPECT_EQ(loadPlaceList(dir.path(), variant, &error)->names, first->names);
        EXPECT_EQ(error, QString());
    }
}

// The place file the program ships: every line reads, and the rules give the
// switch moments of the time-zone database for the year the file was made.
TEST(ShippedPlaceFile, EveryLineReadsAndRulesMatchTheTimeZoneDatabase)
{
    const auto list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), PlaceListVariant::Lunar);
    ASSERT_TRUE(list);
    ASSERT_GT(list->names.size(), 300);
    EXPECT_EQ(list->names.first(), "Greenwich, United Kingdom ");
    for (int i = 0; i < list->names.size(); ++i) {
        EXPECT_TRUE(list->names[i].endsWith(QLatin1Char(' '))) << i;
        EXPECT_TRUE(ParsePlaceCoordinates(list->coords[i])) << list->names[i].toStdString();
        EXPECT_TRUE(ParsePlaceRule(list->rests[i])) << list->names[i].toStdString();
    }
    const struct {
        const char *name;
        const char *zone;
        double latitude, longitude;
    } places[] = {
        {"New York, United States ", "America/New_York", 40.7, -74.0},
        {"Berlin, Germany ", "Europe/Berlin", 52.5, 13.37},
        {"Sydney, Australia ", "Australia/Sydney", -33.87, 151.22},
        {"Kolkata, India ", "Asia/Kolkata", 22.53, 88.37},
        {"Santiago, Chile ", "America/Santiago", -33.45, -70.67},
    };
    constexpr int ReferenceYear = 2026;
    for (const auto &p : places) {
        const int i = list->names.indexOf(QString::fromLatin1(p.name));
        ASSERT_GE(i, 0) << p.name;
        const auto coords = ParsePlaceCoordinates(list->coords[i]);
        const auto rule = ParsePlaceRule(list->rests[i]);
        ASSERT_TRUE(coords && rule);
        EXPECT_NEAR(coords->latitude(), p.latitude, 0.05) << p.name;
        EXPECT_NEAR(coords->longitude(), p.longitude, 0.05) << p.name;
        const TimeZoneInformation tzdata = zoneInformation(QTimeZone(p.zone), ReferenceYear);
        EXPECT_EQ(rule->Bias, tzdata.Bias) << p.name;
        EXPECT_EQ(rule->DaylightDate.wMonth, tzdata.DaylightDate.wMonth) << p.name;
        EXPECT_EQ(rule->StandardDate.wMonth, tzdata.StandardDate.wMonth) << p.name;
        if (tzdata.DaylightDate.wMonth != 0) {
            EXPECT_EQ(changeMoment(rule->DaylightDate, ReferenceYear), changeMoment(tzdata.DaylightDate, ReferenceYear))
                << p.name;
            EXPECT_EQ(changeMoment(rule->StandardDate, ReferenceYear), changeMoment(tzdata.StandardDate, ReferenceYear))
                << p.name;
            EXPECT_EQ(rule->DaylightBias, tzdata.DaylightBias) << p.name;
        }
    }
}
