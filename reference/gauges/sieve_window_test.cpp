#include "reference/gauges/sieve_window.h"
#include "reference/gauges/gauge_registration.h"
#include "reference/gauges/sieves.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QListWidget>

using namespace velmar;
using namespace velmar::gauges;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TSieveDlg, registerGaugeWindows)

using SieveWindow = CalculatorWindowTest<TSieveDlg>;

TEST_F(SieveWindow, ShowsTheTableAndPrintsIt)
{
    auto *list = window.findChild<QListWidget *>(QStringLiteral("SieveList"));
    ASSERT_EQ(list->count(), SieveListLines);
    EXPECT_EQ(list->item(0)->text(), "  125 mm        5 in.                        5            8.00");
    EXPECT_EQ(list->item(55)->text(), "      20 µm*    No. 635      625  mesh      0.0008        0.020");
    EXPECT_EQ(window.findChild<QLabel *>("SieveFootnote")->text(), "*  Not included in standard series");

    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    EXPECT_TRUE(printed.contains("      20 µm*    No. 635      625  mesh      0.0008        0.020"));
    EXPECT_EQ(printed.last(), "*  Not included in standard sieve sizes.");
    EXPECT_FALSE(printed.contains(QString(25, QLatin1Char(' '))));
}

TEST_F(SieveWindow, CopyPutsTheTableInConvertTxt)
{
    window.button(FrameButton::Copy)->click();
    const std::string text = env.clipboardText();
    EXPECT_EQ(text.rfind("                  U.S. Standard Sieve Sizes\n\n", 0), 0u);
    EXPECT_NE(text.find("\n    2.80 mm     No. 7         7   mesh      0.110         1.12\n"), std::string::npos);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + text);
}
