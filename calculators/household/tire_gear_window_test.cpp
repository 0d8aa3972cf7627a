#include "calculators/household/tire_gear_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TTireDlg, registerHouseholdWindows)

using TireWindow = CalculatorWindowTest<TTireDlg>;

TEST_F(TireWindow, GearRatioThenMetricTire)
{
    ASSERT_EQ(QApplication::focusWidget(), f("GRMPH"));
    typeInto(f("GRRPM"), "2000");
    typeInto(f("GRTDIn"), "26");
    EXPECT_EQ(text("GRTDCm"), "66.0");
    typeInto(f("GRTR"), "3.73");
    EXPECT_EQ(text("GRMPH"), "41");
    EXPECT_EQ(text("GRKPH"), "66");

    pageControl(window, "TirePageControl")->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), f("MTSW"));
    QTest::keyClicks(f("MTSW"), "205");
    typeInto(f("MTAR"), "75");
    typeInto(f("MTRD"), "15");
    EXPECT_EQ(text("MTTD"), "27.1");
    EXPECT_EQ(text("MTTDcm"), "68.8");
    saveScreenshot(&window, "TireDlg_metric");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " METRIC TIRE CONVERSION\n"
                              " Section width in centimeters: 205\n"
                              " Aspect ratio: 75\n"
                              " Rim diameter in inches: 15\n"
                              " Tire diameter in inches: 27.1\n"
                              " Tire diameter in centimeters: 68.8\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
}

// Tabbing through a field is no entry: the Tab released in a computed field
// must not mark it as typed, or the page would take another case and rewrite
// what the user typed (here the ratio 3.73 would become 26 x 2000 / (41 x 336)
// = 3.77 from the rounded speed).
TEST_F(TireWindow, TabThroughAComputedFieldChangesNothing)
{
    typeInto(f("GRRPM"), "2000");
    typeInto(f("GRTDIn"), "26");
    typeInto(f("GRTR"), "3.73");
    ASSERT_EQ(text("GRMPH"), "41");
    f("GRMPH")->setFocus(Qt::TabFocusReason);
    pressTab(f("GRMPH"));
    ASSERT_EQ(QApplication::focusWidget(), f("GRKPH"));
    pressTab(f("GRKPH"));
    EXPECT_EQ(text("GRTR"), "3.73");
    EXPECT_EQ(text("GRRPM"), "2000");
    EXPECT_EQ(text("GRMPH"), "41");
    EXPECT_EQ(text("GRKPH"), "66");

    // Typing into the computed field still counts, as before: 26 x 2000 /
    // (42 x 336) = 3.685.
    typeInto(f("GRMPH"), "42");
    EXPECT_EQ(text("GRTR"), "3.68");
}

TEST_F(TireWindow, AnAspectRatioAbove100PercentGetsAMessageAndNoDiameter)
{
    pageControl(window, "TirePageControl")->setCurrentIndex(2);
    typeInto(f("MTSW"), "205");
    typeInto(f("MTRD"), "15");
    typeInto(f("MTAR"), "75");
    ASSERT_EQ(text("MTTD"), "27.1");
    typeInto(f("MTAR"), "750");
    EXPECT_EQ(text("MTTD"), "");
    EXPECT_EQ(text("MTTDcm"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("MTAR"));
    QApplication::processEvents();   // the range is told once the focus has moved
    EXPECT_EQ(text("MTTD"), "");
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "The aspect ratio must be between 0 and 100.");
}

} // namespace
