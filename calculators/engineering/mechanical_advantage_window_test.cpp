#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/mechanical_advantage_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TWorkDlg, registerEngineeringWindows)

namespace {

using WorkWindow = CalculatorWindowTest<TWorkDlg>;

TEST_F(WorkWindow, GearsAndScrewThroughTheKeys)
{
    ASSERT_EQ(QApplication::focusWidget(), f("DPTA")) << "the first field of the first page";
    pageControl(window, "TAControl")->setCurrentIndex(1);
    clickAndType(f("GBigN"), "40");
    pressTab(f("GBigN"));
    QTest::keyClicks(QApplication::focusWidget(), "10");
    EXPECT_EQ(text("GLittleN"), "10");
    EXPECT_EQ(text("GTA"), "4.0000");
    // All three typed: the advantage typed last moves the second value.
    typeInto(f("GTA"), "5");
    EXPECT_EQ(text("GLittleN"), "8.0000");
    EXPECT_EQ(text("GBigN"), "40");
    pageControl(window, "TAControl")->setCurrentIndex(5);
    clickAndType(f("SL"), "10");
    clickAndType(f("SH"), "0.5");
    EXPECT_EQ(text("STA"), "125.6637");
    EXPECT_EQ(text("GTA"), "5") << "the gears page keeps its values";
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " THEORETICAL ADVANTAGE\n --- Screw --- \n Theoretical Advantage: 125.6637\n"
                                   " Length of jack lever, l: 10\n Height of screw tooth, h: 0.5\n");
}

TEST_F(WorkWindow, EqualPulleyRadiiAndANegativeRadius)
{
    clickAndType(f("DPBigR"), "5");
    clickAndType(f("DPLittleR"), "5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the radius is typed";
    EXPECT_EQ(text("DPTA"), "") << "nothing computed";
    pressTab(f("DPLittleR"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Radius of large pulley cannot be the same as small pulley.");
    EXPECT_EQ(text("DPTA"), "");
    typeInto(f("DPLittleR"), "-4");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box while the radius is typed";
    QTest::keyClick(f("DPLittleR"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Radius of small pulley, r must be between 0 and 1,000,000.");
    EXPECT_EQ(text("DPTA"), "");
    typeInto(f("DPLittleR"), "4");
    EXPECT_EQ(text("DPTA"), "10.0000");
    EXPECT_EQ(env.messages.requests.size(), 2u);
}

TEST_F(WorkWindow, ASmallRadiusTypedPastTheLargeOneIsToldWhenLeft)
{
    clickAndType(f("DPBigR"), "2");
    clickAndType(f("DPLittleR"), "1");
    ASSERT_EQ(text("DPTA"), "4.0000");   // 2 x 2 / (2 - 1)
    typeInto(f("DPLittleR"), "2.5");
    EXPECT_EQ(text("DPLittleR"), "2.5") << "every key reached the field";
    EXPECT_TRUE(env.messages.requests.empty()) << "no box before the field is left (2 equals R on the way)";
    EXPECT_EQ(text("DPTA"), "") << "no -8.0000 : 1";
    pressTab(f("DPLittleR"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "Radius of small pulley, r cannot be larger than radius of large pulley, R.");
    EXPECT_EQ(text("DPLittleR"), "2.5") << "what was typed stays to be mended";
    EXPECT_EQ(text("DPTA"), "");
    // Raising R mends both: 2 x 10 / (10 - 2.5) = 2.6667.
    typeInto(f("DPBigR"), "10");
    EXPECT_EQ(text("DPTA"), "2.6667");
    pressTab(f("DPBigR"));
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 1u);
}

TEST_F(WorkWindow, KeypadDecimalPointRecomputesMainPeriodDoesNot)
{
    clickAndType(f("LL1"), "10");
    clickAndType(f("LL2"), "2");
    EXPECT_EQ(text("LTA"), "5.0000");
    typeInto(f("LL2"), "4");
    EXPECT_EQ(text("LTA"), "2.5000");
    QTest::keyClick(f("LL2"), Qt::Key_Period);
    QTest::keyClick(f("LL2"), Qt::Key_5);
    EXPECT_EQ(text("LTA"), "2.2222") << "10 / 4.5";
    QTest::keyClick(f("LL2"), Qt::Key_Backspace);
    QTest::keyClick(f("LL2"), Qt::Key_Backspace);
    EXPECT_EQ(text("LL2"), "4");
    EXPECT_EQ(text("LTA"), "2.5000");
}

} // namespace
