/*
 * Drives the real TSolutionDlg with keys and clicks, to check what the sheet tests cannot: focus,
 * the Enter key, the clipboard, message boxes and the saved unit system. Each test types through
 * the fixture's helpers, triggers Solve, Copy or Clear, then reads the controls or the recorded
 * messages in env. Warnings are collected in env.messages.requests, so the tests count boxes as
 * well as read them.
 */
#include "calculators/science/solution.h"
#include "calculators/science/solution_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>

#include "platform/ini_file.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

// Runs the shared calculator checks on this window, with registerScienceWindows supplying its
// registration.
VELMAR_CALCULATOR_CONFORMANCE(TSolutionDlg, registerScienceWindows)

using SolutionWindow = CalculatorWindowTest<TSolutionDlg>;

// Goes from the first focused field to the copied text: 100 gal at 8.5 lb is 850 lb, and 850 x (10
// - 5) / (100 - 10) = 47.22 lb of solute.
TEST_F(SolutionWindow, ConcentratingSolvedAndCopied)
{
    ASSERT_EQ(QApplication::focusWidget(), f("SolStDes"));
    EXPECT_EQ(text("SolToAdd"), "") << "no result before Solve";
    typeInto(f("SolStDes"), "10");
    typeInto(f("WeakSolSt"), "5");
    typeInto(f("AmtWeakSol"), "100");
    typeInto(f("StSolute"), "100");
    typeInto(f("WPGSol"), "8.5");
    QTest::keyClick(f("WPGSol"), Qt::Key_Return);   // Enter solves
    EXPECT_EQ(text("SolToAdd"), "47.22");
    EXPECT_TRUE(window.isVisible());

    window.button(FrameButton::Copy)->click();
    // The copied numbers lose their trailing zeros, and each line ends in a newline, the last one
    // included.
    const std::string lines = " CONCENTRATING SOLUTIONS - SOLUTE TO ADD\n Solution strength desired, %: 10\n"
                              " Strength of weak solution, %: 5\n Gallons of weak solution to dilute: 100\n"
                              " Strength of solute %: 100\n Weight per gallon of weak solution, lbs.: 8.5\n"
                              " Amount of solute to add, lbs.: 47.22\n";
    EXPECT_EQ(env.clipboardText(), lines);
    // The text file receives the same lines as the clipboard, behind a row of stars set between
    // two blank lines.
    EXPECT_EQ(env.convertTxt(), " \n" + stars() + "\n \n" + lines);
}

// Fills fields on the first and last pages, then clears each page in turn and checks that the
// other is untouched.
TEST_F(SolutionWindow, ClearStartsOnlyThePageInFrontAfresh)
{
    auto *pages = pageControl(window, "Solutions");
    typeInto(f("SolStDes"), "10");
    typeInto(f("StSolute"), "90");
    typeInto(f("LbSolute"), "5");
    typeInto(f("StrSolute"), "80");
    typeInto(f("SolStrDes"), "20");
    // Typing into a field of the last page has brought that page to the front; Clear acts on the
    // front page, so the rest of the test depends on this.
    ASSERT_EQ(pages->currentIndex(), 3);
    // The displayed texts are kept, not just the values, so a mere reformatting of the other page
    // would be noticed too.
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

// Checks that a result does not outlive its inputs, and at which moment a conflict between two
// fields is reported.
TEST_F(SolutionWindow, ASolvedAmountGoesWithAChangeAndGravitiesOutOfOrderAreTold)
{
    pageControl(window, "Solutions")->setCurrentIndex(2);
    typeInto(f("GalWeakSol"), "100");
    typeInto(f("SpGWeakSol"), "1.05");
    typeInto(f("SpGStrSol"), "1.3");
    typeInto(f("StWeakSol"), "10");
    typeInto(f("StStrongSol"), "40");
    QTest::keyClick(f("StStrongSol"), Qt::Key_Return);
    ASSERT_EQ(text("GalStrongNeeded"), "20.2");
    // Another strength: the amount solved for 40 % goes at once.
    typeInto(f("StStrongSol"), "50");
    EXPECT_EQ(text("GalStrongNeeded"), "");
    QTest::keyClick(f("StStrongSol"), Qt::Key_Return);
    EXPECT_EQ(text("GalStrongNeeded"), "16.2");   // 100 x 1.05 x 10 / (1.3 x 50)

    // A weak solution heavier than the strong one: told when the field is
    // left, naming both, and Solve gives nothing; what was typed stays.
    ASSERT_TRUE(env.messages.requests.empty());
    typeInto(f("SpGWeakSol"), "1.4");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("GalStrongNeeded"), "");
    // Leaving the field is what brings up the box; events are processed afterwards so that
    // anything queued by the focus change has run before the count is taken.
    pressTab(f("SpGWeakSol"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, WeakGravityMessage);
    // The click must not bring back an amount for gravities of 1.4 and 1.3, nor wipe the entries.
    controlAs<QPushButton>(window, "SolSolve")->click();
    EXPECT_EQ(text("GalStrongNeeded"), "");
    EXPECT_EQ(text("SpGWeakSol"), "1.4");
    EXPECT_EQ(text("GalWeakSol"), "100");
}

// Takes one page through a zero entry, an entry above its limit and a change of units, counting
// the boxes along the way.
TEST_F(SolutionWindow, WarningsLimitsAndTheUnitSystem)
{
    pageControl(window, "Solutions")->setCurrentIndex(2);
    typeInto(f("GalWeakSol"), "100");
    typeInto(f("SpGWeakSol"), "0");
    typeInto(f("SpGStrSol"), "1.3");
    typeInto(f("StWeakSol"), "10");
    typeInto(f("StStrongSol"), "40");
    // A typed 0 lies within the field's range, so no range message appears and the refusal comes
    // from Solve itself, as exactly one box.
    controlAs<QPushButton>(window, "SolSolve")->click();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Entries cannot equal zero!");
    EXPECT_EQ(text("GalStrongNeeded"), "");
    typeInto(f("SpGWeakSol"), "1.05");
    QTest::keyClick(f("SpGWeakSol"), Qt::Key_Return);
    EXPECT_EQ(text("GalStrongNeeded"), "20.2");
    // A specific gravity of 6 is told (the most is 5), and Solve gives nothing.
    typeInto(f("SpGStrSol"), "6");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box while the number is typed";
    // Enter both commits the field and asks for a solve, yet a single further box is expected: the
    // range message, with no second warning from Solve.
    QTest::keyClick(f("SpGStrSol"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Specific Gravity of strong solution must be between 0 and 5.");
    EXPECT_EQ(text("GalStrongNeeded"), "");

    // Metric: the labels follow, every page starts afresh, and the choice is kept.
    auto *type = window.findChild<QComboBox *>("TypeCombo");
    type->setFocus();
    // A real key press is used so that the combo box's own change handling runs, as it would for a
    // user.
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(window.findChild<QLabel *>("GalsofWeakLabel")->text(), "Liters of weaker solution wanted:");
    EXPECT_EQ(text("GalWeakSol"), "0.0");
    // The window is closed before the ini file is read, and index 1, Metric, must be stored by
    // then.
    window.close();
    EXPECT_EQ(IniFile(IniFileName).readString("Solution", "Type", ""), "1");
    // A second window shows that the stored choice sets the labels at opening, not just the combo
    // box.
    TSolutionDlg again;
    EXPECT_EQ(again.findChild<QComboBox *>("TypeCombo")->currentText(), "Metric");
    EXPECT_EQ(again.findChild<QLabel *>("LbsToAddLabel")->text(), "Kilograms of solute to dissolve:");
}

} // namespace
