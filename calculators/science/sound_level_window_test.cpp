#include "calculators/science/sound_level_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TSoundDlg, registerScienceWindows)

using SoundWindow = CalculatorWindowTest<TSoundDlg>;

TEST_F(SoundWindow, TwoValuesGiveTheThird)
{
    ASSERT_EQ(QApplication::focusWidget(), f("WattsEdit"));
    typeInto(f("WattsEdit"), "1");
    typeInto(f("DecibelsEdit"), "100");
    EXPECT_EQ(text("MeterEdit"), "2.820948");
    EXPECT_EQ(text("FeetEdit"), "9.255078");
    EXPECT_EQ(text("WattsperMeterEdit"), "0.010000");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("MeterEdit"), "0.000000");
    EXPECT_EQ(text("WattsperMeterEdit"), "");
    typeInto(f("WattsEdit"), "1");
    typeInto(f("MeterEdit"), "1");
    EXPECT_EQ(text("DecibelsEdit"), "109.007901");
    EXPECT_EQ(text("belsEdit"), "10.9007901");
    EXPECT_EQ(text("WattsperMeterEdit"), "0.079577");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " SOUND INTENSITY CALCULATION\n ------ Power of Sound ------\n Watts, W: 1\n"
                              " Kilowatts, kW: 0.001\n ------ Distance from Sound Source ------\n Meters: 1\n"
                              " Kilometers: 0.001\n Feet: 3.28084\n Yards: 1.093613\n"
                              " ------ Relative Sound Intensity ------\n Decibels, dB: 109.007901\n"
                              " bels: 10.9007901\n ------ Sound Intensity ------\n"
                              " Watts per square meter, W/m\u00b2 : 0.079577\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), "   \n" + stars() + "\n \n" + lines);
}

TEST_F(SoundWindow, AZeroKeepsWhatWasTypedAndANegativeDistanceIsTold)
{
    typeInto(f("WattsEdit"), "1");
    typeInto(f("MeterEdit"), "1");
    // Select all and 0: the distance 0 has no level; the watts stay.
    f("MeterEdit")->selectAll();
    QTest::keyClicks(f("MeterEdit"), "0");
    EXPECT_EQ(text("WattsEdit"), "1");
    EXPECT_EQ(text("DecibelsEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty());
    typeInto(f("YardsEdit"), "-2");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("MeterEdit"), "");
    pressTab(f("YardsEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Distance (yards) must be between 0 and 109,361.3298.");
    EXPECT_EQ(text("MeterEdit"), "");
    EXPECT_EQ(text("DecibelsEdit"), "");
    EXPECT_EQ(text("WattsEdit"), "1");
}

} // namespace
