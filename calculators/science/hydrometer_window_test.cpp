#include "calculators/science/hydrometer_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(THydroDlg, registerScienceWindows)

using HydroWindow = CalculatorWindowTest<THydroDlg>;

TEST_F(HydroWindow, ClampingWarningAndTheActivePageReport)
{
    EXPECT_EQ(text("SpGAPIEdit"), "1.076");
    typeInto(f("APIEdit"), "150");
    EXPECT_EQ(text("APIEdit"), "100.0");
    EXPECT_EQ(text("SpGAPIEdit"), "0.611");

    typeInto(f("AmEdit"), "45");
    EXPECT_EQ(text("SpGAmEdit"), "0.865");
    EXPECT_TRUE(window.findChild<QLabel *>("AmmoniameterWarn")->isVisible());
    typeInto(f("SpGAmEdit"), "0.880");
    EXPECT_EQ(text("AmEdit"), "40.0");
    EXPECT_FALSE(window.findChild<QLabel *>("AmmoniameterWarn")->isVisible());

    window.button(FrameButton::Copy)->click();
    const std::string lines = " Ammoniameter\n Degrees Ammoniameter, \u00b0Am : 40.0\n Converts To \n"
                              " Relative Density, 15.5/15.5 \u00b0C : 0.880\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines);
}

} // namespace

TEST_F(HydroWindow, ADensityBelowOneCanBeTypedOnAClampingPage)
{
    // API densities run from 0.611 to 1.076: the "0" of 0.85 is below the range
    // but is only the start of the number. bc -l: 141.5 / 0.85 - 131.5 = 34.97.
    typeInto(f("SpGAPIEdit"), "0.85");
    EXPECT_EQ(text("SpGAPIEdit"), "0.85");
    EXPECT_EQ(text("APIEdit"), "35.0");
    pressTab(f("SpGAPIEdit"));
    EXPECT_EQ(text("SpGAPIEdit"), "0.85") << "in range: left as typed";
    EXPECT_EQ(text("APIEdit"), "35.0");

    // A density that stays below the range is put back to the limit when the
    // field is left; the scale follows the limit at once.
    typeInto(f("SpGAPIEdit"), "0.5");
    EXPECT_EQ(text("APIEdit"), "100.1");
    pressTab(f("SpGAPIEdit"));
    EXPECT_EQ(text("SpGAPIEdit"), "0.611");
    EXPECT_EQ(text("APIEdit"), "100.1");

    // The same on the Bureau of Standards page (0.609 to 1.077): 140 / 0.7 - 130 = 70.
    typeInto(f("SpGBeBSEdit"), "0.700");
    EXPECT_EQ(text("SpGBeBSEdit"), "0.700");
    EXPECT_EQ(text("BeBSEdit"), "70.0");
}
