#include "calculators/construction/concrete_window.h"
#include "calculators/construction/construction_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/page_control.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TConcrete, registerConstructionWindows)

class ConcreteWindow : public CalculatorWindowTest<TConcrete> {
protected:
    void showMetric() { window.pageControl("ConcreteTabPage")->setCurrentIndex(1); }
};

TEST_F(ConcreteWindow, OpensOnTheImperialPageWithCancelFocused)
{
    EXPECT_EQ(window.pageControl("ConcreteTabPage")->currentPage()->objectName(), "ImperialTabSheet");
    EXPECT_EQ(QApplication::focusWidget(), window.button(FrameButton::Cancel));
}

TEST_F(ConcreteWindow, CubicYardsFollowTheTypingRowByRow)
{
    clickAndType(f("WFeetEdit"), "10");
    clickAndType(f("WInchesEdit"), "6");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00") << "length and depth are still zero";
    clickAndType(f("LFeetEdit"), "20");
    clickAndType(f("DInchesEdit"), "4");
    EXPECT_EQ(text("CubicYardsEdit"), "2.59");   // 10.5 x 20 x 1/3 / 27 = 2.5926

    // Inches beyond 12 are accepted: 1 ft 18 in is 2.5 ft.
    typeInto(f("WFeetEdit"), "1");
    typeInto(f("WInchesEdit"), "18");
    EXPECT_EQ(text("CubicYardsEdit"), "0.62");   // 2.5 x 20 x 1/3 / 27 = 0.6173
}

TEST_F(ConcreteWindow, TypedAsAUserTypes)
{
    // A click into the width's 0 and 12 gives 12.
    clickAndType(f("WFeetEdit"), "12");
    EXPECT_EQ(text("WFeetEdit"), "12");
    clickAndType(f("LFeetEdit"), "9");
    clickAndType(f("DFeetEdit"), "1");
    EXPECT_EQ(text("CubicYardsEdit"), "4.00");   // 12 x 9 x 1 / 27

    // Ctrl+A and -5 gives -5.
    QTest::mouseClick(f("WFeetEdit"), Qt::LeftButton);
    QTest::keyClick(f("WFeetEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f("WFeetEdit"), "-5");
    EXPECT_EQ(text("WFeetEdit"), "-5");
    EXPECT_EQ(text("CubicYardsEdit"), "-1.67");   // -5 x 9 x 1 / 27

    // Half a foot of depth is half a foot while typed, never 5 ft; leaving the
    // whole-feet field rounds it to what the field can show, and the volume follows.
    typeInto(f("WFeetEdit"), "27");
    typeInto(f("DFeetEdit"), "0.5");
    EXPECT_EQ(text("DFeetEdit"), "0.5");
    EXPECT_EQ(text("CubicYardsEdit"), "4.50");    // 27 x 9 x 0.5 / 27
    pressTab(f("DFeetEdit"));
    EXPECT_EQ(text("DFeetEdit"), "1");
    EXPECT_EQ(text("CubicYardsEdit"), "9.00");
}

TEST_F(ConcreteWindow, CubicMetersAndClear)
{
    showMetric();
    clickAndType(f("WMetersEdit"), "2");
    clickAndType(f("LMetersEdit"), "3");
    EXPECT_EQ(text("CubicMeters"), "0.00");
    clickAndType(f("DMetersEdit"), "0.15");
    EXPECT_EQ(text("CubicMeters"), "0.90");

    // After Clear, editing only the depth row gives 0.00: the stored width and
    // length were cleared too. The active page stays.
    window.pageControl("ConcreteTabPage")->setCurrentIndex(0);
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("LFeetEdit"), "20");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(window.pageControl("ConcreteTabPage")->currentIndex(), 0);
    typeInto(f("DFeetEdit"), "3");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00");
}

TEST_F(ConcreteWindow, CopyOfTheImperialPage)
{
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("WInchesEdit"), "6.0");
    typeInto(f("LFeetEdit"), "20");
    typeInto(f("DInchesEdit"), "4.0");
    window.button(FrameButton::Copy)->click();
    const std::string data = " Width : 10 feet 6.0 inches\n"
                             " Length : 20 feet 0.0 inches\n"
                             " Depth : 0 feet 4.0 inches\n"
                             " Cubic Yards : 2.59\n";
    EXPECT_EQ(env.clipboardText(), " CONCRETE CALCULATOR (IMPERIAL)\n" + data);
    EXPECT_EQ(env.convertTxt(), " \n************************************************\n \n"
                                "Concrete Calculator Results (Imperial)\n \n" + data);
}

} // namespace
