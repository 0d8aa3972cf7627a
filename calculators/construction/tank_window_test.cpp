#include "calculators/construction/construction_registration.h"
#include "calculators/construction/tank_window.h"

#include "core/calculator_frame_testing.h"
#include "platform/page_control.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::construction;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TTankDlg, registerConstructionWindows)

class TankWindow : public CalculatorWindowTest<TTankDlg> {
protected:
    void showPage(TankPage page) { pageControl(window, "TankTabPage")->setCurrentIndex(int(page)); }
    void solve() { window.findChild<QPushButton *>("TankSolveBtn")->click(); }
    // The horizontal imperial page: a tank 10 ft long and 4 ft across holding
    // 1 ft of liquid, solved.
    void solveHorizontalExample()
    {
        showPage(TankPage::HorizontalImperial);
        typeInto(f("HILFeetEdit"), "10");
        typeInto(f("HIDFeetEdit"), "4");
        typeInto(f("HIHFeetEdit"), "1");
        solve();
    }
};

TEST_F(TankWindow, VerticalTankSolvedAndCopied)
{
    ASSERT_EQ(QApplication::focusWidget(), f("VIDFeetEdit"));
    QTest::keyClicks(f("VIDFeetEdit"), "10");
    pressTab(f("VIDFeetEdit"));
    ASSERT_EQ(QApplication::focusWidget(), f("VIHFeetEdit")) << "both feet before the inches";
    QTest::keyClicks(f("VIHFeetEdit"), "5");
    QTest::keyClick(f("VIHFeetEdit"), Qt::Key_Return);   // Enter solves
    EXPECT_EQ(text("VICubicFeetEdit"), "392.699");
    EXPECT_EQ(text("VICubicYardsEdit"), "14.54441");
    EXPECT_EQ(text("VIUSGallonsEdit"), "2937.59");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " VERTICAL CYLINDRICAL TANK VOLUME (Imperial)\n"
                              " Tank Diameter (d) : 10 feet 0.00 inches\n"
                              " Liquid Height (h) : 5 feet 0.00 inches\n"
                              " -- VOLUME --\n"
                              " Cubic Feet : 392.699\n"
                              " Cubic Yards : 14.54441\n"
                              " U.S. Gallons : 2937.59\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);

    // A diameter changed or out of range: the volumes found from the old one
    // go at once.
    for (const char *diameter : {"0", "-5", "12"}) {
        typeInto(f("VIDFeetEdit"), "10");
        solve();
        ASSERT_EQ(text("VICubicFeetEdit"), "392.699");
        typeInto(f("VIDFeetEdit"), diameter);
        for (const char *name : {"VICubicFeetEdit", "VICubicYardsEdit", "VIUSGallonsEdit"})
            EXPECT_EQ(text(name), "") << name << " beside a diameter of '" << diameter << "'";
    }
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";

    // The diameter back from a volume typed: 9.99999896 ft (bc -l:
    // sqrt(4 x 392.699 / (pi x 5))) shows as 10 ft 0 in.
    typeInto(f("VIDFeetEdit"), "0");
    typeInto(f("VICubicFeetEdit"), "392.699");
    solve();
    EXPECT_EQ(text("VIDFeetEdit"), "10.00");
    EXPECT_EQ(text("VIDInchesEdit"), "0.00");
}

// The user empties the diameter (a click, Ctrl+A, Backspace) to find it back:
// the volumes stay, as they still describe the tank, and Solve finds the
// diameter from them. bc -l: 2 * sqrt(392.699 / (pi * 5)) = 9.99999896 ft,
// 10 ft 0.00 in.
TEST_F(TankWindow, AnEmptiedDiameterIsFoundBackFromTheVolume)
{
    auto *solveButton = window.findChild<QPushButton *>("TankSolveBtn");
    clickAndType(f("VIDFeetEdit"), "10");
    clickAndType(f("VIHFeetEdit"), "5");
    QTest::mouseClick(solveButton, Qt::LeftButton);
    ASSERT_EQ(text("VICubicFeetEdit"), "392.699");

    emptyByKeys(f("VIDFeetEdit"));
    ASSERT_EQ(text("VIDFeetEdit"), "");
    EXPECT_EQ(text("VIDInchesEdit"), "0.00");
    EXPECT_EQ(text("VICubicFeetEdit"), "392.699") << "the volume stays beside the emptied diameter";
    EXPECT_EQ(text("VICubicYardsEdit"), "14.54441");
    EXPECT_EQ(text("VIUSGallonsEdit"), "2937.59");
    QTest::mouseClick(solveButton, Qt::LeftButton);
    EXPECT_EQ(text("VIDFeetEdit"), "10.00");
    EXPECT_EQ(text("VIDInchesEdit"), "0.00");
    EXPECT_EQ(text("VIHFeetEdit"), "5");
    EXPECT_EQ(text("VICubicFeetEdit"), "392.699");
    EXPECT_TRUE(env.messages.requests.empty());
    saveScreenshot(&window, QStringLiteral("TankDlg_diameter_found_back"));

    // The diameter found goes when the height it was found from changes.
    typeInto(f("VIHFeetEdit"), "6");
    EXPECT_EQ(text("VIDFeetEdit"), "");
    EXPECT_EQ(text("VIDInchesEdit"), "");
    EXPECT_EQ(text("VICubicFeetEdit"), "392.699") << "the volume the diameter was found from stays";

    // The diameter alone: Solve says what it needs, in the page's hint.
    window.button(FrameButton::Clear)->click();
    clickAndType(f("VIDFeetEdit"), "10");
    QTest::mouseClick(solveButton, Qt::LeftButton);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Enter two known values, then 'Solve' for third.");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Information);
    EXPECT_EQ(text("VIDFeetEdit"), "10");
    EXPECT_EQ(text("VICubicFeetEdit"), "0.000");
}

TEST_F(TankWindow, HorizontalTankAndItsSearches)
{
    solveHorizontalExample();
    EXPECT_EQ(text("HIUSGallonsEdit"), "183.78");

    typeInto(f("HIHFeetEdit"), "0");
    EXPECT_EQ(text("HIUSGallonsEdit"), "") << "found from the height changed";
    typeInto(f("HIUSGallonsEdit"), "183.78");
    solve();
    EXPECT_EQ(text("HIHFeetEdit"), "1.00");
    EXPECT_EQ(text("HIHInchesEdit"), "0.00");
    EXPECT_TRUE(env.messages.requests.empty());

    // More than the full tank holds.
    typeInto(f("HIHFeetEdit"), "0");
    EXPECT_EQ(text("HIHFeetEdit"), "0") << "what was typed stays";
    EXPECT_EQ(text("HIHInchesEdit"), "") << "found with the height before";
    typeInto(f("HIUSGallonsEdit"), "1000");
    EXPECT_EQ(text("HIHFeetEdit"), "0") << "what was typed stays";
    EXPECT_EQ(text("HICubicFeetEdit"), "133.681");
    solve();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Data incorrect. Calculates to liquid height greater than tank diameter!");
    EXPECT_EQ(env.messages.requests[0].buttons, QMessageBox::Abort);
    EXPECT_EQ(text("HIHFeetEdit"), "0") << "nothing written";
}

TEST_F(TankWindow, ALiquidAboveTheDiameterIsToldWhenLeftAndSolvesNothing)
{
    solveHorizontalExample();
    // bc -l: 10 (4 acos(1/2) - sqrt(3)) = 24.567394 ft3 = 183.776869 gal = 0.909904 yd3.
    EXPECT_EQ(text("HIUSGallonsEdit"), "183.78");
    EXPECT_EQ(text("HICubicFeetEdit"), "24.567");
    EXPECT_EQ(text("HICubicYardsEdit"), "0.90990");

    // 5 ft of liquid in a tank 4 ft across: the volume of 1 ft goes at the
    // key; the message comes when the field is left, once.
    typeInto(f("HIHFeetEdit"), "5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("HIUSGallonsEdit"), "");
    EXPECT_EQ(text("HICubicFeetEdit"), "");
    pressTab(f("HIHFeetEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, TankHeightAboveDiameter);
    solve();
    EXPECT_EQ(text("HIUSGallonsEdit"), "") << "no volume";
    EXPECT_EQ(text("HIHFeetEdit"), "5") << "what was typed stays";
    saveScreenshot(&window, QStringLiteral("TankDlg_liquid_above_diameter"));
    EXPECT_EQ(env.messages.requests.size(), 1u);

    // The same by an inch: 4 ft 1 in of liquid.
    typeInto(f("HIHFeetEdit"), "4");
    typeInto(f("HIHInchesEdit"), "1");
    pressTab(f("HIHInchesEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, TankHeightAboveDiameter);
    solve();
    EXPECT_EQ(text("HIUSGallonsEdit"), "");

    // Mended: full to the brim (bc -l: 10 x pi x 2^2 = 125.663706 ft3 = 940.0298 gal).
    typeInto(f("HIHInchesEdit"), "0");
    solve();
    EXPECT_EQ(text("HIUSGallonsEdit"), "940.03");
    EXPECT_EQ(env.messages.requests.size(), 2u);
}

TEST_F(TankWindow, RectangularMetricLengthKeyGivesTheSolveFigures)
{
    showPage(TankPage::RectangularMetric);
    typeInto(f("RMWMetersEdit"), "3");
    typeInto(f("RMHMetersEdit"), "4");
    typeInto(f("RMLMetersEdit"), "2");
    EXPECT_EQ(text("RMUKGallonsEdit"), "5279.262");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("RMUKGallonsEdit"), "0.000");
    EXPECT_EQ(pageControl(window, "TankTabPage")->currentPage()->objectName(), "RectangularMetricSheet");
}

TEST_F(TankWindow, ADimensionOutOfRangeIsToldAndSolvesNothing)
{
    QTest::keyClicks(f("VIDFeetEdit"), "10");
    typeInto(f("VIHFeetEdit"), "-5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("VIHFeetEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Liquid height (feet) must be between 0 and 10,000.");
    solve();
    EXPECT_EQ(text("VICubicFeetEdit"), "0.000");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    // 13 inches are more than a foot: told when the field is left.
    typeInto(f("VIHFeetEdit"), "5");
    typeInto(f("VIHInchesEdit"), "13");
    pressTab(f("VIHInchesEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Liquid height (inches) must be between 0 and 12.");
    solve();
    EXPECT_EQ(text("VICubicFeetEdit"), "0.000");
    // A volume of 1e300 gallons converts to nothing.
    typeInto(f("VIUSGallonsEdit"), "1e300");
    EXPECT_EQ(text("VICubicFeetEdit"), "");
    EXPECT_EQ(text("VICubicYardsEdit"), "");
}

TEST_F(TankWindow, PicturesOfEveryPage)
{
    for (int i = 0; i < 6; ++i) {
        showPage(TankPage(i));
        saveScreenshot(&window, QStringLiteral("TankDlg_page%1").arg(i + 1));
    }
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

} // namespace
