/*
 * Drives the real window through typed keys, focus changes and button clicks, and compares what
 * its fields, labels, message boxes, clipboard and converted text then hold. It covers what the
 * sheet tests cannot: which field has the focus, when a range message appears, and what Clear and
 * Copy leave behind.
 */
#include "calculators/science/air_properties_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAirPropDlg, registerScienceWindows)

using AirWindow = CalculatorWindowTest<TAirPropDlg>;

TEST_F(AirWindow, SeaLevelAndTheTopAltitude)
{
    ASSERT_EQ(QApplication::focusWidget(), f("AM"));
    EXPECT_EQ(text("RN"), "") << "no figure before any input";
    // TCf is a QLabel, so it is found as a child widget and not through the field helper.
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "");
    typeInto(f("Sftpersec"), "100");
    typeInto(f("RLFt"), "1");
    typeInto(f("AFt"), "0");
    EXPECT_EQ(text("DKgperm"), "1.22500");
    EXPECT_EQ(text("SSmpers"), "340.294");
    EXPECT_EQ(text("RN"), "636009");
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "0.00487  ");
    typeInto(f("AKm"), "11");
    // Typing 11 km replaces the 0 ft entered before, while speed and length stay: 288.15 - 6.5 *
    // 11 = 216.65 K.
    EXPECT_EQ(text("Kelvin"), "216.650");

    // 70,001 m: no result stays, and it is told when the field is left.
    typeInto(f("AM"), "70001");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("Kelvin"), "");
    pressTab(f("AM"));
    // Lets pending events run before the requests are counted.
    QApplication::processEvents();
    // An assertion, because the next line reads element 0.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The Air Properties calculator is accurate from -5,000 to 70,000 meters.");
    // The refused number stays in its field for correction, while the other units and the results
    // are blank, so no stale figure stands beside it.
    EXPECT_EQ(text("AM"), "70001");
    EXPECT_EQ(text("AFt"), "");
    EXPECT_EQ(text("Kelvin"), "");
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "");
    // A valid altitude alone brings everything back, as speed and length were kept.
    typeInto(f("AM"), "70000");
    EXPECT_EQ(text("AFt"), "229658.7927");
    EXPECT_NE(text("Kelvin"), "");
}

TEST_F(AirWindow, ClearAndCopy)
{
    typeInto(f("Sftpersec"), "100");
    typeInto(f("RLFt"), "1");
    typeInto(f("AFt"), "0");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "");
    EXPECT_EQ(text("Kelvin"), "");
    // Clear treats the groups differently: inputs return to zero, results become empty.
    EXPECT_EQ(text("AM"), "0.0000");
    window.button(FrameButton::Copy)->click();
    // Inputs are reported as 0, not 0.0000, and empty results keep their label and the space after
    // it. The viscosity line is a parameter, so clipboard and file can be given different wording.
    const auto lines = [](const char *viscosity) {
        return std::string(" AIR PROPERTIES\n --- Altitude --- \n Meters (m): 0\n Feet (ft): 0\n Kilometers (km): 0\n"
                           " Miles (mi): 0\n --- Reference Length --- \n Meters (m): 0\n Feet (ft): 0\n"
                           " Kilometers (km): 0\n Miles (mi): 0\n --- Air Speed --- \n Meters per second (m/s): 0\n"
                           " Feet per second (ft/s): 0\n Kilometers per hour (km/h): 0\n Miles per hour (mi/h): 0\n"
                           " Knots (k): 0\n --- Air Properties --- \n Air Temperature, Celsius (\u00b0C): \n"
                           " Air Temperature, Fahrenheit (\u00b0F): \n Air Temperature, Kelvin (\u00b0K): \n"
                           " Air Temperature, Rankine (\u00b0R): \n Air Density (kg/m\u00b3): \n"
                           " Air Density (sl/ft\u00b3): \n Air Pressure (psi): \n Air Pressure (lb/ft\u00b2): \n"
                           " Air Pressure (N/m\u00b2): \n Speed of Sound (m/s): \n Speed of Sound (ft/s): \n"
                           " Air Viscosity (N-s/m\u00b2): \n Air Viscosity (lb-s/ft\u00b2): \n") +
               viscosity +
               " Dynamic Pressure (N/m\u00b2): \n Dynamic Pressure (lb/ft\u00b2): \n Mach Number: \n"
               " Critical Cp: \n Vacuum Cp: \n Laminar Cf: \n Turbulent Cf: \n Reynold's Number: \n"
               " True Airspeed (m/s): \n True Airspeed (ft/s): \n";
    };
    EXPECT_EQ(env.clipboardText(), lines(" Air Viscosity (Pa-s): \n"));
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines(" Air Viscosity (Pa-s): \n"));
}

} // namespace
