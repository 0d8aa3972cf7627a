#include "calculators/construction/concrete_window.h"
#include "calculators/construction/construction_registration.h"

#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"
#include "core/window_rows_testing.h"
#include "platform/page_control.h"

#include <QPushButton>

#include <gtest/gtest.h>

VELMAR_TEST_WINDOW_ROWS(velmar::constructionWindows)

using namespace velmar;
using namespace velmar::construction;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TConcrete, registerConstructionWindows)

class ConcreteWindow : public CalculatorWindowTest<TConcrete> {
protected:
    void showMetric() { pageControl(window, "ConcreteTabPage")->setCurrentIndex(1); }
};

TEST_F(ConcreteWindow, OpensOnTheImperialPageReadyForTheWidth)
{
    EXPECT_EQ(pageControl(window, "ConcreteTabPage")->currentPage()->objectName(), "ImperialTabSheet");
    EXPECT_EQ(QApplication::focusWidget(), f("WFeetEdit"));
    EXPECT_EQ(text("CubicYardsEdit"), "") << "no volume before any input";
    // Tab goes along the rows: feet, then the inches beside them.
    pressTab(f("WFeetEdit"));
    EXPECT_EQ(QApplication::focusWidget(), f("WInchesEdit"));
    pressTab(f("WInchesEdit"));
    EXPECT_EQ(QApplication::focusWidget(), f("LFeetEdit"));
}

TEST_F(ConcreteWindow, CubicYardsFollowTheTypingRowByRow)
{
    QTest::keyClicks(f("WFeetEdit"), "10");
    pressTab(f("WFeetEdit"));
    QTest::keyClicks(f("WInchesEdit"), "6");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00") << "length and depth are still zero";
    clickAndType(f("LFeetEdit"), "20");
    clickAndType(f("DInchesEdit"), "4");
    EXPECT_EQ(text("CubicYardsEdit"), "2.59");   // 10.5 x 20 x 1/3 / 27 = 2.5926

    // Half a foot of depth is half a foot while typed, never 5 ft.
    typeInto(f("WFeetEdit"), "27");
    typeInto(f("WInchesEdit"), "0");
    typeInto(f("DInchesEdit"), "0");
    typeInto(f("DFeetEdit"), "0.5");
    EXPECT_EQ(text("DFeetEdit"), "0.5");
    EXPECT_EQ(text("CubicYardsEdit"), "10.00");   // 27 x 20 x 0.5 / 27
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(ConcreteWindow, ANegativeOrTooLargeDimensionIsToldAndGivesNoVolume)
{
    clickAndType(f("LFeetEdit"), "9");
    clickAndType(f("DFeetEdit"), "1");
    clickAndType(f("WFeetEdit"), "12");
    EXPECT_EQ(text("CubicYardsEdit"), "4.00");   // 12 x 9 x 1 / 27

    // Ctrl+A and -2: no volume, no box while typing; what was typed stays to be mended.
    QTest::keyClick(f("WFeetEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f("WFeetEdit"), "-2");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("WFeetEdit"), "-2");
    EXPECT_EQ(text("CubicYardsEdit"), "");
    // Backspaces back to a valid width: the volume returns, and nothing is told.
    QTest::keyClick(f("WFeetEdit"), Qt::Key_Backspace);
    QTest::keyClick(f("WFeetEdit"), Qt::Key_Backspace);
    QTest::keyClicks(f("WFeetEdit"), "3");
    EXPECT_EQ(text("CubicYardsEdit"), "1.00");
    EXPECT_TRUE(env.messages.requests.empty());
    // Left holding -2: told then.
    typeInto(f("WFeetEdit"), "-2");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(f("WFeetEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Width (feet) must be between 0 and 10,000.");
    EXPECT_EQ(text("CubicYardsEdit"), "");
    typeInto(f("WFeetEdit"), "3");
    EXPECT_EQ(text("CubicYardsEdit"), "1.00");

    // 18 inches give no volume at once, and are told when Enter is pressed.
    typeInto(f("WInchesEdit"), "18");
    EXPECT_EQ(text("CubicYardsEdit"), "");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    QTest::keyClick(f("WInchesEdit"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Width (inches) must be between 0 and 12.");
    // A lone minus is no number yet: left so, it is not told as out of range.
    typeInto(f("WInchesEdit"), "-");
    pressTab(f("WInchesEdit"));
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u) << "a lone minus is no number yet";
    typeInto(f("WInchesEdit"), "0.5");
    EXPECT_EQ(text("CubicYardsEdit"), "1.01");   // 3.0417 x 9 x 1 / 27

    // A negative metric volume is none either.
    showMetric();
    typeInto(f("WMetersEdit"), "2");
    typeInto(f("LMetersEdit"), "3");
    typeInto(f("DMetersEdit"), "-1");
    EXPECT_EQ(text("CubicMeters"), "");
    QTest::keyClick(f("DMetersEdit"), Qt::Key_Return);
    EXPECT_EQ(env.messages.requests.back().text, "Depth (meters) must be between 0 and 10,000.");
}

TEST_F(ConcreteWindow, AThousandsCommaIsReadAsGroupingNeverAsADecimalPoint)
{
    clickAndType(f("LFeetEdit"), "9");
    clickAndType(f("DFeetEdit"), "1");
    clickAndType(f("WFeetEdit"), "1,200");
    EXPECT_EQ(text("CubicYardsEdit"), "400.00");   // 1200 x 9 x 1 / 27
    EXPECT_TRUE(env.messages.requests.empty());

    // "1,20" is neither 1.20 nor 120: no volume, and told when the field is left.
    typeInto(f("WFeetEdit"), "1,20");
    EXPECT_EQ(text("CubicYardsEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(f("WFeetEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              notANumberMessage(window.fieldName(QStringLiteral("WFeetEdit")), QStringLiteral("1,20")));
    EXPECT_EQ(text("CubicYardsEdit"), "");
}

TEST_F(ConcreteWindow, CubicMetersAndClear)
{
    showMetric();
    typeInto(f("WMetersEdit"), "2");
    typeInto(f("LMetersEdit"), "3");
    EXPECT_EQ(text("CubicMeters"), "0.00");
    typeInto(f("DMetersEdit"), "0.15");
    QTest::keyClick(f("DMetersEdit"), Qt::Key_Return);
    EXPECT_EQ(text("CubicMeters"), "0.90");

    // Clear: every dimension back to 0, the volumes empty, the page in front stays.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(pageControl(window, "ConcreteTabPage")->currentIndex(), 1);
    EXPECT_EQ(text("WMetersEdit"), "0.000");
    EXPECT_EQ(text("CubicMeters"), "");
    typeInto(f("DMetersEdit"), "3");
    EXPECT_EQ(text("CubicMeters"), "0.00");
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
