#include "calculators/engineering/electricity_window.h"
#include "calculators/engineering/engineering_registration.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TElectricityDlg, registerEngineeringWindows)

namespace {

using ElectricityWindow = CalculatorWindowTest<TElectricityDlg>;

TEST_F(ElectricityWindow, HorsepowerPagesTabFromTheVoltsThroughEveryField)
{
    const struct {
        int page;
        std::vector<const char *> order;
    } pages[] = {
        {2, {"HPDCVoltsEnter", "HPDCEffEnter", "HPDCAmpsEnter", "HPDCHPEnter"}},
        {3, {"HPSPVoltsEnter", "HPSPAmpsEnter", "HPSPHPEnter", "HPSPEffEnter", "HPSPPFEnter"}},
        {4, {"HPTPVoltsEnter", "HPTPAmpsEnter", "HPTPHPEnter", "HPTPEffEnter", "HPTPPFEnter"}},
        {5, {"HPThPVoltsEnter", "HPThPAmpsEnter", "HPThPHPEnter", "HPThPEffEnter", "HPThPPFEnter"}},
    };
    for (const auto &p : pages) {
        pageControl(window, "ElecPageControl")->setCurrentIndex(p.page);
        ASSERT_EQ(QApplication::focusWidget(), f(p.order.front())) << p.page;
        for (std::size_t i = 1; i < p.order.size(); ++i) {
            pressTab(QApplication::focusWidget());
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), p.order[i]) << p.page;
        }
        // Then the page tabs (to change the page with the arrows), then the buttons.
        for (int i = 0; i < 4 && !qobject_cast<QPushButton *>(QApplication::focusWidget()); ++i) {
            pressTab(QApplication::focusWidget());
            ASSERT_TRUE(QApplication::focusWidget());
            if (!qobject_cast<QPushButton *>(QApplication::focusWidget())) {
                EXPECT_TRUE(pageControl(window, "ElecPageControl")->isAncestorOf(QApplication::focusWidget()))
                    << p.page << " " << QApplication::focusWidget()->objectName().toStdString();
            }
        }
        EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << p.page;
    }
}

TEST_F(ElectricityWindow, OhmsLawEnterSolvesAndCopies)
{
    pageControl(window, "ElecPageControl")->setCurrentIndex(1);
    ASSERT_EQ(QApplication::focusWidget(), f("VoltsEnter"));
    QTest::keyClicks(f("VoltsEnter"), "12");
    clickAndType(f("OhmsEnter"), "4");
    EXPECT_EQ(text("AmpsEnter"), "0.000000000") << "nothing is computed while typing";
    QTest::keyClick(f("OhmsEnter"), Qt::Key_Return);
    EXPECT_EQ(text("AmpsEnter"), "3.000000000");
    EXPECT_EQ(text("WattsEnter"), "36.000000000");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " OHM'S LAW\n Volts (Electromotive force): 12\n Amperes (current): 3\n"
                                   " Ohms (Resistance): 4\n Watts (Power): 36\n");
}

TEST_F(ElectricityWindow, APowerFactorAboveOneIsToldAndSolvesNothing)
{
    pageControl(window, "ElecPageControl")->setCurrentIndex(5);
    QTest::keyClicks(f("HPThPVoltsEnter"), "460");
    clickAndType(f("HPThPAmpsEnter"), "10");
    clickAndType(f("HPThPEffEnter"), "0.9");
    clickAndType(f("HPThPPFEnter"), "85");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("HPThPPFEnter"), "85");
    pressTab(f("HPThPPFEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Power Factor (PF) must be between 0 and 1.");
    controlAs<QPushButton>(window, "ElecSolve")->click();
    EXPECT_EQ(text("HPThPHPEnter"), "0.0000") << "the power factor typed is no value";
    typeInto(f("HPThPPFEnter"), "0.85");
    QTest::keyClick(f("HPThPPFEnter"), Qt::Key_Enter);
    EXPECT_EQ(text("HPThPHPEnter"), "8.1704");
    EXPECT_EQ(env.messages.requests.size(), 1u);
}

TEST_F(ElectricityWindow, ClearEmptiesOnlyThePageInFront)
{
    auto *pages = pageControl(window, "ElecPageControl");
    clickAndType(f("HoursUsedEnter"), "10");
    clickAndType(f("KWUsedEnter"), "1.5");
    clickAndType(f("CostPerKWHEnter"), "12");
    clickAndType(f("VoltsEnter"), "12");
    clickAndType(f("OhmsEnter"), "4");
    ASSERT_EQ(pages->currentIndex(), 1);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("VoltsEnter"), "0.000000000");
    EXPECT_EQ(text("OhmsEnter"), "0.000000000");
    EXPECT_EQ(text("HoursUsedEnter"), "10");
    EXPECT_EQ(text("KWUsedEnter"), "1.5");

    // The kept values still solve: 10 h x 1.5 kW at 12 cents = 180 cents.
    pages->setCurrentIndex(0);
    controlAs<QPushButton>(window, "ElecSolve")->click();
    EXPECT_EQ(text("CostforUsedEnter"), "1.80");

    // And the other way round: Clear on Energy Cost leaves Ohm's law alone.
    clickAndType(f("VoltsEnter"), "9");
    pages->setCurrentIndex(0);
    window.button(FrameButton::Clear)->click();
    for (const char *name : {"HoursUsedEnter", "KWUsedEnter", "CostPerKWHEnter", "CostforUsedEnter"})
        EXPECT_EQ(f(name)->text(), f(name)->zeroText()) << name;
    EXPECT_EQ(text("VoltsEnter"), "9");
}

TEST_F(ElectricityWindow, ACostGoesWhenWhatItWasSolvedFromChanges)
{
    pageControl(window, "ElecPageControl")->setCurrentIndex(0);
    auto *solve = controlAs<QPushButton>(window, "ElecSolve");
    // 10 h x 1.5 kW at 12 cents a kWh = 180 cents (bc -l: 10 * 1.5 * 12 / 100 = 1.80 dollars).
    const auto typeUse = [this] {
        typeInto(f("HoursUsedEnter"), "10");
        typeInto(f("KWUsedEnter"), "1.5");
        typeInto(f("CostPerKWHEnter"), "12");
    };
    typeUse();
    solve->click();
    ASSERT_EQ(text("CostforUsedEnter"), "1.80");
    // 0 or -5 in any input: the cost goes at once, before any Solve.
    for (const char *input : {"HoursUsedEnter", "KWUsedEnter", "CostPerKWHEnter"}) {
        for (const char *typed : {"0", "-5"}) {
            typeUse();
            solve->click();
            ASSERT_EQ(text("CostforUsedEnter"), "1.80") << input;
            typeInto(f(input), typed);
            EXPECT_EQ(text("CostforUsedEnter"), "") << input << " holding \"" << typed << "\"";
        }
    }
    // An input emptied (click, Ctrl+A, Backspace) is the one to find: the cost
    // stays, and Solve finds the input back from it (bc -l: 180 / (1.5 * 12) = 10).
    typeUse();
    solve->click();
    emptyByKeys(f("HoursUsedEnter"));
    ASSERT_EQ(text("HoursUsedEnter"), "");
    EXPECT_EQ(text("CostforUsedEnter"), "1.80");
    QTest::mouseClick(solve, Qt::LeftButton);
    EXPECT_EQ(text("HoursUsedEnter"), "10.00");
    EXPECT_EQ(text("CostforUsedEnter"), "1.80");

    // Too little known: Solve says what it needs.
    window.button(FrameButton::Clear)->click();
    typeInto(f("HoursUsedEnter"), "10");
    QTest::mouseClick(solve, Qt::LeftButton);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Enter any three known values, then 'Solve'.");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Information);
    // Typed back, Solve gives the cost again.
    typeUse();
    solve->click();
    EXPECT_EQ(text("CostforUsedEnter"), "1.80");
}

} // namespace
