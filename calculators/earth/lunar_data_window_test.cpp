#include "calculators/earth/lunar_data_window.h"

#include "calculators/earth/astronomy/moon_widget.h"
#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/lunar_data.h"
#include "core/calculator_frame_testing.h"
#include "core/window_rows_testing.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>

VELMAR_TEST_WINDOW_ROWS(velmar::earth::earthWindows)

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TMoonShine, registerEarthWindows)

namespace {

// The place box holds every line of the file (Greenwich, New York, Sydney);
// this computer keeps New York's time.
// An item chosen with the arrow keys, as a user does in a drop-down box.
class LunarDataWindow : public earth::testing::EarthWindowSetUp, public CalculatorWindowTest<TMoonShine> {
protected:
    LunarDataWindow()
        : EarthWindowSetUp(0)
    {
    }
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        combo("EarthLocList")->addItems(names);   // as the opener does
    }
    QComboBox *combo(const char *name) { return window.findChild<QComboBox *>(QLatin1String(name)); }
    QString label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); }
    void chooseNextItem(const char *box)
    {
        combo(box)->setFocus();
        QTest::keyClick(combo(box), Qt::Key_Down);
    }
    void chooseSide(const char *group, const char *side) { earth::testing::clickRadio(window, group, side); }
    void setMoment(const QDate &date, const QTime &time)
    {
        window.findChild<QTimeEdit *>(QStringLiteral("MoonTime"))->setTime(time);
        window.findChild<QDateEdit *>(QStringLiteral("MoonDate"))->setDate(date);
    }
};

} // namespace

TEST_F(LunarDataWindow, NewYorkOnTheDayOfTheTotalEclipse)
{
    // First opening (nothing saved): the first place with its own coordinates.
    EXPECT_EQ(combo("EarthLocList")->currentText(), QStringLiteral("Greenwich, United Kingdom "));
    EXPECT_EQ(text("MoonLat"), QStringLiteral("51"));
    EXPECT_EQ(text("MoonLatMin"), QStringLiteral("28"));
    EXPECT_EQ(text("MoonLong"), QStringLiteral("0"));
    EXPECT_EQ(text("MoonLongMin"), QStringLiteral("0"));
    EXPECT_EQ(combo("DisplayDropDown")->currentText(), QStringLiteral("Universal"));

    chooseNextItem("EarthLocList");
    EXPECT_EQ(combo("EarthLocList")->currentText(), QStringLiteral("New York, United States "));
    EXPECT_EQ(text("MoonLat"), QStringLiteral("40"));
    EXPECT_EQ(text("MoonLatMin"), QStringLiteral("42"));
    EXPECT_EQ(text("MoonLong"), QStringLiteral("74"));
    EXPECT_EQ(text("MoonLongMin"), QStringLiteral("0"));

    setMoment(QDate(2024, 4, 8), QTime(9, 0));
    EXPECT_EQ(label("UnivDate"), QStringLiteral("13:00:00 8 April 2024"));   // EDT
    EXPECT_EQ(label("SunEclipse"), QStringLiteral("18:17 UTC 8 April 2024"));
    EXPECT_EQ(label("SunEclipseType"), QStringLiteral("(Total)"));
    EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("MoonShineBox"))->title(),
              QStringLiteral(" Moon Phase 0% "));
    auto *picture = window.findChild<moon::TMoon *>(QStringLiteral("MoonShow"));
    EXPECT_EQ(picture->Date(), encodeDateTime(2024, 4, 8, 13, 0));
    EXPECT_FALSE(picture->Mirrored);

    // A latitude typed key by key recomputes the rise and set.
    const QString sunRise = label("SunRise");
    typeInto(f("MoonLat"), "45");
    EXPECT_EQ(text("MoonLat"), QStringLiteral("45"));
    EXPECT_NE(label("SunRise"), sunRise);

    // The standard display shows New York's clock.
    chooseNextItem("DisplayDropDown");
    EXPECT_EQ(combo("DisplayDropDown")->currentText(), QStringLiteral("Universal"));   // the last item
    combo("DisplayDropDown")->setFocus();
    QTest::keyClick(combo("DisplayDropDown"), Qt::Key_Up);
    EXPECT_EQ(label("SunEclipse"), QStringLiteral("Mon, Apr 08, 2024, 02:17 PM"));
}

TEST_F(LunarDataWindow, CopyOfTheDataSheet)
{
    chooseNextItem("EarthLocList");
    setMoment(QDate(2024, 4, 8), QTime(9, 0));
    window.button(FrameButton::Copy)->click();
    const QStringList lines = QString::fromStdString(env.clipboardText()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 55);   // 54 lines, each ended
    const QStringList head{
        QStringLiteral("  LUNAR DATA"),
        QStringLiteral("   Moon Phase 0% "),
        QStringLiteral("  (0% = New, 100% = Full)"),
        QStringLiteral("  Date: 4/8/2024"),
        QStringLiteral("  Local Time: 9:00:00 AM"),
        QStringLiteral("  Julian Time: 2460409.04167"),
        QStringLiteral("  Universal Time: 13:00:00 8 April 2024"),
        QStringLiteral("  Location: New York, United States "),
        QStringLiteral("  Longitude: 74 degrees 0 minutes West"),
        QStringLiteral("  Latitude: 40 degrees 42 minutes North"),
    };
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines[49], QStringLiteral("  Type of Eclipse: (Total)"));
    EXPECT_EQ(lines[50], QStringLiteral("  Date of Eclipse: 18:17 UTC 8 April 2024"));
    EXPECT_EQ(env.convertTxt(), env.clipboardText());   // no lead-in lines
}

TEST_F(LunarDataWindow, SettingsKeptAtDeactivation)
{
    chooseNextItem("EarthLocList");
    chooseNextItem("EarthLocList");   // Sydney
    EXPECT_TRUE(window.findChild<moon::TMoon *>(QStringLiteral("MoonShow"))->Mirrored);
    window.close();
    const LunarSettings s = readLunarSettings(env.folder + QStringLiteral("custom.ini"));
    EXPECT_EQ(s.latitude, 33);
    EXPECT_EQ(s.latitudeMinutes, 52);
    EXPECT_EQ(s.longitude, 151);
    EXPECT_EQ(s.longitudeMinutes, 13);
    EXPECT_EQ(s.listIndex, 2);
    EXPECT_EQ(s.eastWest, QStringLiteral("East"));
    EXPECT_EQ(s.northSouth, QStringLiteral("South"));
    EXPECT_EQ(s.displayType, QStringLiteral("Universal"));
}

// Leaving the window keeps its settings and its place in one write of the
// settings file, and so does closing it; leaving it unchanged writes nothing.
TEST_F(LunarDataWindow, LeavingAndClosingWriteTheSettingsFileOnce)
{
    const QString ini = env.folder + QStringLiteral("custom.ini");
    chooseNextItem("EarthLocList");   // New York
    window.move(window.x() + 7, window.y() + 5);
    quint64 before = IniFile::writeCount();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(IniFile::writeCount() - before, 1u);
    EXPECT_EQ(readLunarSettings(ini).listIndex, 1);
    EXPECT_EQ(IniFile(ini).readInteger(QStringLiteral("Location"), QStringLiteral("MoonLeft"), -1), window.x());

    before = IniFile::writeCount();
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(IniFile::writeCount() - before, 0u);

    showActive(window);
    chooseNextItem("EarthLocList");   // Sydney
    before = IniFile::writeCount();
    window.close();
    QApplication::processEvents();
    EXPECT_EQ(IniFile::writeCount() - before, 1u);
    EXPECT_EQ(readLunarSettings(ini).listIndex, 2);
    EXPECT_EQ(readLunarSettings(ini).eastWest, QStringLiteral("East"));
    EXPECT_EQ(IniFile(ini).readInteger(QStringLiteral("Location"), QStringLiteral("MoonLeft"), -1), window.x());
}

TEST_F(LunarDataWindow, CaptionClock)
{
    QTest::qWait(1200);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Tuesday March 5, 2024  2:07:09 PM"));
}

namespace {

// The place box names the place whose coordinates and clock are used.
QString placeBoxText(QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
}

} // namespace

TEST_F(LunarDataWindow, PlaceBoxNamesThePlaceOfTheCoordinates)
{
    QComboBox *box = combo("EarthLocList");
    EXPECT_EQ(placeBoxText(box), QStringLiteral("Greenwich, United Kingdom "));

    // 1 W instead of 0 W: 69 km west of Greenwich (1 degree of longitude at
    // 51 28 N on a 6371 km sphere: 69.3 km).
    typeInto(f("MoonLong"), "1");
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(placeBoxText(box), QStringLiteral("69 km from Greenwich, United Kingdom"));
    window.button(FrameButton::Copy)->click();
    EXPECT_TRUE(QString::fromStdString(env.clipboardText())
                    .contains(QStringLiteral("\n  Location: 69 km from Greenwich, United Kingdom\n")));

    // Back at 0: Greenwich again, also with East clicked (0 E is 0 W).
    typeInto(f("MoonLong"), "0");
    EXPECT_EQ(placeBoxText(box), QStringLiteral("Greenwich, United Kingdom "));
    chooseSide("EastWestGroup", "East");
    EXPECT_EQ(placeBoxText(box), QStringLiteral("Greenwich, United Kingdom "));

    // Coordinates typed next to New York name it, and take its clock: at 08:00
    // on 8 April 2024 (EDT) it is 12:00 UT.
    typeInto(f("MoonLat"), "40");
    typeInto(f("MoonLatMin"), "44");
    typeInto(f("MoonLong"), "74");
    typeInto(f("MoonLongMin"), "10");
    chooseSide("EastWestGroup", "West");
    EXPECT_EQ(placeBoxText(box), QStringLiteral("15 km from New York, United States"));
    saveScreenshot(&window, QStringLiteral("MoonShine_near_place"));
    setMoment(QDate(2024, 4, 8), QTime(8, 0));
    EXPECT_EQ(label("UnivDate"), QStringLiteral("12:00:00 8 April 2024"));

    // Choosing a place puts in its coordinates.
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Sydney"));
    EXPECT_EQ(placeBoxText(box), QStringLiteral("Sydney, Australia "));
    EXPECT_EQ(text("MoonLat"), QStringLiteral("33"));
    EXPECT_EQ(text("MoonLong"), QStringLiteral("151"));
}

TEST_F(LunarDataWindow, SavedCoordinatesOffThePlacesNameTheNearest)
{
    // The settings' defaults (34 35 N, 69 12 W) with the first place saved.
    LunarSettings saved;
    writeLunarSettings(env.folder + QStringLiteral("custom.ini"), saved);
    TMoonShine again;
    again.findChild<QComboBox *>(QStringLiteral("EarthLocList"))->addItems(names);
    EXPECT_EQ(field(again, QStringLiteral("MoonLat"))->text(), QStringLiteral("34"));
    QComboBox *box = again.findChild<QComboBox *>(QStringLiteral("EarthLocList"));
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_TRUE(placeBoxText(box).endsWith(QStringLiteral(" km from New York, United States")))
        << placeBoxText(box).toStdString();
}

// The case: Reykjavik's coordinates typed in, with this computer's
// clock (New York, EDT): 21:30 on 14 July 2026 is 01:30 UT on the 15th, and
// the moon, which set at 00:01, sets again at 23:45 UT that day (PyEphem
// next_setting: 23:45:33).
TEST_F(LunarDataWindow, SecondMoonsetOfTheDayAtReykjavik)
{
    typeInto(f("MoonLat"), "64");
    typeInto(f("MoonLatMin"), "8");
    typeInto(f("MoonLong"), "21");
    typeInto(f("MoonLongMin"), "56");
    setMoment(QDate(2026, 7, 14), QTime(21, 30));
    EXPECT_EQ(label("UnivDate"), QStringLiteral("01:30:00 15 July 2026"));
    EXPECT_EQ(label("MoonSet"), QStringLiteral("23:45 UTC 15 July 2026"));
    EXPECT_EQ(label("MoonRise"), QStringLiteral("04:47 UTC 15 July 2026"));   // PyEphem 04:47:19
}

TEST_F(LunarDataWindow, DateTimeAndDisplayBoxesShowTheirWholeText)
{
    // The longest long date of the year (a Wednesday in September) and the
    // longest time, at normal and double size.
    auto *date = window.findChild<QDateEdit *>(QStringLiteral("MoonDate"));
    auto *time = window.findChild<QTimeEdit *>(QStringLiteral("MoonTime"));
    date->setDate(QDate(2027, 9, 29));
    time->setTime(QTime(12, 58, 58));
    QComboBox *display = combo("DisplayDropDown");
    const QSize normal = window.size();
    for (const int scale : {1, 2}) {
        window.resize(normal * scale);
        QApplication::processEvents();
        for (QAbstractSpinBox *box : {static_cast<QAbstractSpinBox *>(date), static_cast<QAbstractSpinBox *>(time)}) {
            auto *edit = box->findChild<QLineEdit *>();
            ASSERT_TRUE(edit);
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->contentsRect().width() - 4)
                << edit->text().toStdString() << " at size " << scale;
        }
        for (int i = 0; i < display->count(); ++i) {
            // The text beside the drop-down arrow.
            QStyleOptionComboBox option;
            option.initFrom(display);
            const QRect field = display->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, display);
            EXPECT_LE(display->fontMetrics().horizontalAdvance(display->itemText(i)), field.width())
                << display->itemText(i).toStdString() << " at size " << scale;
        }
        saveScreenshot(&window, QStringLiteral("MoonShine_date_%1").arg(scale));
    }
}

namespace {

// The place box filled from the shipped place file.
class LunarDataShippedPlaces : public earth::testing::EarthWindowSetUp,
                               public earth::testing::ShippedPlaceLists,
                               public CalculatorWindowTest<TMoonShine> {
protected:
    LunarDataShippedPlaces()
        : EarthWindowSetUp(0)
        , ShippedPlaceLists(PlaceListVariant::Lunar)
    {
    }
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        window.findChild<QComboBox *>(QStringLiteral("EarthLocList"))->addItems(shippedNames);
    }
    QString label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); }
};

} // namespace

// Santiago keeps Chile's clock (the Sunday on or after the 2nd of September):
// 08:00 on 3 September 2024 is 12:00 UT, and that evening's sunset (PyEphem:
// 22:26:51 UT) is at 6:26 PM there.
TEST_F(LunarDataShippedPlaces, SantiagoKeepsChilesClock)
{
    auto *box = window.findChild<QComboBox *>(QStringLiteral("EarthLocList"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Santiago"));
    ASSERT_EQ(box->currentText(), QStringLiteral("Santiago, Chile "));
    EXPECT_EQ(text("MoonLat"), QStringLiteral("33"));
    EXPECT_EQ(text("MoonLong"), QStringLiteral("70"));
    window.findChild<QTimeEdit *>(QStringLiteral("MoonTime"))->setTime(QTime(8, 0));
    window.findChild<QDateEdit *>(QStringLiteral("MoonDate"))->setDate(QDate(2024, 9, 3));
    EXPECT_EQ(label("UnivDate"), QStringLiteral("12:00:00 3 September 2024"));
    auto *display = window.findChild<QComboBox *>(QStringLiteral("DisplayDropDown"));
    display->setFocus();
    QTest::keyClick(display, Qt::Key_Up);   // Standard
    EXPECT_EQ(label("SunSet"), QStringLiteral("Tue, Sep 03, 2024, 06:26 PM"));
}

// Near a place whose whole name would not fit the box, the box names its city.
TEST_F(LunarDataShippedPlaces, NearestPlaceWithALongNameIsNamedByItsCity)
{
    typeInto(f("MoonLat"), "7");
    typeInto(f("MoonLatMin"), "21");
    typeInto(f("MoonLong"), "72");
    typeInto(f("MoonLongMin"), "25");
    earth::testing::clickRadio(window, "NorthSouthGroup", "South");
    earth::testing::clickRadio(window, "EastWestGroup", "East");
    auto *box = window.findChild<QComboBox *>(QStringLiteral("EarthLocList"));
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->placeholderText(), QStringLiteral("2 km from Chagos"));   // 1' of latitude: 1.85 km
}

// Coordinates that are no place on the globe: a number outside its field gets
// a message; rise, transit and set, which need the place, stay empty and the
// place box names no place, while the phase (which needs only the moment)
// stays; the place's coordinates typed back bring them back.
TEST_F(LunarDataWindow, CoordinatesOffTheGlobeGiveNoRiseOrSetAndNoPlace)
{
    struct Case {
        const char *field;
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"MoonLat", "95", "Latitude degrees must be between 0 and 90."},
        {"MoonLatMin", "75", "Latitude minutes must be between 0 and 60."},
        {"MoonLong", "181", "Longitude degrees must be between 0 and 180."},
        // Each in range, together off the globe: 90 degrees 28 minutes.
        {"MoonLat", "90", "The latitude (Latitude degrees and Latitude minutes) cannot be more than 90\u00b0."},
    };
    QComboBox *box = combo("EarthLocList");
    const QString phase = window.findChild<QGroupBox *>(QStringLiteral("MoonShineBox"))->title();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const QString before = text(c.field);
        env.messages.requests.clear();
        typeInto(f(c.field), QString::fromLatin1(c.typed));
        EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
        pressTab(f(c.field));
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text, QString::fromUtf8(c.message));
        for (const char *name : {"MoonRise", "MoonTransit", "MoonSet", "SunRise", "SunTransit", "SunSet"})
            EXPECT_EQ(label(name), QString()) << name;
        EXPECT_EQ(placeBoxText(box), QString());
        EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("MoonShineBox"))->title(), phase);
        EXPECT_FALSE(label("MoonHistFM").isEmpty());

        typeInto(f(c.field), before);
        EXPECT_EQ(placeBoxText(box), QStringLiteral("Greenwich, United Kingdom "));
        EXPECT_FALSE(label("SunRise").isEmpty());
    }
}

// The date typed into with the keys is the moment computed; the longest
// dates fit their entry under a dark scheme, at normal and double size.
TEST_F(LunarDataWindow, DateTypedWithTheKeysUnderADarkScheme)
{
    chooseNextItem("EarthLocList");   // New York
    setMoment(QDate(2024, 9, 4), QTime(9, 0));
    auto *date = window.findChild<QDateEdit *>(QStringLiteral("MoonDate"));
    date->setFocus(Qt::TabFocusReason);
    date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(date, QStringLiteral("2024"));   // the same year: nothing changes yet
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_EQ(date->date(), QDate(2024, 10, 4));
    EXPECT_EQ(label("UnivDate"), QStringLiteral("13:00:00 4 October 2024"));   // EDT
    window.button(FrameButton::Copy)->click();
    const QStringList lines = QString::fromStdString(env.clipboardText()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(3), QStringLiteral("  Date: 10/4/2024"));
    EXPECT_EQ(lines.value(4), QStringLiteral("  Local Time: 9:00:00 AM"));
    setMoment(QDate(2024, 9, 25), QTime(23, 58, 58));   // a Wednesday in September
    earth::testing::lookUnderOcean(window, QStringLiteral("MoonShine"), "MoonDateLabel");
}

namespace {

// The next perigee and apogee are distances too: they stand inside the
// Distance frame, under the sun's lines, and the frame holds them whole.
TEST_F(LunarDataWindow, PerigeeAndApogeeStandInTheDistanceFrame)
{
    auto *frame = window.findChild<QGroupBox *>(QStringLiteral("DistanceGroup"));
    ASSERT_TRUE(frame);
    const QRect inside = frame->contentsRect();
    const QLabel *last = window.findChild<QLabel *>(QStringLiteral("SunDistSub"));
    for (const char *name : {"PerigeeLabel", "Perigee", "ApogeeLabel", "Apogee"}) {
        const QLabel *label = window.findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->parentWidget(), frame) << name;
        EXPECT_TRUE(inside.contains(label->geometry())) << name;
        EXPECT_GE(label->y(), last->geometry().bottom()) << name << " under the sun's lines";
        EXPECT_FALSE(label->text().isEmpty() && QString::fromLatin1(name).endsWith(QLatin1String("Label"))) << name;
    }
    saveScreenshot(&window, "MoonShine_distance_frame");
}

} // namespace
