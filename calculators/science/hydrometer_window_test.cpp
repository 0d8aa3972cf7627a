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
