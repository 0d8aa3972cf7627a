#include "calculators/science/parts_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TPartsDlg, registerScienceWindows)

using PartsWindow = CalculatorWindowTest<TPartsDlg>;

TEST_F(PartsWindow, RatioTypedKeyByKeyAndCopied)
{
    ASSERT_EQ(QApplication::focusWidget(), f("Parts"));
    typeInto(f("Per"), "1000");
    typeInto(f("Parts"), "5");
    EXPECT_EQ(text("PerCent"), "0.500000000");
    EXPECT_EQ(text("PPM"), "5000.000000000");
    EXPECT_EQ(text("PPB"), "5000000.0000000");
    EXPECT_EQ(text("PPHTr"), "500000000000.00");
    typeInto(f("PPM"), "1");
    EXPECT_EQ(text("PerCent"), "0.000100000");
    EXPECT_EQ(text("Parts"), "0.00100") << "per 1000";

    window.button(FrameButton::Copy)->click();
    const std::string lines = "0.000100000 %\n"
                              "0.00100 parts per 1000\n"
                              "0.000100000 parts per hundred\n"
                              "0.001000000 parts per thousand\n"
                              "0.010000000 parts per ten thousand\n"
                              "0.100000000 parts per hundred thousand\n"
                              "1 parts per million\n"
                              "10.000000000 parts per ten million\n"
                              "100.00000000 parts per hundred million\n"
                              "1000.0000000 parts per billion\n"
                              "10000.000000 parts per ten billion\n"
                              "100000.00000 parts per hundred billion\n"
                              "1000000.0000 parts per trillion\n"
                              "10000000.000 parts per ten trillion\n"
                              "100000000.00 parts per hundred trillion\n";
    EXPECT_EQ(env.clipboardText(), " CONCENTRATION BY PARTS\n" + lines);
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \nCONCENTRATION BY PARTS\n \n" + lines);
}

TEST_F(PartsWindow, MoreThanTheWholeIsToldAndGivesNothing)
{
    typeInto(f("PerCent"), "12");
    EXPECT_EQ(text("PPT"), "120.000000000");
    // 150 %: no unit shows a figure, and it is told once when the field is left.
    typeInto(f("PerCent"), "150");
    EXPECT_EQ(text("PPT"), "");
    EXPECT_EQ(text("PPHTr"), "");
    pressTab(f("PerCent"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The percentage must be between 0 and 100.");
    // A negative count: no figure, and told when the field is left.
    typeInto(f("PPB"), "-3");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box while the number is typed";
    EXPECT_EQ(text("PPM"), "");
    QTest::keyClick(f("PPB"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Parts per billion must be between 0 and 1,000,000,000.");
    EXPECT_EQ(text("PPM"), "");
}

} // namespace
