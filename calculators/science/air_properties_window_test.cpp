#include "calculators/science/air_properties_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAirPropDlg, registerScienceWindows)

using AirWindow = CalculatorWindowTest<TAirPropDlg>;

TEST_F(AirWindow, SeaLevel)
{
    typeInto(f("Sftpersec"), "100");
    typeInto(f("RLFt"), "1");
    typeInto(f("AFt"), "0");
    EXPECT_EQ(text("DKgperm"), "1.22500");
    EXPECT_EQ(text("SSmpers"), "340.294");
    EXPECT_EQ(text("RN"), "636009");
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "0.00487  ");
    typeInto(f("AKm"), "11");
    EXPECT_EQ(text("Kelvin"), "216.650");

    typeInto(f("AM"), "70001");
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text, "The Air Properties calculator is accurate to only 70,000 meters.");
    EXPECT_EQ(text("AM"), "70000.0000");

}

TEST_F(AirWindow, CopyAfterClear)
{
    typeInto(f("Sftpersec"), "100");
    typeInto(f("RLFt"), "1");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(window.findChild<QLabel *>("TCf")->text(), "0  ");
    window.button(FrameButton::Copy)->click();
    const auto lines = [](const char *viscosity) {
        return std::string(" AIR PROPERTIES\n --- Altitude --- \n Meters (m): 0\n Feet (ft): 0\n Kilometers (km): 0\n"
                           " Miles (mi): 0\n --- Reference Length --- \n Meters (m): 0\n Feet (ft): 0\n"
                           " Kilometers (km): 0\n Miles (mi): 0\n --- Air Speed --- \n Meters per second (m/s): 0\n"
                           " Feet per second (ft/s): 0\n Kilometers per hour (km/h): 0\n Miles per hour (mi/h): 0\n"
                           " Knots (k): 0\n --- Air Properties --- \n Air Temperature, Celsius (\u00b0C): 0\n"
                           " Air Temperature, Fahrenheit (\u00b0F): 0\n Air Temperature, Kelvin (\u00b0K): 0\n"
                           " Air Temperature, Rankine (\u00b0R): 0\n Air Density (kg/m\u00b3): 0\n"
                           " Air Density (sl/ft\u00b3): 0\n Air Pressure (psi): 0\n Air Pressure (lb/ft\u00b2): 0\n"
                           " Air Pressure (N/m\u00b2): 0\n Speed of Sound (m/s): 0\n Speed of Sound (ft/s): 0\n"
                           " Air Viscosity (N-s/m\u00b2): 0\n Air Viscosity (lb-s/ft\u00b2): 0\n") +
               viscosity +
               " Dynamic Pressure (N/m\u00b2): 0\n Dynamic Pressure (lb/ft\u00b2): 0\n Mach Number: 0\n"
               " Critical Cp: 0\n Vacuum Cp: 0\n Laminar Cf: 0\n Turbulent Cf: 0  \n Reynold's Number: 0\n"
               " True Airspeed (m/s): 0\n True Airspeed (ft/s): 0\n";
    };
    EXPECT_EQ(env.clipboardText(), lines(" Air Visosity (Pa-s): 0\n"));
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines(" Air Viscosity (Pa-s): 0\n"));
}

} // namespace
