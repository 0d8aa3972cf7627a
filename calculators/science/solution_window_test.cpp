#include "calculators/science/solution_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TSolutionDlg, registerScienceWindows)

using SolutionWindow = CalculatorWindowTest<TSolutionDlg>;

TEST_F(SolutionWindow, ConcentratingSolvedAndCopied)
{
    typeInto(f("SolStDes"), "10");
    typeInto(f("WeakSolSt"), "5");
    typeInto(f("AmtWeakSol"), "100");
    typeInto(f("StSolute"), "100");
    typeInto(f("WPGSol"), "8.5");
    QTest::keyClick(f("WPGSol"), Qt::Key_Return);   // Solve is the default button
    EXPECT_EQ(text("SolToAdd"), "47.22");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " CONCENTRATING SOLUTIONS - SOLUTE TO ADD\n Solution strength desired, %: 10\n"
                              " Strength of weak solution, %: 5\n Gallons of weak solution to dilute: 100\n"
                              " Strength of solute %: 100\n Weight per gallon of weak solution, lbs.: 8.5\n"
                              " Amount of solute to add, lbs.: 47.22\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines);
}

TEST_F(SolutionWindow, ClearStartsOnlyThePageInFrontAfresh)
{
    auto *pages = window.pageControl("Solutions");
    typeInto(f("SolStDes"), "10");
    typeInto(f("StSolute"), "90");
    typeInto(f("LbSolute"), "5");
    typeInto(f("StrSolute"), "80");
    typeInto(f("SolStrDes"), "20");
    ASSERT_EQ(pages->currentIndex(), 3);
    const QString concentrate[] = {text("SolStDes"), text("StSolute")};
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(f("LbSolute")->value(), 0);
    EXPECT_EQ(f("SolStrDes")->value(), 0);
    EXPECT_EQ(f("StrSolute")->value(), 100) << "the purity field starts at 100";
    EXPECT_EQ(text("SolStDes"), concentrate[0]);
    EXPECT_EQ(text("StSolute"), concentrate[1]);
    EXPECT_EQ(f("StSolute")->value(), 90);

    // And the other way round: Clear on the first page leaves the last one alone.
    typeInto(f("LbSolute"), "5");
    const QString solute = text("LbSolute");
    pages->setCurrentIndex(0);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(f("SolStDes")->value(), 0);
    EXPECT_EQ(f("StSolute")->value(), 100);
    EXPECT_EQ(text("LbSolute"), solute);
    EXPECT_EQ(f("LbSolute")->value(), 5);
}

TEST_F(SolutionWindow, WarningsAndTheUnitSystem)
{
    window.pageControl("Solutions")->setCurrentIndex(2);
    window.control<QPushButton>("SolSolve")->click();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Entries cannot equal zero!");

    auto *type = window.findChild<QComboBox *>("TypeCombo");
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_EQ(window.findChild<QLabel *>("GalsofWeakLabel")->text(), "Liters of weaker solution wanted:");
    window.close();
    EXPECT_EQ(SolutionSystem, "Metric");
}

} // namespace
