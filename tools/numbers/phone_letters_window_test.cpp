#include "tools/numbers/number_tool_registration.h"
#include "tools/numbers/phone_letters_window.h"

#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TPhoneDlg, registerNumberToolWindows)

class PhoneWindow : public CalculatorWindowTest<TPhoneDlg> {
protected:
    QLineEdit *edit(const char *name) { return window.findChild<QLineEdit *>(name); }
    QCheckBox *check(const char *name) { return window.findChild<QCheckBox *>(name); }
    QLabel *label(const char *name) { return window.findChild<QLabel *>(name); }
    void solve() { window.findChild<QPushButton *>("PhoneCalcBtn")->click(); }
};

TEST_F(PhoneWindow, LettersOfANumber)
{
    ASSERT_EQ(QApplication::focusWidget(), edit("Edit3"));
    QTest::keyClicks(edit("Edit3"), "2x3-");
    EXPECT_EQ(edit("Edit3")->text(), "23") << "only digits are taken";
    solve();
    EXPECT_EQ(window.combinations(), (QStringList{"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}));
    EXPECT_EQ(label("Solving")->text(), "Done!");
    EXPECT_TRUE(label("Time")->text().startsWith("Solving Time Elapsed = ")) << label("Time")->text().toStdString();

    // Solve again: the old results go first.
    solve();
    EXPECT_EQ(window.combinations().size(), 9);

    edit("Edit3")->setText("2");
    typeInto(edit("Edit4"), "3");
    solve();
    EXPECT_EQ(window.combinations(),
              (QStringList{"A - D", "A - E", "A - F", "B - D", "B - E", "B - F", "C - D", "C - E", "C - F"}));

    window.button(FrameButton::Copy)->click();
    const std::string lines = " PHONE NUMBER TO ALPHA REPRESENTATION\n"
                              " Phone number to convert is 2 - 3\n"
                              "A - D\nA - E\nA - F\nB - D\nB - E\nB - F\nC - D\nC - E\nC - F\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), lines) << "no frame lines";
}

TEST_F(PhoneWindow, EnterSolvesAndATypedDigitUnticksStop)
{
    check("Stop")->click();
    ASSERT_TRUE(check("Stop")->isChecked());
    typeInto(edit("Edit3"), "10");
    EXPECT_FALSE(check("Stop")->isChecked()) << "a change of the number unticks Stop";
    QTest::keyClick(edit("Edit3"), Qt::Key_Return);
    EXPECT_EQ(window.combinations(), QStringList{"10"}) << "0 and 1 stay digits";
    EXPECT_EQ(label("Solving")->text(), "Done!");
    EXPECT_TRUE(label("Solving")->isVisible());
}

TEST_F(PhoneWindow, KeypadWithQAndZ)
{
    typeInto(edit("Edit3"), "7");
    solve();
    EXPECT_EQ(window.combinations(), (QStringList{"P", "R", "S"}));
    EXPECT_TRUE(window.findChild<QWidget *>("Image1")->isVisible());
    check("QZ")->click();
    EXPECT_TRUE(window.findChild<QWidget *>("Image2")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget *>("Image1")->isVisible());
    EXPECT_EQ(window.combinations().size(), 3) << "the listed combinations stay";
    solve();
    EXPECT_EQ(window.combinations(), (QStringList{"P", "Q", "R", "S"}));
    saveScreenshot(&window, QStringLiteral("PhoneDlg_solved"));
}

TEST_F(PhoneWindow, StopEndsALongSearch)
{
    typeInto(edit("Edit3"), "77777");
    typeInto(edit("Edit4"), "77777");
    solve();
    ASSERT_TRUE(window.isSolving());
    const qsizetype first = window.combinations().size();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 59049);
    check("Stop")->click();
    QTest::qWait(50);
    EXPECT_FALSE(window.isSolving());
    EXPECT_EQ(window.combinations().size(), first);
    EXPECT_EQ(label("Solving")->text(), "Solving. . .");

    // Without Stop the search runs to its end: 3^10 combinations.
    check("Stop")->click();
    solve();
    for (int i = 0; i < 1000 && window.isSolving(); ++i)
        QTest::qWait(5);
    EXPECT_FALSE(window.isSolving());
    EXPECT_EQ(window.combinations().size(), 59049);
    EXPECT_EQ(window.combinations().front(), "PPPPP - PPPPP");
    EXPECT_EQ(window.combinations().back(), "SSSSS - SSSSS");
    EXPECT_EQ(label("Solving")->text(), "Done!");
}

TEST_F(PhoneWindow, Clear)
{
    typeInto(edit("Edit3"), "23");
    solve();
    check("Stop")->click();
    window.button(FrameButton::Clear)->click();
    EXPECT_TRUE(window.combinations().isEmpty());
    EXPECT_EQ(edit("Edit3")->text(), "");
    EXPECT_FALSE(check("Stop")->isChecked());
    EXPECT_FALSE(label("Solving")->isVisible());
    EXPECT_FALSE(label("Time")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit3"));
    // Solve shows the time again.
    typeInto(edit("Edit3"), "2");
    solve();
    EXPECT_TRUE(label("Time")->isVisible());
}

} // namespace
