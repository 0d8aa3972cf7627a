#include "tests/ohms_law/ohms_law_registration.h"
#include "tests/ohms_law/ohms_law_window.h"

#include "core/calculator_frame_testing.h"
#include "core/window_rows_testing.h"

#include <QPushButton>

#include <gtest/gtest.h>

VELMAR_TEST_WINDOW_ROWS(velmar::ohms_law::ohmsLawWindows)

using namespace velmar;
using namespace velmar::ohms_law;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TOhmsLawDlg, registerOhmsLawWindows)

using OhmsLawWindow = CalculatorWindowTest<TOhmsLawDlg>;

TEST_F(OhmsLawWindow, SolveFindsTheFieldLeftEmpty)
{
    EXPECT_EQ(text("VoltsEdit"), "");
    EXPECT_EQ(text("AmpsEdit"), "");
    EXPECT_EQ(text("OhmsEdit"), "") << "the window opens with nothing to keep from a Solve";
    clickAndType(f("AmpsEdit"), "2");
    clickAndType(f("OhmsEdit"), "6");
    window.findChild<QPushButton *>(QStringLiteral("OhmsLawSolveBtn"))->click();
    EXPECT_EQ(text("VoltsEdit"), "12.000000");

    // Emptied, the resistance is the one to find.
    typeInto(f("OhmsEdit"), "");
    QTest::keyClick(f("OhmsEdit"), Qt::Key_Backspace);
    typeInto(f("VoltsEdit"), "9");
    typeInto(f("AmpsEdit"), "0.5");
    QTest::keyClick(f("AmpsEdit"), Qt::Key_Return);
    EXPECT_EQ(text("OhmsEdit"), "18.000000") << "Enter solves as the button does";
}

TEST_F(OhmsLawWindow, F1OpensItsTopic)
{
    env.help.shown.clear();
    QTest::keyClick(f("VoltsEdit"), Qt::Key_F1);
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, helpContext(window));
    EXPECT_EQ(helpContext(window), 901);
}

} // namespace
