/*
 * Drives the gradation window as a user would, by choosing sieves, typing, tabbing and clicking,
 * and checks the fields, the clipboard, convert.txt and the message boxes. The fixture finds
 * controls by object name and holds the helpers the tests share. Names follow the page: S1, F1,
 * F1B, T1 and T1B belong to the range page, S1b, F1R and T1R to the Results page. Results appear
 * after Solve, so the tests type first, solve next and then compare texts.
 */
#include "calculators/roads/gradation_window.h"
#include "calculators/roads/roads_registration.h"

#include "calculators/roads/roads_window_testing.h"
#include "core/calculator_frame_testing.h"
#include "platform/page_control.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace velmar;
using namespace velmar::roads;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TGradDlg, registerRoadWindows)

class GradationWindow : public CalculatorWindowTest<TGradDlg> {
protected:
    QComboBox *sieve(const QString &name) { return window.findChild<QComboBox *>(name); }
    QRadioButton *radio(const char *name) { return window.findChild<QRadioButton *>(QLatin1String(name)); }
    PageControl *pages() { return window.findChild<PageControl *>(QStringLiteral("PageControl")); }
    void solve() { window.findChild<QPushButton *>(QStringLiteral("CalcBtn"))->click(); }
    // The item is a position in SieveItems, which is how the tests find the name a report should
    // show.
    void chooseSieve(const QString &name, int item) { sieve(name)->setCurrentIndex(item); }
    // The Results page's first three rows, sieves in rows 2 and 3, then Solve.
    void solveThreeResults(const char *first, const char *second, const char *third)
    {
        // Row 1 gets no sieve here, and the copied report expected of these inputs lists rows 2
        // and 3 only.
        chooseSieve("S2b", 25);
        chooseSieve("S3b", 26);
        typeInto(f("F1R"), first);
        typeInto(f("F2R"), second);
        typeInto(f("F3R"), third);
        solve();
    }
};

// Retained ranges add up from row to row, and the ends swap: the lower passing value is 100 less
// the sum of the upper retained values. Row 2 gives 100 - (5 + 20) = 75 and 100 - (0 + 10) = 90.
TEST_F(GradationWindow, RangePageRetainedToPassing)
{
    EXPECT_FALSE(radio("TPPRadio")->isVisible());
    chooseSieve("S1", 14);
    chooseSieve("S2", 19);
    chooseSieve("S3", 24);
    const char *ranges[][2] = {{"0", "5"}, {"10", "20"}, {"75", "90"}};
    for (int i = 0; i < 3; ++i) {
        typeInto(f(qPrintable(QStringLiteral("F%1").arg(i + 1))), ranges[i][0]);
        typeInto(f(qPrintable(QStringLiteral("F%1B").arg(i + 1))), ranges[i][1]);
    }
    QTest::keyClick(f("F3B"), Qt::Key_Return);   // Enter solves
    EXPECT_EQ(text("T1"), "95.0");
    EXPECT_EQ(text("T1B"), "100.0");
    EXPECT_EQ(text("T2"), "75.0");
    EXPECT_EQ(text("T2B"), "90.0");
    // The sum of the upper values is 5 + 20 + 90 = 115, so the lower passing value would be -15;
    // it stops at 0.
    EXPECT_EQ(text("T3"), "0.0");
    EXPECT_EQ(text("T12"), "0.0");

    window.button(FrameButton::Copy)->click();
    const QString s1 = QString::fromUtf8(velmar::roads::SieveItems[14]);
    // Inputs are reported as typed, without decimals, while results carry one decimal.
    const std::string first = (" " + s1 + QString(11, ' ') + "0 -- 5" + QString(27, ' ') + "95.0 -- 100.0").toStdString();
    const std::string clip = env.clipboardText();
    EXPECT_EQ(clip.substr(0, clip.find('\n')), " GRADATION SPECIFICATION");
    EXPECT_NE(clip.find("\n" + first + "\n"), std::string::npos) << clip;
    // Two lines of three blanks and a line end make the eight characters compared.
    EXPECT_EQ(env.convertTxt().substr(0, 8), "   \n   \n");
}

// Covers a solve in each direction and the state carried over a change of direction or page. A new
// direction clears the inputs and sieves; going to the range page keeps the direction, while
// returning to Results sets it to passing again.
TEST_F(GradationWindow, ResultsPageBothDirectionsAndBackToTheRangePage)
{
    pages()->setCurrentIndex(1);
    EXPECT_TRUE(radio("PRRadio")->isVisible());
    EXPECT_TRUE(radio("TPPRadio")->isChecked());
    // Label9 heads the input column, so it names the opposite of the direction chosen: passing is
    // sought, retained is typed.
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label9"))->text(), "Percent Retained");
    solveThreeResults("10", "20", "30");
    // Each row takes its retained value from the passing value above: 100 - 10 = 90, 90 - 20 = 70,
    // 70 - 30 = 40.
    EXPECT_EQ(text("T1R"), "90.0");
    EXPECT_EQ(text("T2R"), "70.0");
    EXPECT_EQ(text("T3R"), "40.0");

    window.button(FrameButton::Copy)->click();
    const QString s2 = QString::fromUtf8(velmar::roads::SieveItems[25]);
    const QString s3 = QString::fromUtf8(velmar::roads::SieveItems[26]);
    const std::string expected =
        (" GRADATION RESULTS\n Sieves                                Percent Retained        Percent Passing\n "
         + s2 + QString(13, ' ') + "20" + QString(30, ' ') + "70.0\n " + s3 + QString(13, ' ') + "30"
         + QString(30, ' ') + "40.0\n")
            .toStdString();
    EXPECT_EQ(env.clipboardText(), expected);
    // The file holds the same table as the clipboard, but column by column: the sieves, then the
    // inputs, then the results.
    EXPECT_EQ(env.convertTxt(), ("   \n" + QString(48, '*') + "\n \n GRADATION RESULTS\n Sieves\n     " + s2
                                 + "\n     " + s3 + "\n   \n Percent Retained\n     20\n     30\n   \n"
                                   " Percent Passing\n     70.0\n     40.0\n")
                                    .toStdString());

    // Percent Retained: the window is cleared; then passing to retained.
    QTest::mouseClick(radio("PRRadio"), Qt::LeftButton, {}, QPoint(6, radio("PRRadio")->height() / 2));
    EXPECT_EQ(text("F2R"), "0.0");
    EXPECT_EQ(sieve("S2b")->currentText(), "");
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label9"))->text(), "Percent Passing");
    chooseSieve("S2b", 25);
    typeInto(f("F1R"), "90");
    typeInto(f("F2R"), "70");
    solve();
    // Retained is the difference between neighbouring passing values, with 100 above row 1: 100 -
    // 90 = 10, then 90 - 70 = 20.
    EXPECT_EQ(text("T1R"), "10.0");
    EXPECT_EQ(text("T2R"), "20.0");

    // The range page keeps that direction: passing ranges to retained.
    pages()->setCurrentIndex(0);
    EXPECT_FALSE(radio("PRRadio")->isVisible());
    const char *ranges[][2] = {{"100", "100"}, {"90", "100"}, {"60", "80"}, {"30", "50"}, {"10", "20"}};
    for (int i = 0; i < 5; ++i) {
        typeInto(f(qPrintable(QStringLiteral("F%1").arg(i + 1))), ranges[i][0]);
        typeInto(f(qPrintable(QStringLiteral("F%1B").arg(i + 1))), ranges[i][1]);
    }
    solve();
    // The lower end is the lower value above less this row's upper value, 30 - 20 = 10; the upper
    // end is the upper value above less this row's lower value, 50 - 10 = 40.
    EXPECT_EQ(text("T5"), "10.0");
    EXPECT_EQ(text("T5B"), "40.0");
    // Row 6 was left at 0 -- 0, so it takes the whole of row 5's range, 10 to 20, and is marked as
    // the pan.
    EXPECT_EQ(text("T6"), "10.0");
    EXPECT_EQ(text("T6B"), "20.0");
    EXPECT_EQ(sieve("S6")->currentText(), "Pan");
    EXPECT_EQ(sieve("S12")->currentText(), "Pan");
    EXPECT_EQ(sieve("S5")->currentText(), "");

    // Back on the Results page: passing again, and cleared once more.
    pages()->setCurrentIndex(1);
    EXPECT_TRUE(radio("TPPRadio")->isChecked());
    EXPECT_EQ(text("T5"), "");
    EXPECT_EQ(text("F1R"), "0.0");
}

// Checks which results vanish when an input changes, in both directions. The dependence differs:
// passing values build on the rows above, while a retained value needs its own row and the one
// before.
TEST_F(GradationWindow, AResultGoesOnlyWithAnInputItWasComputedFrom)
{
    pages()->setCurrentIndex(1);
    solveThreeResults("10", "20", "30");
    ASSERT_EQ(text("T3R"), "40.0");
    // Passing takes every row down to it: row 2 changed, rows 2 and 3 go.
    typeInto(f("F2R"), "25");
    EXPECT_EQ(text("T1R"), "90.0");
    EXPECT_EQ(text("T2R"), "");
    EXPECT_EQ(text("T3R"), "");
    // Tab through a field changes nothing.
    solve();
    pressTab(f("F1R"));
    pressTab(f("F2R"));
    // Still there after the tabs, and computed with the new 25: 90 - 25 = 65, then 65 - 30 = 35.
    EXPECT_EQ(text("T2R"), "65.0");
    EXPECT_EQ(text("T3R"), "35.0");

    // Retained takes a row and the one above: row 1 changed, rows 1 and 2 go.
    QTest::mouseClick(radio("PRRadio"), Qt::LeftButton, {}, QPoint(6, radio("PRRadio")->height() / 2));
    solveThreeResults("90", "70", "40");
    ASSERT_EQ(text("T3R"), "30.0");
    typeInto(f("F1R"), "95");
    EXPECT_EQ(text("T1R"), "");
    EXPECT_EQ(text("T2R"), "");
    // Row 3 is 70 - 40, which does not involve row 1, so it must survive the change to 95.
    EXPECT_EQ(text("T3R"), "30.0");
    solve();
    EXPECT_EQ(text("T1R"), "5.0");
    EXPECT_EQ(text("T2R"), "25.0");
}

// Follows the pan mark through typing. A range that stops being 0 -- 0 loses the mark at once, but
// one that becomes 0 -- 0 gets it at the next Solve.
TEST_F(GradationWindow, APanMarkGoesWithItsEmptyRangeAndNoneIsMadeWhileTyping)
{
    // Passing ranges to retained ranges on the range page.
    pages()->setCurrentIndex(1);
    // The direction is chosen on the Results page because its buttons are hidden on the range
    // page. The click lands 6 pixels from the left edge, on the button's indicator and not in the
    // blank space after its label.
    QTest::mouseClick(radio("PRRadio"), Qt::LeftButton, {}, QPoint(6, radio("PRRadio")->height() / 2));
    pages()->setCurrentIndex(0);
    const char *ranges[][2] = {{"100", "100"}, {"90", "100"}, {"60", "80"}, {"30", "50"}, {"10", "20"}};
    for (int i = 0; i < 5; ++i) {
        typeInto(f(qPrintable(QStringLiteral("F%1").arg(i + 1))), ranges[i][0]);
        typeInto(f(qPrintable(QStringLiteral("F%1B").arg(i + 1))), ranges[i][1]);
    }
    solve();
    ASSERT_EQ(sieve("S6")->currentText(), "Pan");
    ASSERT_EQ(text("T6B"), "20.0");
    // 0.5 typed key by key into row 6: while it reads 0 it stays the pan.
    typeInto(f("F6"), "0");
    EXPECT_EQ(sieve("S6")->currentText(), "Pan");
    // The keys are added to the 0 already there, making 0.5, so row 6 is no longer an empty range.
    QTest::keyClicks(f("F6"), ".5");
    EXPECT_EQ(sieve("S6")->currentText(), "");
    EXPECT_EQ(sieve("S7")->currentText(), "Pan");
    // Rows 6 and 7 take row 6; row 5 does not.
    EXPECT_EQ(text("T6B"), "");
    EXPECT_EQ(text("T7B"), "");
    // Row 5 comes from rows 4 and 5, 50 - 10 = 40, and neither has changed.
    EXPECT_EQ(text("T5B"), "40.0");
    saveScreenshot(&window, QStringLiteral("GradDlg_pan_mark_gone"));
    // A row typed back to 0 -- 0 is marked by Solve, not by the keys.
    typeInto(f("F6"), "0");
    EXPECT_EQ(sieve("S6")->currentText(), "");
    solve();
    EXPECT_EQ(sieve("S6")->currentText(), "Pan");
}

// An invalid percentage is reported when the field is left or when Solve is pressed, not while it
// is being typed, and it stops the whole calculation.
TEST_F(GradationWindow, APercentageOutOfRangeIsToldAndSolvesNothing)
{
    EXPECT_EQ(QApplication::focusWidget(), sieve("S1"));
    EXPECT_EQ(text("T1"), "") << "no result before Solve";
    typeInto(f("F1"), "5");
    typeInto(f("F1B"), "150");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    // Solve tells of it first, and solves nothing.
    solve();
    // An assertion that ends the test, since the next line reads the first request and must not do
    // so on an empty list.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The upper percentage of row 1 must be between 0 and 100.");
    EXPECT_EQ(text("T1"), "");
    // A row far from the bad one is blank as well, so no part of the table was solved.
    EXPECT_EQ(text("T11B"), "");
    typeInto(f("F1B"), "10");
    solve();
    EXPECT_EQ(text("T1"), "90.0");
    typeInto(f("F2"), "-3");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box under the caret";
    pressTab(f("F2"));
    // Lets work queued by the focus change run before the messages are counted.
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests.back().text, "The lower percentage of row 2 must be between 0 and 100.");
}

// Saves pictures of the pages and checks that no label is cut short, with a sieve chosen on each
// page so that the lists show text.
TEST_F(GradationWindow, Pictures)
{
    chooseSieve("S1", 0);
    pages()->setCurrentIndex(1);
    chooseSieve("S1b", 55);
    roads::testing::savePagePictures(window, "PageControl", QStringLiteral("GradDlg"));
    EXPECT_EQ(labelsCutShort(window), QStringList());
    EXPECT_EQ(sieve("S1b")->currentText(), QString::fromUtf8(velmar::roads::SieveItems[55]));
}
