/*
 * Drives the Cost of Ownership window with keys, clicks and Tabs, and checks what its fields,
 * labels, messages and clipboard then show. The tests share one fixture, which supplies the window
 * and an env holding the recorded message boxes, the clipboard text and the folder of custom.ini.
 * Steps within a test build on each other: a result is checked only after the inputs it depends on
 * have been typed.
 */
#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/own_cost_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"
#include "core/window_rows_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QGroupBox>

VELMAR_TEST_WINDOW_ROWS(velmar::engineeringWindows)

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TOwnCostDlg, registerEngineeringWindows)

namespace {

using OwnCostWindow = CalculatorWindowTest<TOwnCostDlg>;

TEST_F(OwnCostWindow, WorkedExampleThroughTheKeys)
{
    ASSERT_EQ(QApplication::focusWidget(), f("DPEdit"));
    QTest::keyClicks(f("DPEdit"), "100000");
    pressTab(f("DPEdit"));
    pressTab(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), "20");   // Tab, Tab: the percentage
    clickAndType(f("IntULEdit"), "10");
    clickAndType(f("AIREdit"), "3");
    clickAndType(f("IntHEdit"), "1000");
    clickAndType(f("IntPerCentEdit"), "8");
    EXPECT_EQ(text("RVDPEdit"), "100000.00");
    EXPECT_EQ(text("RVEdit"), "20000.00");
    // The residual value of 20000 brought back over 10 years at 3 percent: 20000 / 1.03^10 =
    // 14881.88.
    EXPECT_EQ(text("ARVEdit"), "14881.88");
    // Agrees with 100000 x 11/20 x 8% / 1000 = 4.40, where 11/20 is (10 + 1) / (2 x 10). The
    // residual value has no part in it: the next test gets the same 4.40 without one.
    EXPECT_EQ(text("IntHCEdit"), "4.40");
    // Depreciation starts from the discounted residual: (100000 - 14881.88) / 10 / 1000 = 8.51.
    // The plain 20000 would give 8.00.
    EXPECT_EQ(text("DCEdit"), "8.51");
    // Nothing was typed here: the yearly use entered in IntHEdit has been carried over.
    EXPECT_EQ(text("InsHEdit"), "1000.0");
    window.button(FrameButton::Copy)->click();
    const QStringList lines = QString::fromStdString(env.clipboardText()).split('\n');
    ASSERT_GE(lines.size(), 23);
    EXPECT_EQ(lines[4], "     100000.00 X 20.00% = 20000.00");
    EXPECT_EQ(lines[9], "      Hours use per year = 1000.0");
}

TEST_F(OwnCostWindow, ANegativePriceIsToldAndItsCostsStayEmpty)
{
    clickAndType(f("IntULEdit"), "10");
    clickAndType(f("IntHEdit"), "1000");
    clickAndType(f("IntPerCentEdit"), "8");
    clickAndType(f("DPEdit"), "100000");
    // A filled result first, so that the empty one below shows the bad price cleared it.
    ASSERT_EQ(text("IntHCEdit"), "4.40");
    typeInto(f("DPEdit"), "-100000");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("IntHCEdit"), "");
    pressTab(f("DPEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Delivered price must be between 0 and 1,000,000,000.");
    EXPECT_EQ(text("DPEdit"), "-100000") << "the Tab into its copy does not rewrite it";
    for (const char *result : {"RVDPEdit", "IntHCEdit", "DCEdit", "THCOEdit", "THCOOEdit"})
        EXPECT_EQ(text(result), "") << result;
    // Only results are emptied; the other inputs stay as typed, so correcting the price is enough.
    EXPECT_EQ(text("IntULEdit"), "10");
    EXPECT_EQ(text("IntHEdit"), "1000");
}

TEST_F(OwnCostWindow, TheBasisRelabelsTheWindowAndIsKept)
{
    auto *basis = controlAs<QComboBox>(window, "OwnKind");
    // The basis stands out: lime on black, its typed line too.
    EXPECT_EQ(basis->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(basis->lineEdit()->palette().color(QPalette::Text), QColor(0, 255, 0));
    basis->setCurrentIndex(2);
    EXPECT_EQ(controlAs<QGroupBox>(window, "InterestCostGroup")->title(), "Interest Cost and Depreciation per Mile");
    EXPECT_EQ(controlAs<QLabel>(window, "IntHEditLabel")->text(), "Miles use per year:");
    EXPECT_EQ(f("OCEdit")->toolTip(), "Enter total operating costs per mile");
    // Text typed over the list adds no basis, and the report keeps the chosen one.
    basis->setFocus();
    basis->lineEdit()->selectAll();
    QTest::keyClicks(basis->lineEdit(), "Weekly");
    QTest::keyClick(basis->lineEdit(), Qt::Key_Return);
    // An editable QComboBox by default inserts its typed text as a new item on Return, so the
    // count has to be checked after the key.
    EXPECT_EQ(basis->count(), 3);
    window.button(FrameButton::Copy)->click();
    const QStringList lines = QString::fromStdString(env.clipboardText()).split('\n');
    ASSERT_GE(lines.size(), 23);
    EXPECT_EQ(lines[8], " Interest Cost and Depreciation per Mile");
    EXPECT_EQ(lines[22], " Owning and Operating Cost per mile = ");
    // Leaving the window keeps the basis for the next time.
    window.close();
    // The fallback is 0, so a missing entry cannot pass for the kept 2.
    EXPECT_EQ(IniFile(env.folder + "custom.ini").readInteger("CostOwn", "OwnKind", 0), 2);
    TOwnCostDlg next;
    EXPECT_EQ(controlAs<QComboBox>(next, "OwnKind")->currentIndex(), 2);
    // The label shows that the constructor applied the kept basis to the wording, beyond selecting
    // it in the list.
    EXPECT_EQ(controlAs<QLabel>(next, "THCOEditLabel")->text(), "Ownership cost per mile:");
}

TEST_F(OwnCostWindow, TabRunsDownEachColumnInTurn)
{
    f("DPEdit")->setFocus();
    for (const char *name : {"RVDPEdit", "RVPerCentEdit", "RVEdit", "AIREdit", "IntHEdit", "IntULEdit",
                             "IntPerCentEdit", "InsCostEdit", "InsHEdit", "TaxCostEdit", "TaxHEdit", "OCEdit",
                             "OwnKind"}) {
        // Each Tab starts from wherever the last one landed, so the list checks the whole chain,
        // including the jump from RVEdit to the next group.
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    pressTab(QApplication::focusWidget());
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << "the buttons after the basis";
}

} // namespace
