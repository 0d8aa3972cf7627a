#include "calculators/science/altitude_window.h"
#include "calculators/science/science_registration.h"

#include "core/calculator_frame_testing.h"
#include "core/global.h"
#include "core/launcher.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

const char *const AllFields[] = {"PreInHg", "PreMmHg", "PreMb", "PrePa", "PrePsi", "PreHpa", "PreAtm",
                                 "AltFt", "AltMet", "AltMil", "AltKil", "TempF", "TempC",
                                 "PreCorrInHg", "PreCorrHPa", "PreCorrMb", "AltCorrFt", "AltCorrM", "AltCorrMil",
                                 "AltSet"};

using AltitudeWindow = CalculatorWindowTest<TAltitudeDlg>;

TEST_F(AltitudeWindow, HasItsTwentyFieldsWithDecimalsAndHints)
{
    EXPECT_EQ(window.objectName(), "AltitudeDlg");
    EXPECT_EQ(window.windowTitle(), "Altitude Calculation");
    for (const char *name : AllFields)
        ASSERT_NE(f(name), nullptr) << name;
    EXPECT_EQ(text("PreInHg"), "0.00000");
    EXPECT_EQ(text("PreMmHg"), "0.0");
    EXPECT_EQ(text("PreAtm"), "0.00");
    EXPECT_EQ(text("AltMil"), "0.0000");
    EXPECT_EQ(text("AltSet"), "0.000");
    EXPECT_EQ(f("PrePsi")->toolTip(), "Enter pressure in psi");
    EXPECT_EQ(f("AltSet")->toolTip(), "Read altimeter setting in millibars (hectoPascals)");
    EXPECT_TRUE(f("TempC")->isReadOnly());
    EXPECT_TRUE(window.findChild<QWidget *>("TempF")->findChild<QWidget *>() == nullptr);
    EXPECT_EQ(window.findChild<QGroupBox *>("TempCorrGroup")->title(), " Altitude of Station");
}

TEST_F(AltitudeWindow, AltitudeGivesPressureAndTemperatureAsTheUserTypes)
{
    typeInto(f("AltFt"), "10000");
    EXPECT_EQ(text("AltFt"), "10000");
    EXPECT_EQ(text("AltMet"), "3048");
    EXPECT_EQ(text("AltKil"), "3.0480");
    EXPECT_EQ(text("AltMil"), "1.8939");
    EXPECT_EQ(text("PreMb"), "696.816");
    EXPECT_EQ(text("PreInHg"), "20.57698");
    EXPECT_EQ(text("PreMmHg"), "522.7");
    EXPECT_EQ(text("PrePa"), "69681.6");
    EXPECT_EQ(text("PrePsi"), "10.10648");
    EXPECT_EQ(text("PreHpa"), "696.816");
    EXPECT_EQ(text("PreAtm"), "0.69");
    EXPECT_EQ(text("TempC"), "-4.8");
    EXPECT_EQ(text("TempF"), "23.4");

    typeInto(f("AltMet"), "0");
    EXPECT_EQ(text("PreMb"), "1013.250");
    EXPECT_EQ(text("TempC"), "15.0");
    EXPECT_EQ(text("TempF"), "59.0");
}

TEST_F(AltitudeWindow, PressureGivesAltitudeBackThroughTheStandardAtmosphere)
{
    typeInto(f("PreHpa"), "226.32");
    EXPECT_EQ(text("PreMb"), "226.320");
    EXPECT_EQ(text("AltMet"), "11000");
    EXPECT_EQ(text("TempC"), "-56.5");

    typeInto(f("PrePa"), "101325");
    EXPECT_EQ(text("AltFt"), "0");
    EXPECT_EQ(text("PreAtm"), "1.00");
    EXPECT_EQ(text("PrePa"), "101325") << "the typed field keeps its text";
}

TEST_F(AltitudeWindow, TabAndShiftRecomputeNothingOtherKeysDo)
{
    typeInto(f("AltFt"), "10000");
    f("PreMb")->setText("1.000");
    QTest::keyClick(f("AltFt"), Qt::Key_Shift);
    QTest::keyRelease(f("AltFt"), Qt::Key_Tab);
    EXPECT_EQ(text("PreMb"), "1.000");
    QTest::keyClick(f("AltFt"), Qt::Key_Left);
    EXPECT_EQ(text("PreMb"), "696.816") << "an arrow key recomputes";
}

TEST_F(AltitudeWindow, ZeroPressureClearsThePressureAltitudeAndTemperatureFields)
{
    typeInto(f("AltFt"), "10000");
    typeInto(f("PreMb"), "0");
    for (const char *name : {"PreInHg", "PreMmHg", "PreMb", "PrePa", "PrePsi", "PreHpa", "PreAtm", "AltFt", "AltMet",
                             "AltMil", "AltKil", "TempF", "TempC"})
        EXPECT_EQ(f(name)->value(), 0) << name;
    EXPECT_EQ(text("PreMb"), "0.000") << "the typed field too";
}

TEST_F(AltitudeWindow, ANegativePressureLeavesTheAltitudeEmpty)
{
    typeInto(f("PreMb"), "5");
    QTest::keyClicks(f("PreMb"), "-");
    EXPECT_EQ(text("PreMb"), "-5");
    EXPECT_EQ(text("PrePa"), "-500.0");
    for (const char *name : {"AltFt", "AltMet", "AltMil", "AltKil", "TempF", "TempC"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_TRUE(env.messages.requests.empty());
    window.button(FrameButton::Copy)->click();
    EXPECT_FALSE(env.clipboard.content.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(env.clipboard.content.contains("inf", Qt::CaseInsensitive));
}

TEST_F(AltitudeWindow, AltimeterSettingFromTheStationFields)
{
    typeInto(f("PreCorrMb"), "1000");
    EXPECT_EQ(text("PreCorrInHg"), "29.53000");
    EXPECT_EQ(text("PreCorrHPa"), "1000.000");
    EXPECT_EQ(text("AltSet"), "1000.000") << "the station altitude is still 0";
    typeInto(f("AltCorrM"), "100");
    EXPECT_EQ(text("AltCorrFt"), "328");
    EXPECT_EQ(text("AltCorrMil"), "0.0621");
    EXPECT_EQ(text("AltSet"), "1011.945");

    // A station field emptied by code stops the computation in the conversion
    // error box (typing cannot empty it: deleting every digit leaves 0).
    qobject_cast<QLineEdit *>(f("AltCorrM"))->setText("");
    QTest::keyClick(f("AltCorrM"), Qt::Key_Backspace);
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text, "'' is not a valid floating point value.");
    EXPECT_EQ(text("AltSet"), "1011.945");
}

TEST_F(AltitudeWindow, CopyAndPrintTheReport)
{
    typeInto(f("AltFt"), "10000");
    typeInto(f("PreCorrMb"), "1000");
    typeInto(f("AltCorrM"), "100");
    window.button(FrameButton::Copy)->click();
    const std::string body =
        " Atmospheric Pressure\n"
        " 20.57698 inches of mercury, \"Hg\n"
        " 522.7 millimeters of mercury, mm Hg\n"
        " 696.816 millibars, mb\n"
        " 69681.6 Pascals, Pa\n"
        " 10.10648 pounds per square inch, psi\n"
        " 696.816 hectoPascals, hPa\n"
        " 0.69 atmospheres, atm\n"
        " Altitude\n"
        " 10000 feet, ft\n"
        " 3048 meters, m\n"
        " 1.8939 miles, mi\n"
        " 3.0480 kilometers, km\n"
        " Calculated Air Temperature\n"
        " 23.4 degrees Fahrenheit, °F\n"
        " -4.8 degrees Celsius, °C\n"
        " Altimeter Setting\n"
        "      Station Pressure\n"
        " 29.53000 inches of mercury, \"Hg\n"
        " 1000.000 hectoPascals, hPa\n"
        " 1000 millibars, mb\n"   // the typed field keeps its text
        "      Altitude of Station\n"
        " 328 feet, ft\n"
        " 100 meters, m\n"
        " 0.0621 miles, mi\n"
        " 10000 feet, ft\n"
        " 3048 meters, m\n"
        " Altimeter Setting: 1011.945 millibars, mb\n";
    EXPECT_EQ(env.clipboardText(), " -------- ALTITUDE/PRESSURE --------\n" + body);
    EXPECT_EQ(env.convertTxt(), "   \n************************************************\n \n"
                                " -------- ALTITUDE/PRESSURE --------\n" + body);

    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = env.folder + "altitude.TXT";
    window.button(FrameButton::Print)->click();
    EXPECT_EQ(CalculatorTestEnvironment::readFile(env.folder + "altitude.TXT"), " ALTITUDE/PRESSURE\n" + body);
    EXPECT_TRUE(env.prints.printed.empty());
}

TEST_F(AltitudeWindow, ClearZeroesAllTwentyFields)
{
    typeInto(f("AltFt"), "10000");
    typeInto(f("PreCorrMb"), "1000");
    window.button(FrameButton::Clear)->click();
    for (const char *name : AllFields)
        EXPECT_EQ(f(name)->value(), 0) << name;
    EXPECT_EQ(text("PreInHg"), "0.00000");
}

TEST_F(AltitudeWindow, ColoursCentringAndScreenshot)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    EXPECT_EQ(window.palette().color(QPalette::Window), colorFromSetting(MainBackground)) << "painted background";
    EXPECT_EQ(window.findChild<QWidget *>("PressGroup")->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_EQ(window.findChild<QWidget *>("Panel2")->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_FALSE(window.findChild<QWidget *>("TempGroup")->autoFillBackground()) << "keeps its design colour";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.x(), (screen.width() - window.width()) / 2) << "the window centres itself";

    typeInto(f("AltFt"), "10000");
    typeInto(f("PreCorrMb"), "1000");
    typeInto(f("AltCorrM"), "100");
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(589, 440));
    saveScreenshot(&window, "altitude");
}

TEST(AltitudeRegistration, OpensThroughTheModuleTable)
{
    CalculatorTestEnvironment env;
    registerScienceWindows();
    ASSERT_TRUE(isAvailable("TAltitudeDlg"));
    QWidget opener;
    QString opened;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TAltitudeDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        opened = w->objectName();
        w->button(FrameButton::Cancel)->click();
    });
    EXPECT_EQ(launchWindow(&opener, "TAltitudeDlg"), QDialog::Rejected);
    EXPECT_EQ(opened, "AltitudeDlg");
    clearRegistrations();
}

} // namespace
