#include "calculators/earth/earth_registration.h"
#include "calculators/earth/meteorology_window.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(THumidityDlg, registerEarthWindows)

class MeteorologyWindow : public CalculatorWindowTest<THumidityDlg> {
protected:
    QComboBox *box(const char *name) { return window.findChild<QComboBox *>(name); }
    QSpinBox *spin(const char *name) { return window.findChild<QSpinBox *>(name); }
    QLabel *label(const char *name) { return window.findChild<QLabel *>(name); }
};

TEST_F(MeteorologyWindow, OpeningValues)
{
    EXPECT_EQ(text("CBMEnter"), "1150.0");
    EXPECT_EQ(text("CBKmEnter"), "1.15");
    EXPECT_EQ(text("CBFtEnter"), "3773.0");
    EXPECT_EQ(text("CBMiEnter"), "0.71");
    EXPECT_EQ(text("PressureEnter"), "1013.23");
    EXPECT_EQ(label("HumidityBPressLabel")->text(), "Barometric Pressure, hectoPascal (hPa)");
    EXPECT_EQ(text("HeatIndexFEnter"), "77.8");
    EXPECT_EQ(text("HeatIndexCEnter"), "25.4");
    EXPECT_EQ(text("SSIndexFEnter"), "77.6");
    EXPECT_EQ(text("DewPointCEnter"), "-9.2");
    EXPECT_EQ(text("DewPointFEnter"), "15.5");
    EXPECT_EQ(text("WindChillEnter"), "-1.6");
    EXPECT_EQ(label("Caution")->text(), "CAUTION: Wind speeds below 0 or above 96 kph give meaningless results!");
    EXPECT_EQ(label("Caution2")->text(), "CAUTION: Temperatures above 4 Celsius give meaningless results!");
}

TEST_F(MeteorologyWindow, PagesTypedInto)
{
    // Cloud base.
    typeInto(f("CBATFEnter"), "68");
    EXPECT_EQ(text("CBATCEnter"), "20.0");
    typeInto(f("CBDPFEnter"), "50");
    EXPECT_EQ(text("CBDPCEnter"), "10.0");
    EXPECT_EQ(text("CBMEnter"), "1250.0");
    EXPECT_EQ(text("CBFtEnter"), "4101.1");
    EXPECT_EQ(text("CBMiEnter"), "0.78");
    // Dew point: 20 °C at 50 %.
    typeInto(f("AirTempCEnter"), "20");
    EXPECT_EQ(text("AirTempFEnter"), "68.0");
    EXPECT_EQ(text("DewPointCEnter"), "9.3");
    EXPECT_EQ(text("DewPointFEnter"), "48.7");
    // Heat index: 90 °F at 50 %.
    typeInto(f("HeatIndexHumidityEnter"), "50");
    typeInto(f("HeatIndexTempFEnter"), "90");
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");
    EXPECT_EQ(text("HeatIndexCEnter"), "34.8");
    EXPECT_EQ(text("SSIndexFEnter"), "103.9");
    EXPECT_EQ(text("SSIndexCEnter"), "40.0");
    typeInto(f("HeatIndexTempCEnter"), "32.2");
    EXPECT_EQ(text("HeatIndexTempFEnter"), "90.0");
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");
    // Relative humidity: 25 and 20 °C at 1013.23 hPa, then the same numbers in °F.
    typeInto(f("DryBulbEnter"), "25");
    typeInto(f("WetBulbEnter"), "20");
    EXPECT_EQ(text("HumidityEnter"), "63.0");
    EXPECT_FALSE(label("HumidityWarningLabel")->isVisibleTo(&window));
    box("TempUnits")->setCurrentIndex(1);
    EXPECT_EQ(text("PressureEnter"), "29.921");
    EXPECT_EQ(text("HumidityEnter"), "40.7");
    box("TempUnits")->setCurrentIndex(0);
    typeInto(f("DryBulbEnter"), "20");
    typeInto(f("WetBulbEnter"), "25");
    EXPECT_EQ(text("HumidityEnter"), "150.2");
    EXPECT_TRUE(label("HumidityWarningLabel")->isVisibleTo(&window));
    // A pressure below 0 is refused when the field is left.
    typeInto(f("PressureEnter"), "-5");
    QTest::keyClick(f("PressureEnter"), Qt::Key_Tab);
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text, "Barometric pressure cannot be less than 0.");
    EXPECT_EQ(text("PressureEnter"), "760");
    // Wind chill: 10 mph at 5 °F; speed 0 shows the temperature.
    box("WindTempUnits")->setCurrentIndex(1);
    box("WindSpeedUnits")->setCurrentIndex(1);
    spin("WindSpeedEnter")->setValue(10);
    spin("WindTempEnter")->setValue(5);
    EXPECT_EQ(text("WindChillEnter"), "-9.7");
    EXPECT_EQ(label("Caution")->text(), "CAUTION: Wind speeds below 0 or above 60 mph give meaningless results!");
    spin("WindSpeedEnter")->setValue(0);
    EXPECT_EQ(text("WindChillEnter"), "5");

    // The unit choices are kept when the window is left.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const IniFile ini(env.folder + "custom.ini");
    EXPECT_EQ(ini.readString("HumidUnits", "TempUnits", ""), "Fahrenheit");
    EXPECT_EQ(ini.readString("HumidUnits", "WindSpeedUnits", ""), "Miles per hour");
    EXPECT_EQ(ini.readString("HumidUnits", "HumidTempUnits", ""), "Celsius");
}

TEST_F(MeteorologyWindow, ClearActsOnThePageInFront)
{
    auto *pages = window.findChild<PageControl *>("MetroPageControl");
    typeInto(f("CBATCEnter"), "20");
    typeInto(f("HeatIndexHumidityEnter"), "50");
    typeInto(f("HeatIndexTempFEnter"), "90");
    typeInto(f("AirTempCEnter"), "20");
    EXPECT_EQ(text("DewPointCEnter"), "9.3");

    // The Dew Point page back to its starting values; the focus on Clear.
    pages->setCurrentIndex(1);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("AirTempCEnter"), "0.0");
    EXPECT_EQ(text("DewHumidityEnter"), "50.0");
    EXPECT_EQ(text("DewPointCEnter"), "-9.2");
    EXPECT_EQ(QApplication::focusWidget(), window.button(FrameButton::Clear));
    // The other pages keep what the user typed and what it gave.
    EXPECT_EQ(text("CBATCEnter"), "20");
    EXPECT_EQ(text("CBMEnter"), "3650.0");
    EXPECT_EQ(text("HeatIndexTempFEnter"), "90");
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");

    // Humidity: a warning of the cleared figures does not stay beside 100.0.
    pages->setCurrentIndex(3);
    typeInto(f("DryBulbEnter"), "20");
    typeInto(f("WetBulbEnter"), "25");
    EXPECT_TRUE(label("HumidityWarningLabel")->isVisibleTo(&window));
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("HumidityEnter"), "100.0");
    EXPECT_EQ(text("PressureEnter"), "1013.23");
    EXPECT_FALSE(label("HumidityWarningLabel")->isVisibleTo(&window));

    // The Cloud Base page: its first field takes the focus.
    pages->setCurrentIndex(0);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("CBATCEnter"), "0.0");
    EXPECT_EQ(text("CBMEnter"), "1150.0");
    EXPECT_EQ(QApplication::focusWidget(), f("CBDPCEnter"));
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");
}

TEST_F(MeteorologyWindow, CopyOfTheShownPage)
{
    auto *pages = window.findChild<PageControl *>("MetroPageControl");
    for (int i = 1; i < 5; ++i) {
        pages->setCurrentIndex(i);
        saveScreenshot(&window, QStringLiteral("HumidityDlg_page%1").arg(i));
    }
    window.findChild<PageControl *>("MetroPageControl")->setCurrentIndex(1);
    typeInto(f("AirTempCEnter"), "20");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " DEW POINT\n Relative Humidity, %: 50.0\n Air Temperature, \u00b0C: 20\n"
                              " Dew Point, \u00b0C: 9.3\n Air Temperature, \u00b0F: 68.0\n Dew Point, \u00b0F: 48.7\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
}

} // namespace
