#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/meteorology_window.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QLabel>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(THumidityDlg, registerEarthWindows)

class MeteorologyWindow : public earth::testing::EnglishLocale, public CalculatorWindowTest<THumidityDlg> {
protected:
    QComboBox *box(const char *name) { return window.findChild<QComboBox *>(name); }
    QLabel *label(const char *name) { return window.findChild<QLabel *>(name); }
};

TEST_F(MeteorologyWindow, OpeningValues)
{
    // The inputs at their start, no result before any input.
    EXPECT_EQ(text("CBDPCEnter"), "-9.2");
    EXPECT_EQ(text("CBATFEnter"), "32.0");
    for (const char *name : {"CBMEnter", "CBKmEnter", "CBFtEnter", "CBMiEnter", "HeatIndexFEnter", "SSIndexFEnter",
                             "DewPointCEnter", "HumidityEnter", "WindChillEnter"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("PressureEnter"), "1013.230");
    EXPECT_EQ(label("HumidityBPressLabel")->text(), "Barometric Pressure, hectoPascal (hPa)");
    EXPECT_EQ(text("HeatIndexTempCEnter"), "26.7");
    EXPECT_EQ(label("Caution")->text(), "CAUTION: Wind speeds below 0 or above 96 kph give meaningless results!");
    EXPECT_EQ(label("Caution2")->text(), "CAUTION: Temperatures above 4 Celsius give meaningless results!");
    // The first key computes the page: -9.2 °C and 0 °C give 1150 m.
    typeInto(f("CBATCEnter"), "0");
    EXPECT_EQ(text("CBMEnter"), "1150.0");
    EXPECT_EQ(text("CBKmEnter"), "1.15");
    EXPECT_EQ(text("CBFtEnter"), "3773.0");
    EXPECT_EQ(text("CBMiEnter"), "0.71");
}

TEST_F(MeteorologyWindow, HeatIndexAndDewPointRefuseNonsense)
{
    auto *pages = window.findChild<PageControl *>("MetroPageControl");
    pages->setCurrentIndex(2);
    typeInto(f("HeatIndexHumidityEnter"), "50");
    typeInto(f("HeatIndexTempFEnter"), "90");
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");
    // -5 °F: below the regression's 80 °F; a message and no index.
    typeInto(f("HeatIndexTempFEnter"), "-5");
    EXPECT_EQ(text("HeatIndexFEnter"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("HeatIndexTempFEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The air temperature (°F) must be between 80 and 140.");
    for (const char *name : {"HeatIndexFEnter", "HeatIndexCEnter", "SSIndexFEnter", "SSIndexCEnter", "HeatIndexTempCEnter"})
        EXPECT_EQ(text(name), "") << name;
    // -5 % humidity, and then none at all: no index either.
    typeInto(f("HeatIndexTempFEnter"), "90");
    typeInto(f("HeatIndexHumidityEnter"), "-5");
    EXPECT_EQ(text("HeatIndexFEnter"), "");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box under the caret";
    pressTab(f("HeatIndexHumidityEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "The relative humidity must be between 0 and 100.");
    EXPECT_EQ(text("HeatIndexFEnter"), "");
    typeInto(f("HeatIndexHumidityEnter"), "");
    QTest::keyClick(f("HeatIndexHumidityEnter"), Qt::Key_Backspace);
    EXPECT_EQ(text("HeatIndexFEnter"), "");
    EXPECT_EQ(text("HeatIndexTempFEnter"), "90") << "the temperature typed is kept";

    // Dew point: 0 % has no dew point; told when the field is left.
    pages->setCurrentIndex(1);
    typeInto(f("AirTempCEnter"), "20");
    EXPECT_EQ(text("DewPointCEnter"), "9.3");
    typeInto(f("DewHumidityEnter"), "0");
    EXPECT_EQ(text("DewPointCEnter"), "");
    EXPECT_EQ(text("DewPointFEnter"), "");
    QTest::keyClick(f("DewHumidityEnter"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_EQ(env.messages.requests[2].text, "The relative humidity must be between 0.1 and 100.");
}

TEST_F(MeteorologyWindow, ADewPointAboveTheAirTemperatureGivesNoCloudBase)
{
    typeInto(f("CBATCEnter"), "-5");
    typeInto(f("CBDPCEnter"), "10");
    for (const char *name : {"CBMEnter", "CBKmEnter", "CBFtEnter", "CBMiEnter"})
        EXPECT_EQ(text(name), "") << name << ": no cloud base below the ground";
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("CBDPCEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "The dew point (Dew Point, \u00b0C) cannot be above the air temperature (Air temperature, \u00b0C).");
    EXPECT_EQ(text("CBMEnter"), "");
    EXPECT_EQ(text("CBDPCEnter"), "10") << "what was typed stays to be mended";
    // In Fahrenheit the same: 50 °F dew point above 23 °F air.
    typeInto(f("CBATFEnter"), "23");
    typeInto(f("CBDPFEnter"), "50");
    EXPECT_EQ(text("CBMEnter"), "");
    // Mended: an air temperature of 20 °C puts the base 1250 m up (10 degrees x 125 m).
    typeInto(f("CBDPCEnter"), "10");
    typeInto(f("CBATCEnter"), "20");
    EXPECT_EQ(text("CBMEnter"), "1250.0");
    EXPECT_EQ(text("CBDPFEnter"), "50.0");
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
    typeInto(f("HeatIndexTempFEnter"), "80");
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
    EXPECT_EQ(label("HumidityBPressLabel")->text(), "Barometric Pressure, inches of mercury (in. Hg)");
    EXPECT_EQ(text("HumidityEnter"), "40.7");
    box("TempUnits")->setCurrentIndex(0);
    typeInto(f("DryBulbEnter"), "20");
    typeInto(f("WetBulbEnter"), "25");
    EXPECT_EQ(text("HumidityEnter"), "150.2");
    EXPECT_TRUE(label("HumidityWarningLabel")->isVisibleTo(&window));
    // A pressure below 0 is refused, and gives no humidity.
    const std::size_t told = env.messages.requests.size();
    typeInto(f("PressureEnter"), "-5");
    EXPECT_EQ(text("HumidityEnter"), "");
    EXPECT_EQ(env.messages.requests.size(), told) << "no box under the caret";
    pressTab(f("PressureEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), told + 1);
    EXPECT_EQ(env.messages.requests.back().text, "Barometric pressure must be between 0 and 1,100.");
    EXPECT_EQ(text("HumidityEnter"), "");
    EXPECT_FALSE(label("HumidityWarningLabel")->isVisibleTo(&window));
    typeInto(f("PressureEnter"), "1013.23");
    EXPECT_EQ(text("HumidityEnter"), "150.2");
    // Wind chill: 10 mph at 5 °F; speed 0 shows the temperature.
    box("WindTempUnits")->setCurrentIndex(1);
    box("WindSpeedUnits")->setCurrentIndex(1);
    typeInto(f("WindSpeedEnter"), "10");
    typeInto(f("WindTempEnter"), "5");
    EXPECT_EQ(text("WindChillEnter"), "-9.7");
    EXPECT_EQ(label("Caution")->text(), "CAUTION: Wind speeds below 0 or above 60 mph give meaningless results!");
    typeInto(f("WindSpeedEnter"), "0");
    EXPECT_EQ(text("WindChillEnter"), "5.0");

    // The unit choices are kept when the window is left.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const IniFile ini(env.folder + "custom.ini");
    EXPECT_EQ(ini.readString("HumidUnits", "TempUnits", ""), "1") << "Fahrenheit";
    EXPECT_EQ(ini.readString("HumidUnits", "WindSpeedUnits", ""), "1") << "Miles per hour";
    EXPECT_EQ(ini.readString("HumidUnits", "HumidTempUnits", ""), "0") << "Celsius";
}

TEST_F(MeteorologyWindow, ClearActsOnThePageInFront)
{
    auto *pages = window.findChild<PageControl *>("MetroPageControl");
    typeInto(f("CBATCEnter"), "20");
    typeInto(f("HeatIndexHumidityEnter"), "50");
    typeInto(f("HeatIndexTempFEnter"), "90");
    typeInto(f("AirTempCEnter"), "20");
    EXPECT_EQ(text("DewPointCEnter"), "9.3");

    // The Dew Point page back to its starting values, its results empty.
    pages->setCurrentIndex(1);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("AirTempCEnter"), "0.0");
    EXPECT_EQ(text("DewHumidityEnter"), "50.0");
    EXPECT_EQ(text("DewPointCEnter"), "");
    // The other pages keep what the user typed and what it gave.
    EXPECT_EQ(text("CBATCEnter"), "20");
    EXPECT_EQ(text("CBMEnter"), "3650.0");
    EXPECT_EQ(text("HeatIndexTempFEnter"), "90");
    EXPECT_EQ(text("HeatIndexFEnter"), "94.6");
    // After Clear a humidity gives the dew point of 0 °C.
    typeInto(f("DewHumidityEnter"), "50");
    EXPECT_EQ(text("DewPointCEnter"), "-9.2");
    EXPECT_EQ(text("DewPointFEnter"), "15.5");

    // Humidity: a warning of the cleared figures does not stay.
    pages->setCurrentIndex(3);
    typeInto(f("DryBulbEnter"), "20");
    typeInto(f("WetBulbEnter"), "25");
    EXPECT_TRUE(label("HumidityWarningLabel")->isVisibleTo(&window));
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("HumidityEnter"), "");
    EXPECT_EQ(text("PressureEnter"), "1013.230");
    EXPECT_FALSE(label("HumidityWarningLabel")->isVisibleTo(&window));

    pages->setCurrentIndex(0);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("CBATCEnter"), "0.0");
    EXPECT_EQ(text("CBMEnter"), "");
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

TEST_F(MeteorologyWindow, AFieldEmptiedByTheUserAfterAComputationEmptiedItIsEmpty)
{
    window.findChild<PageControl *>("MetroPageControl")->setCurrentIndex(1);
    typeInto(f("AirTempCEnter"), "20");
    typeInto(f("AirTempFEnter"), "500");
    EXPECT_EQ(text("AirTempCEnter"), "") << "the Fahrenheit out of range empties the Celsius";
    // Typed out of range into the emptied field, then emptied by the keys:
    // the entry refused is gone, and leaving the field tells of nothing.
    clickAndType(f("AirTempCEnter"), "999");
    emptyByKeys(f("AirTempCEnter"));
    EXPECT_EQ(window.sheet().text("AirTempCEnter"), "");
    env.messages.requests.clear();
    pressTab(f("AirTempCEnter"));
    QApplication::processEvents();
    for (const auto &request : env.messages.requests)
        EXPECT_FALSE(request.text.contains(QStringLiteral("(\u00b0C)"))) << request.text.toStdString();
    typeInto(f("AirTempFEnter"), "68");
    EXPECT_EQ(text("AirTempCEnter"), "20.0");
}

} // namespace
