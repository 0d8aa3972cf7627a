#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/water_pressure_window.h"

#include "core/calculator_frame_testing.h"
#include "core/global.h"

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TWaterPressDlg, registerEarthWindows)

class WaterPressWindow : public earth::testing::EnglishLocale, public CalculatorWindowTest<TWaterPressDlg> {};

TEST_F(WaterPressWindow, UnescoCheckValueBothWays)
{
    clickAndType(f("FromLatDeg"), "30");
    EXPECT_EQ(text("LatDegDecimal"), "30.000");
    clickAndType(f("PreDb"), "10000");
    EXPECT_EQ(text("DMeters"), "9712.7");
    EXPECT_EQ(text("PreMb"), "1000000.000");
    EXPECT_EQ(text("PrePa"), "100000000.0");
    // The depth back to the pressure: the search walks to 10000 dbar.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("PreInHg"), "0.00000");
    clickAndType(f("FromLatDeg"), "30");
    clickAndType(f("DMeters"), "9712.7");
    EXPECT_EQ(text("PreDb"), "10000.00");
    EXPECT_EQ(text("PreHpa"), "1000000.000");
    // The decimal latitude sets degrees and minutes.
    typeInto(f("LatDegDecimal"), "45.99");
    EXPECT_EQ(text("FromLatDeg"), "45");
    EXPECT_EQ(text("FromLatMin"), "59");
    // A depth below the deepest sea gets its range, and no pressure of the
    // earlier depth stays beside it.
    typeInto(f("DMeters"), "99999");
    EXPECT_EQ(text("PreDb"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("DMeters"));
    QApplication::processEvents();
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text, "Depth (meters) must be between 0 and 11,000.");
    for (const char *name : {"PreInHg", "PreMmHg", "PreDb", "PreMb", "PrePa", "PrePsi", "PreHpa", "PreAtm"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("DMeters"), "99999");
    EXPECT_EQ(text("DFeet"), "");
    // A latitude typed then has no pressure to work from: the depth stays, no error.
    const std::size_t messagesBefore = env.messages.requests.size();
    typeInto(f("LatDegDecimal"), "10");
    EXPECT_EQ(text("FromLatMin"), "0");
    EXPECT_EQ(env.messages.requests.size(), messagesBefore);
    EXPECT_EQ(text("DMeters"), "99999");
    // A depth inside the range finds its pressure again (UNESCO 1983 at 10 degrees).
    typeInto(f("DMeters"), "1000");
    EXPECT_EQ(text("PreDb"), "1008.10");
    EXPECT_EQ(text("PreMb"), "100810.000");
}

// Depth and latitude give the same pressure in either order, and the depth
// typed is never rewritten (bc -l, UNESCO 1983: 1010.60 dbar at 45 degrees is
// 999.963 m, inside the window's search step of 0.05 m).
TEST_F(WaterPressWindow, DepthThenLatitudeKeepsTheDepth)
{
    clickAndType(f("DMeters"), "1000");
    EXPECT_EQ(text("PreDb"), "1008.00");
    clickAndType(f("FromLatDeg"), "45");
    EXPECT_EQ(text("DMeters"), "1000");
    EXPECT_EQ(text("PreDb"), "1010.60");
    typeInto(f("LatDegDecimal"), "45.5");
    EXPECT_EQ(text("DMeters"), "1000");

    window.button(FrameButton::Clear)->click();
    clickAndType(f("FromLatDeg"), "45");
    clickAndType(f("DMeters"), "1000");
    EXPECT_EQ(text("PreDb"), "1010.60");
    // A pressure typed then is what the latitude works from.
    typeInto(f("PreDb"), "1008.1");
    EXPECT_EQ(text("DMeters"), "997.5");
    typeInto(f("FromLatDeg"), "0");
    EXPECT_EQ(text("PreDb"), "1008.1");
    EXPECT_EQ(text("DMeters"), "1000.1");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(WaterPressWindow, CopyOfOneAtmosphere)
{
    clickAndType(f("PreAtm"), "1");
    EXPECT_EQ(text("PreDb"), "10.13");
    EXPECT_EQ(text("DMeters"), "10.1");
    // Tabbing into the minutes after a decimal latitude of 45.99 gives the
    // decimal latitude of 45 degrees 59 minutes as shown.
    typeInto(f("LatDegDecimal"), "45.99");
    f("FromLatDeg")->setFocus();
    pressTab(f("FromLatDeg"));
    ASSERT_EQ(QApplication::focusWidget(), f("FromLatMin"));
    EXPECT_EQ(text("LatDegDecimal"), "45.983");
    typeInto(f("LatDegDecimal"), "0");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " WATER PRESSURE (SEA WATER)\n"
                              " Water Pressure\n"
                              " 29.92126 inches of mercury, \"Hg\n"
                              " 760.0 millimeters of mercury, mm Hg\n"
                              " 10.13 decibars, db\n"
                              " 1013.250 millibars, mb\n"
                              " 101325.0 Pascals, Pa\n"
                              " 14.69595 pounds per square inch, psi\n"
                              " 1013.250 hectoPascals, hPa\n"
                              " 1 atmospheres, atm\n"
                              " Latitude\n"
                              " Degrees/Minutes: 0\u00b0 0\u2019 \n"
                              " Decimal: 0\n"
                              " Depth in Ocean\n"
                              " 33.1 feet, ft.\n"
                              " 10.1 meters, m\n"
                              " 5.52 fathoms, fath\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n" + lines);
}

TEST_F(WaterPressWindow, DarkSchemeAtDoubleSize)
{
    // A dark scheme's colour settings (0x00BBGGRR), applied when the window is shown.
    ListBackground = 0x202020;
    ListColor = 0x303030;
    TitleText = 0x00E0FF;
    ConversionText = 0xF0F0F0;
    window.hide();
    window.show();
    clickAndType(f("PreAtm"), "1");
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
    window.resize(window.size() * 2);
    QApplication::processEvents();
    EXPECT_EQ(fieldsCutShort(window), QStringList());
    saveScreenshot(&window, QStringLiteral("WaterPressDlg_dark_double"));
    window.resize(window.size() / 2);
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

} // namespace
