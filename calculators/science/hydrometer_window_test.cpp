#include "calculators/science/hydrometer_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"
#include "core/window_colors.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(THydroDlg, registerScienceWindows)

using HydroWindow = CalculatorWindowTest<THydroDlg>;

TEST_F(HydroWindow, WarningLimitsAndTheActivePageReport)
{
    ASSERT_EQ(QApplication::focusWidget(), f("AmEdit"));
    EXPECT_EQ(text("SpGAPIEdit"), "1.076");
    // The field takes the range its note states, 0° to 40°: 45 is told, with
    // no density.
    typeInto(f("AmEdit"), "45");
    EXPECT_EQ(text("SpGAmEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("AmEdit"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Degrees Ammoniameter, \u00b0Am must be between 0 and 40.");
    env.messages.requests.clear();
    typeInto(f("AmEdit"), "40");
    EXPECT_EQ(text("SpGAmEdit"), "0.880");
    typeInto(f("SpGAmEdit"), "0.880");
    EXPECT_EQ(text("AmEdit"), "40.0") << (env.messages.requests.empty() ? std::string() : env.messages.requests.back().text.toStdString());
    EXPECT_FALSE(window.findChild<QLabel *>("AmmoniameterWarn")->isVisible());

    window.button(FrameButton::Copy)->click();
    const std::string lines = " Ammoniameter\n Degrees Ammoniameter, \u00b0Am : 40.0\n Converts To \n"
                              " Relative Density, 15.5/15.5 \u00b0C : 0.880\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines);

    // 150 on the API scale (0 to 100): no density, and told when the field is left.
    typeInto(f("APIEdit"), "150");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("SpGAPIEdit"), "");
    pressTab(f("APIEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "API Gravity, \u00b0API must be between 0 and 100.");
    EXPECT_EQ(text("APIEdit"), "150");
    EXPECT_EQ(text("SpGAPIEdit"), "");
}

TEST_F(HydroWindow, ADensityBelowOneCanBeTypedOnALimitedPage)
{
    // API densities run from 0.611 to 1.076: the "0" of 0.85 is below the range
    // but only the start of the number. bc -l: 141.5 / 0.85 - 131.5 = 34.97.
    typeInto(f("SpGAPIEdit"), "0.85");
    EXPECT_EQ(text("APIEdit"), "35.0");
    pressTab(f("SpGAPIEdit"));
    QApplication::processEvents();
    EXPECT_EQ(text("SpGAPIEdit"), "0.85");
    EXPECT_TRUE(env.messages.requests.empty());

    // A density that stays below the range is told when the field is left.
    typeInto(f("SpGAPIEdit"), "0.5");
    EXPECT_EQ(text("APIEdit"), "");
    pressTab(f("SpGAPIEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Relative Density, 15.5/15.5 \u00b0C must be between 0.611 and 1.076.");
    EXPECT_EQ(text("SpGAPIEdit"), "0.5") << "what was typed stays to be mended";
}

TEST_F(HydroWindow, AReadingOutsideTheScaleIsWarnedOfInBoldRedOnlyWhileItLasts)
{
    // The Quevenne lactometer reads 15 to 40 degrees.
    auto *warning = window.findChild<QLabel *>("QuevWarn");
    typeInto(f("QuevLacEdit"), "10");
    EXPECT_EQ(text("SpGQuevLacEdit"), "1.010");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), "   Lactometer value outside allowed range of 15\u00b0 to 40\u00b0   ");
    EXPECT_EQ(textColorOf(warning), 0x0000FF) << "red, as asked (a readable shade of it on the grey)";
    EXPECT_TRUE(warning->font().bold());
    typeInto(f("QuevLacEdit"), "32");
    EXPECT_EQ(text("SpGQuevLacEdit"), "1.032");
    EXPECT_FALSE(warning->isVisible());
}

} // namespace
