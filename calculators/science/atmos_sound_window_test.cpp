/*
 * Runs the real window: types into its fields, presses its buttons and checks the shown texts, the
 * clipboard, the text file, the print job and the messages. The environment of the test fixture
 * records the output and answers the dialogs, so the whole path from key to report is covered.
 */
#include "calculators/science/atmos_sound_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"


#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAtmosSoundDlg, registerScienceWindows)

using AtmosWindow = CalculatorWindowTest<TAtmosSoundDlg>;

TEST_F(AtmosWindow, TwentyDegreesSeventyPercent)
{
    // The frame names Pascals as its first focus.
    ASSERT_EQ(QApplication::focusWidget(), f("Pascals"));
    EXPECT_EQ(text("dBperKm"), "") << "no figure before any input";
    typeInto(f("StandardAtm"), "1");
    typeInto(f("Kelvin"), "293.2");
    // 293.2 - 273.15 = 20.05, shown as 20.1 with one decimal; likewise 293.2 * 1.8 = 527.76 is
    // shown as 527.8.
    EXPECT_EQ(text("Celsius"), "20.1");
    EXPECT_EQ(text("Rankine"), "527.8");
    typeInto(f("RH"), "70");
    typeInto(f("Hz"), "1000");
    EXPECT_EQ(text("Pascals"), "101325.00");
    EXPECT_EQ(text("dBperKm"), "4.98875077");
    EXPECT_EQ(text("dBperMi"), "8.02861611");

    window.button(FrameButton::Copy)->click();
    const std::string lines =
        " ATMOSPHERIC SOUND ABSORPTION CALCULATION\n --- Air Pressure --- \n Pascals (Pa): 101325\n"
        " Pounds per square inch (psi): 14.7\n Newtons per square meter (N/m\u00b2): 101325\n"
        " Standard Atmospheres (atm): 1\n Metric Atmospheres (atm): 1.033227\n Bars (b): 1.01325\n"
        " --- Relative Humidity --- \n Relative Humidity, %: 70\n --- Air Temperature (Ambient Degrees) --- \n"
        " Celsius (\u00b0C): 20.1\n Fahrenheit (\u00b0F): 68.1\n Kelvin (\u00b0K): 293.2\n Rankine (\u00b0R): 527.8\n"
        " --- Frequency of Sound --- \n Hertz (Hz): 1000\n Gigahertz (GHz): 1E-6\n Megahertz (MHz): 0.001\n"
        " --- Sound Absorption (Attenuation) --- \n Decibels per kilometer (dB/km): 4.98875077\n"
        " Decibels per international mile (dB/mi.): 8.02861611\n";
    EXPECT_EQ(env.clipboardText(), lines);
    // The text file carries the lead-in lines that the clipboard, checked just above, does not.
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines);

    // The printed report starts with the same three lines.
    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    // Stops the test here if fewer lines were painted than the next check takes.
    ASSERT_GE(printed.size(), 4);
    EXPECT_EQ(printed.mid(0, 4), QStringList({" ", QString(48, '*'), " ", " ATMOSPHERIC SOUND ABSORPTION CALCULATION"}));
}

TEST_F(AtmosWindow, TheTopFrequencyFitsAndNonsenseIsTold)
{
    typeInto(f("StandardAtm"), "1");
    typeInto(f("Kelvin"), "293.2");
    typeInto(f("RH"), "70");
    typeInto(f("MHz"), "1");
    EXPECT_EQ(text("Hz"), "1000000.0");
    // Some 160,000 dB/km: shown whole or shorter, never cut at the left.
    EXPECT_FALSE(text("dBperKm").isEmpty());
    // The names are joined into one string so that a failure lists the fields that are cut short.
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    const QSize size = window.size();
    // The check is repeated at twice the size, as the fit could be lost on scaling; the events
    // must be processed before the new layout is measured.
    window.resize(size * 2);
    QApplication::processEvents();
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    window.resize(size);
    // A frequency of 1e300 Hz is told and gives no attenuation.
    typeInto(f("Hz"), "1e300");
    // The range message waits until the field is left, but the result is cleared at once.
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("dBperKm"), "");
    pressTab(f("Hz"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Hertz (Hz) must be between 0 and 1,000,000.");
    EXPECT_EQ(text("dBperKm"), "");
    EXPECT_EQ(text("dBperMi"), "");
    // The other unit is emptied too, so no frequency remains that disagrees with the rejected one.
    EXPECT_EQ(text("MHz"), "");
}

} // namespace
