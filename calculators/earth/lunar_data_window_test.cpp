#include "calculators/earth/lunar_data_window.h"

#include "calculators/earth/astronomy/moon_widget.h"
#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/lunar_data.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

using namespace velmar;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TMoonShine, registerEarthWindows)

namespace {

// The place box holds every line of the file (Greenwich, New York, Sydney);
// this computer keeps New York's time.
class LunarDataWindow : public zones::EarthWindowSetUp, public CalculatorWindowTest<TMoonShine> {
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
    void setMoment(const QDate &date, const QTime &time)
    {
        window.findChild<QTimeEdit *>(QStringLiteral("MoonTime"))->setTime(time);
        window.findChild<QDateEdit *>(QStringLiteral("MoonDate"))->setDate(date);
    }
};

} // namespace

TEST_F(LunarDataWindow, NewYorkOnTheDayOfTheTotalEclipse)
{
    // Opening: the first place, its coordinates as saved (34 35 N, 69 12 W by default).
    EXPECT_EQ(combo("EarthLocList")->currentIndex(), 0);
    EXPECT_EQ(text("MoonLat"), QStringLiteral("34"));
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

TEST_F(LunarDataWindow, CaptionClock)
{
    QTest::qWait(1200);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Tuesday March 5, 2024  2:07:09 PM"));
}
