#include "calculators/science/altitude_window.h"
#include "calculators/science/science_registration.h"

#include "core/calculator_frame_testing.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAltitudeDlg, registerScienceWindows)

using AltitudeWindow = CalculatorWindowTest<TAltitudeDlg>;

// Ctrl+A in the field, then the text, as a user replaces what a field holds.
void replaceTyping(NumericEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

TEST_F(AltitudeWindow, AltitudeGivesPressureAndTemperatureAsTheUserTypes)
{
    ASSERT_EQ(QApplication::focusWidget(), f("PreInHg")) << "the first field of the Tab order";
    clickAndType(f("AltFt"), "10000");
    EXPECT_EQ(text("AltFt"), "10000");
    EXPECT_EQ(text("AltMet"), "3048");
    EXPECT_EQ(text("AltKil"), "3.0480");
    EXPECT_EQ(text("AltMil"), "1.8939");
    EXPECT_EQ(text("PreMb"), "696.816");
    EXPECT_EQ(text("PreInHg"), "20.57696");
    EXPECT_EQ(text("PreMmHg"), "522.7");
    EXPECT_EQ(text("PrePa"), "69681.6");
    EXPECT_EQ(text("PrePsi"), "10.10646");
    EXPECT_EQ(text("PreHpa"), "696.816");
    EXPECT_EQ(text("PreAtm"), "0.69");
    EXPECT_EQ(text("TempC"), "-4.8");
    EXPECT_EQ(text("TempF"), "23.4") << "from the shown -4.8, not from -4.812";

    replaceTyping(f("AltMet"), "0");
    EXPECT_EQ(text("PreMb"), "1013.250");
    EXPECT_EQ(text("TempC"), "15.0");
    EXPECT_EQ(text("TempF"), "59.0");
}

TEST_F(AltitudeWindow, StandardPressureTypedInAnyFieldGivesSeaLevel)
{
    // 29.92 inHg is 1013.207 mb: ((1013.207 / 1013.25)^0.190263107 - 1) / -0.0000068755856
    // = 1.17 ft (bc -l), shown as 1.
    replaceTyping(f("PreInHg"), "29.92");
    EXPECT_EQ(text("PreInHg"), "29.92") << "the field typed in keeps what was typed";
    EXPECT_EQ(text("PreMb"), "1013.207");
    EXPECT_EQ(text("AltFt"), "1");

    replaceTyping(f("PreMb"), "1013.25");
    EXPECT_EQ(text("PreMb"), "1013.25");
    EXPECT_EQ(text("AltFt"), "0");
    EXPECT_EQ(text("PreAtm"), "1.00");
    EXPECT_EQ(text("TempC"), "15.0");

    // 226.32 mb is the top of the power law, 11000 m.
    replaceTyping(f("PreHpa"), "226.32");
    EXPECT_EQ(text("PreMb"), "226.320");
    EXPECT_EQ(text("AltMet"), "11000");
    EXPECT_EQ(text("TempC"), "-56.5");
}

TEST_F(AltitudeWindow, TabAndShiftRecomputeNothingOtherKeysDo)
{
    clickAndType(f("AltFt"), "10000");
    f("PreMb")->setText("1.000");
    QTest::keyClick(f("AltFt"), Qt::Key_Shift);
    QTest::keyRelease(f("AltFt"), Qt::Key_Tab);
    EXPECT_EQ(text("PreMb"), "1.000");
    QTest::keyClick(f("AltFt"), Qt::Key_Left);
    EXPECT_EQ(text("PreMb"), "696.816") << "an arrow key recomputes";
}

TEST_F(AltitudeWindow, ZeroAndNegativePressures)
{
    // A pressure of 0 gives no altitude: the other fields all become 0.
    clickAndType(f("AltFt"), "10000");
    replaceTyping(f("PreMb"), "0");
    for (const char *name : {"PreInHg", "PreMmHg", "PrePa", "PrePsi", "PreHpa", "PreAtm", "AltFt", "AltMet", "AltMil",
                             "AltKil", "TempF", "TempC"})
        EXPECT_EQ(f(name)->value(), 0) << name;

    // A negative pressure has no altitude: those fields stay empty, never nan.
    QTest::keyClicks(f("PreMb"), "5-");
    EXPECT_EQ(text("PreMb"), "-5");
    EXPECT_EQ(text("PrePa"), "-500.0");
    for (const char *name : {"AltFt", "AltMet", "AltMil", "AltKil", "TempF", "TempC"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(AltitudeWindow, CopyAfterAltitudeAndStation)
{
    clickAndType(f("AltFt"), "10000");
    clickAndType(f("PreCorrMb"), "1000");
    EXPECT_EQ(text("PreCorrInHg"), "29.52998");
    EXPECT_EQ(text("AltSet"), "1000.000") << "the station altitude is still 0";
    clickAndType(f("AltCorrM"), "100");
    EXPECT_EQ(text("AltCorrFt"), "328");
    EXPECT_EQ(text("AltCorrMil"), "0.0621");
    EXPECT_EQ(text("AltSet"), "1011.945");

    window.button(FrameButton::Copy)->click();
    const std::string body =
        " Atmospheric Pressure\n"
        " 20.57696 inches of mercury, \"Hg\n"
        " 522.7 millimeters of mercury, mm Hg\n"
        " 696.816 millibars, mb\n"
        " 69681.6 Pascals, Pa\n"
        " 10.10646 pounds per square inch, psi\n"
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
        " 29.52998 inches of mercury, \"Hg\n"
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
}

} // namespace
