#include "calculators/earth/world_time_window.h"

#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TWTimeDlg, registerEarthWindows)

namespace {

// The place box holds New York and Sydney (the first line of the file is left
// out); this computer keeps New York's time.
class WorldTimeWindow : public earth::testing::EarthWindowSetUp, public CalculatorWindowTest<TWTimeDlg> {
protected:
    WorldTimeWindow()
        : EarthWindowSetUp(1)
    {
    }
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        box()->addItems(names);   // as the opener does
    }
    QComboBox *box() { return window.findChild<QComboBox *>(QStringLiteral("EarthLocList")); }
    QString label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); }
    QDateTime dateTime(const char *dateName, const char *timeName)
    {
        return QDateTime(window.findChild<QDateEdit *>(QLatin1String(dateName))->date(),
                         window.findChild<QTimeEdit *>(QLatin1String(timeName))->time());
    }
    QDateTime universal() { return window.findChild<QDateTimeEdit *>(QStringLiteral("GMT"))->dateTime(); }
};

} // namespace

TEST_F(WorldTimeWindow, PlaceTimeFollowsTheLocalClockAcrossMidnight)
{
    // Opening: the first place (no ListIndex saved) and the clock's moment,
    // 2024-03-05 14:07:09 EST.
    EXPECT_EQ(box()->currentText(), QStringLiteral("New York, United States "));
    EXPECT_EQ(universal(), QDateTime(QDate(2024, 3, 5), QTime(19, 7, 9)));
    EXPECT_EQ(dateTime("WorldDate", "WorldTime"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    // Down in the place box chooses Sydney (AEDT, UTC+11).
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sydney, Australia "));
    EXPECT_EQ(dateTime("WorldDate", "WorldTime"), QDateTime(QDate(2024, 3, 6), QTime(6, 7, 9)));
    EXPECT_EQ(label("WorldDST"), WorldDaylightText);
    EXPECT_EQ(label("LocalDST"), LocalStandardText);

    // 10 typed into the hour of the local time (2:07:09 PM): 10:07 PM, universal time the next day.
    auto *time = window.findChild<QTimeEdit *>(QStringLiteral("WTimeTime"));
    time->setFocus(Qt::TabFocusReason);
    time->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(time, QStringLiteral("10"));
    EXPECT_EQ(time->time(), QTime(22, 7, 9));
    EXPECT_EQ(universal(), QDateTime(QDate(2024, 3, 6), QTime(3, 7, 9)));
    EXPECT_EQ(dateTime("WorldDate", "WorldTime"), QDateTime(QDate(2024, 3, 6), QTime(14, 7, 9)));

    // And back: 1 typed into the universal hour (3:07:09 AM) is 8:07 PM the evening before in New York.
    auto *gmt = window.findChild<QDateTimeEdit *>(QStringLiteral("GMT"));
    gmt->setFocus(Qt::TabFocusReason);
    gmt->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(gmt, QStringLiteral("1"));
    EXPECT_EQ(universal(), QDateTime(QDate(2024, 3, 6), QTime(1, 7, 9)));
    EXPECT_EQ(dateTime("WTimeDate", "WTimeTime"), QDateTime(QDate(2024, 3, 5), QTime(20, 7, 9)));
    EXPECT_EQ(dateTime("WorldDate", "WorldTime"), QDateTime(QDate(2024, 3, 6), QTime(12, 7, 9)));
}

TEST_F(WorldTimeWindow, SkippedLocalHourWarnsAndKeepsTheFields)
{
    auto *date = window.findChild<QDateEdit *>(QStringLiteral("WTimeDate"));
    auto *time = window.findChild<QTimeEdit *>(QStringLiteral("WTimeTime"));
    time->setTime(QTime(2, 30));
    const QDateTime before = universal();
    date->setDate(QDate(2024, 3, 10));   // New York skips 2:00 to 3:00 that night
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.back().text, NonexistentTimeWarning);
    EXPECT_EQ(universal(), before);
}

TEST_F(WorldTimeWindow, CopyOfTheThreeClocks)
{
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);
    window.button(FrameButton::Copy)->click();
    const std::string expected = "  WORLD TIME\n"
                                 "  Local Date: 3/5/2024\n"
                                 "  Local Time: 2:07:09 PM\n"
                                 "Local time is not currently in daylight saving time.\n"
                                 " \n"
                                 "  Greenwich Mean Time (GMT): 7:07:09 PM\n"
                                 "  Universal Coordinated Time (UTC): 7:07:09 PM\n"
                                 " \n"
                                 "  World Location: Sydney, Australia \n"
                                 "  World Date: 3/6/2024\n"
                                 "  World Time: 6:07:09 AM\n"
                                 "Time for selected location is currently in daylight saving time.\n";
    EXPECT_EQ(env.clipboardText(), expected);
    EXPECT_EQ(env.convertTxt(), expected);   // no lead-in lines
}

TEST_F(WorldTimeWindow, CaptionClockAndSavedPlace)
{
    QTest::qWait(700);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Local time:  Tuesday March 5, 2024  2:07:09 PM"));
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);
    window.close();
    const WorldPlaceChoice saved = readWorldTimePlace(env.folder + QStringLiteral("custom.ini"));
    EXPECT_EQ(saved.index, 1);
    EXPECT_EQ(saved.name, QStringLiteral("Sydney, Australia"));
}

// The place list is made from the system's zone data, so a later list can hold
// a place more before the saved one: the window opens on the saved place by its
// name, with that place's clock, and keeps the choice when it closes.
TEST(WorldTimeSavedPlace, SydneyStaysChosenWhenTheListGainsAPlaceBeforeIt)
{
    CalculatorTestEnvironment env;
    const QString ini = env.folder + QStringLiteral("custom.ini");
    writeWorldTimePlace(ini, {1, QStringLiteral("Sydney, Australia")});   // New York, Sydney
    earth::testing::EarthWindowSetUp places(0);                             // Greenwich, New York, Sydney
    ASSERT_EQ(places.names.size(), 3);
    TWTimeDlg window;
    auto *box = window.findChild<QComboBox *>(QStringLiteral("EarthLocList"));
    box->addItems(places.names);
    EXPECT_EQ(box->currentText(), QStringLiteral("Sydney, Australia "));
    // 2024-03-05 14:07:09 EST is 06:07:09 the next morning in Sydney (AEDT).
    EXPECT_EQ(QDateTime(window.findChild<QDateEdit *>(QStringLiteral("WorldDate"))->date(),
                        window.findChild<QTimeEdit *>(QStringLiteral("WorldTime"))->time()),
              QDateTime(QDate(2024, 3, 6), QTime(6, 7, 9)));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.close();
    const WorldPlaceChoice saved = readWorldTimePlace(ini);
    EXPECT_EQ(saved.index, 2);
    EXPECT_EQ(saved.name, QStringLiteral("Sydney, Australia"));
}

namespace {

// The place box filled from the shipped place file.
class WorldTimeShippedPlaces : public earth::testing::EarthWindowSetUp,
                               public earth::testing::ShippedPlaceLists,
                               public CalculatorWindowTest<TWTimeDlg> {
protected:
    WorldTimeShippedPlaces()
        : EarthWindowSetUp(1)
        , ShippedPlaceLists(PlaceListVariant::WorldTime)
    {
    }
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        window.findChild<QComboBox *>(QStringLiteral("EarthLocList"))->addItems(shippedNames);
    }
};

} // namespace

// Santiago keeps Chile's clock (the Sunday on or after the 2nd, tzdata): at
// 12:00 UT on 3 September 2024 it is 08:00 there (zoneinfo), not 09:00.
TEST_F(WorldTimeShippedPlaces, SantiagoKeepsChilesClock)
{
    auto *box = window.findChild<QComboBox *>(QStringLiteral("EarthLocList"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Santiago"));
    ASSERT_EQ(box->currentText(), QStringLiteral("Santiago, Chile "));
    // 8:00 AM in New York (EDT) is 12:00 UT.
    window.findChild<QDateEdit *>(QStringLiteral("WTimeDate"))->setDate(QDate(2024, 9, 3));
    auto *time = window.findChild<QTimeEdit *>(QStringLiteral("WTimeTime"));
    time->setTime(QTime(8, 0));
    ASSERT_EQ(time->time(), QTime(8, 0));
    EXPECT_EQ(window.findChild<QDateTimeEdit *>(QStringLiteral("GMT"))->dateTime(),
              QDateTime(QDate(2024, 9, 3), QTime(12, 0)));
    EXPECT_EQ(QDateTime(window.findChild<QDateEdit *>(QStringLiteral("WorldDate"))->date(),
                        window.findChild<QTimeEdit *>(QStringLiteral("WorldTime"))->time()),
              QDateTime(QDate(2024, 9, 3), QTime(8, 0)));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("WorldDST"))->text(), WorldStandardText);
}

// The longest dates (a Wednesday in September) and times fit their entries
// under a dark scheme, at normal and double size.
TEST_F(WorldTimeWindow, UnderADarkSchemeAtDoubleSize)
{
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);   // Sydney
    window.findChild<QDateEdit *>(QStringLiteral("WTimeDate"))->setDate(QDate(2024, 9, 25));
    window.findChild<QTimeEdit *>(QStringLiteral("WTimeTime"))->setTime(QTime(23, 58, 58));
    EXPECT_EQ(universal(), QDateTime(QDate(2024, 9, 26), QTime(3, 58, 58)));
    EXPECT_EQ(label("WorldDST"), WorldStandardText);
    earth::testing::lookUnderOcean(window, QStringLiteral("WTimeDlg"), "WTimeDateLabel");
}
