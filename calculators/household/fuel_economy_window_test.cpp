#include "calculators/household/fuel_economy_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"
#include "core/field_messages.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TFuelEconomy, registerHouseholdWindows)

using FuelWindow = CalculatorWindowTest<TFuelEconomy>;

TEST_F(FuelWindow, DistanceAndFuelThroughKeys)
{
    ASSERT_EQ(QApplication::focusWidget(), f("FuelMilesEdit"));
    EXPECT_EQ(text("FuelGPMSpin"), "100.0");
    QTest::keyClicks(QApplication::focusWidget(), "300");
    EXPECT_EQ(text("FuelKmEdit"), "482.803");
    typeInto(f("FuelGalEdit"), "10");
    EXPECT_EQ(text("FuelLEdit"), "37.854");
    EXPECT_EQ(text("FuelMPGEdit"), "30.000");
    EXPECT_EQ(text("FuelKPLEdit"), "12.754");
    EXPECT_EQ(text("FuelLPxKEdit"), "7.84");

    // "0.5" typed over the miles: no key clears the gallons typed.
    typeInto(f("FuelMilesEdit"), "0");
    EXPECT_EQ(text("FuelGalEdit"), "10");
    EXPECT_EQ(text("FuelMPGEdit"), "0.000");
    QTest::keyClicks(f("FuelMilesEdit"), ".5");
    EXPECT_EQ(text("FuelKmEdit"), "0.805");
    EXPECT_EQ(text("FuelMPGEdit"), "0.050");
}

// A letter slipped among the digits, "1a5": the "5" after it is not lost, no
// box opens while typing, nothing is computed from the miles, and one message
// comes when the field is left.
TEST_F(FuelWindow, ALetterAmongTheDigitsKeepsTheKeysAfterItAndIsToldOnLeaving)
{
    typeInto(f("FuelGalEdit"), "10");
    typeInto(f("FuelMilesEdit"), "1a5");
    EXPECT_EQ(text("FuelMilesEdit"), "1a5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box before the field is left";
    EXPECT_EQ(text("FuelKmEdit"), "");
    EXPECT_EQ(text("FuelMPGEdit"), "");
    pressTab(f("FuelMilesEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              notANumberMessage(window.fieldName(QStringLiteral("FuelMilesEdit")), QStringLiteral("1a5")));
    EXPECT_EQ(text("FuelMilesEdit"), "1a5");
    typeInto(f("FuelMilesEdit"), "15");
    EXPECT_EQ(text("FuelMPGEdit"), "1.500");
}

// Where "." is the decimal point a comma between groups of three digits is a
// thousands separator: "1,000" miles is a thousand miles, never 1.000. A comma
// anywhere else makes no number, and the field says so when it is left.
TEST_F(FuelWindow, AThousandsCommaIsReadAsThousands)
{
    ASSERT_EQ(QLocale().decimalPoint(), ".");
    clickAndType(f("FuelMilesEdit"), "1,000");
    typeInto(f("FuelGalEdit"), "40");
    EXPECT_EQ(text("FuelMilesEdit"), "1,000");
    EXPECT_EQ(text("FuelKmEdit"), "1609.344");   // units: 1000 mi = 1609.344 km
    EXPECT_EQ(text("FuelMPGEdit"), "25.000");
    EXPECT_EQ(text("FuelGPMEdit"), "0.0400");
    EXPECT_TRUE(env.messages.requests.empty());

    typeInto(f("FuelMilesEdit"), "2,5");
    EXPECT_EQ(text("FuelMPGEdit"), "") << "2,5 is no number where \".\" is the decimal point";
    EXPECT_EQ(text("FuelKmEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("FuelMilesEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_NE(env.messages.requests.back().text.indexOf("2,5"), -1) << env.messages.requests.back().text.toStdString();
    EXPECT_EQ(text("FuelMPGEdit"), "");
}

TEST_F(FuelWindow, TheMilesStayWhenTheGallonsGetCtrlAAndZero)
{
    QTest::keyClicks(f("FuelMilesEdit"), "300");
    typeInto(f("FuelGalEdit"), "10");
    ASSERT_EQ(text("FuelMPGEdit"), "30.000");
    f("FuelGalEdit")->setFocus();
    QTest::keyClick(f("FuelGalEdit"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text("FuelMilesEdit"), "300") << "Ctrl+A clears nothing";
    QTest::keyClicks(f("FuelGalEdit"), "0");
    EXPECT_EQ(text("FuelMilesEdit"), "300");
    EXPECT_EQ(text("FuelKmEdit"), "482.803");
    EXPECT_EQ(text("FuelGalEdit"), "0");
    EXPECT_EQ(text("FuelLEdit"), "0.000");
    EXPECT_EQ(text("FuelMPGEdit"), "") << "no miles per gallon without gallons";
    EXPECT_EQ(text("FuelGPMSpin"), "100.0");
    pressTab(f("FuelGalEdit"));
    EXPECT_EQ(text("FuelMilesEdit"), "300") << "nor does leaving a zero behind";
    typeInto(f("FuelGalEdit"), "12");
    EXPECT_EQ(text("FuelMPGEdit"), "25.000");
}

TEST_F(FuelWindow, ADistanceNOfZeroGetsAMessage)
{
    typeInto(f("FuelMPGEdit"), "30");
    typeInto(f("FuelGPMSpin"), "0");
    pressTab(f("FuelGPMSpin"));
    QApplication::processEvents();   // the message comes once the field is left
    EXPECT_EQ(text("FuelGPxMEdit"), "");
    EXPECT_EQ(text("FuelKPLEdit"), "12.754") << "the rest stays";
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "The miles in \"Gallons per ... miles\" must be between 0.1 and 100,000.");
}

TEST_F(FuelWindow, GallonKindClearsAndIsKept)
{
    auto *kind = window.findChild<QComboBox *>("GalType");
    // The gallon kind is written in blue.
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text}) {
        const QColor shown = kind->palette().color(role);
        EXPECT_GT(shown.blue(), 2 * std::max(shown.red(), shown.green())) << shown.name().toStdString();
    }
    saveScreenshot(&window, "FuelEconomy_kind");
    typeInto(f("FuelMPGEdit"), "30");
    EXPECT_EQ(text("FuelKPLEdit"), "12.754");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentIndex(), 1);
    EXPECT_EQ(text("FuelKPLEdit"), "0.000") << "the other kind clears the window";
    typeInto(f("FuelMPGEdit"), "30");
    EXPECT_EQ(text("FuelKPLEdit"), "10.620");

    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " FUEL ECONOMY\n"
                                   " Gallon type: UK Gallons\n"
                                   " Miles, mi.: 0.000\n"
                                   " Kilometers, km.: 0.000\n"
                                   " Gallons, gal.: 0.000\n"
                                   " Liters, L: 0.000\n"
                                   " Miles per gallon, mpg: 30\n"
                                   " Gallons per mile, gpm: 0.0333\n"
                                   " Kilometers per liter, km/L: 10.620\n"
                                   " Liters per kilometer, L/km: 0.0942\n"
                                   " Gallons per 100.0 miles: 3.33\n"
                                   " Liters per 100.0 kilometers: 9.42\n");
    // Leaving the window keeps the gallon kind.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(IniFile(IniFileName).readString("Fuel Type", "Type", ""), "UK Gallons");
}

} // namespace

namespace {

TEST(FuelWindowSetting, AStoredTypeOtherThanUSGallonsOpensWithUKGallons)
{
    const struct {
        const char *stored;
        const char *shown;
    } rows[] = {{"US Gallons", "US Gallons"}, {"us gallons", "UK Gallons"}, {"UK Gallons", "UK Gallons"}};
    for (const auto &r : rows) {
        CalculatorTestEnvironment env;
        IniFile(IniFileName).writeString("Fuel Type", "Type", r.stored);
        TFuelEconomy window;
        EXPECT_EQ(window.findChild<QComboBox *>("GalType")->currentText(), r.shown) << r.stored;
    }
}

} // namespace
