#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/furnace_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TFurnaceDlg, registerEngineeringWindows)

namespace {

using FurnaceWindow = CalculatorWindowTest<TFurnaceDlg>;

TEST_F(FurnaceWindow, WorkedExampleAndCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), f("CHDpercent"));
    EXPECT_EQ(text("SPPsavperyr"), "") << "no savings before any input";
    QTest::keyClicks(f("CHDpercent"), "65");
    pressTab(f("CHDpercent"));
    QTest::keyClicks(QApplication::focusWidget(), "1500");
    clickAndType(f("NFDpercent"), "95");
    clickAndType(f("NFDtotalcost"), "4000");
    EXPECT_EQ(text("CHDmhc"), "125.00");
    EXPECT_EQ(text("SPPsavperyr"), "473.68");
    EXPECT_EQ(text("SPPsavpermo"), "39.47");
    EXPECT_EQ(text("SPPpayyr"), "8.4");
    EXPECT_EQ(text("SPPpaymo"), "101.3");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " CURRENT HEATING DATA\n"
                              "  % Efficiency of existing furnace: 65\n"
                              " Annual heating cost for existing furnace: 1500\n"
                              " Average monthly heating cost for existing furnace: 125\n"
                              " NEW FURNACE DATA \n"
                              "  % Efficiency of replacement furnace: 95\n"
                              "  Total cost for furnace upgrade: 4000\n"
                              " SAVINGS AND PAYBACK PERIOD \n"
                              " Estimated savings per month: 39.47\n"
                              " Estimated annual savings: 473.68\n"
                              " Payback period in months 101.3\n"
                              " Payback period in years: 8.4\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
}

// A cost typed as it is written on a bill, "$1,200": every key stays in the
// field, no box opens while it is typed, the savings are empty, and one
// message comes when the field is left.
TEST_F(FurnaceWindow, ACostTypedWithItsDollarSignKeepsEveryKeyAndIsToldOnLeaving)
{
    clickAndType(f("CHDpercent"), "65");
    clickAndType(f("NFDpercent"), "95");
    clickAndType(f("NFDtotalcost"), "4000");
    clickAndType(f("CHDahc"), "1500");
    EXPECT_EQ(text("SPPsavperyr"), "473.68");
    typeInto(f("CHDahc"), "$1,200");
    EXPECT_EQ(text("CHDahc"), "$1,200");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box before the field is left";
    EXPECT_EQ(text("SPPsavperyr"), "") << "no savings from a cost that is no number";
    EXPECT_EQ(text("SPPsavpermo"), "");
    pressTab(f("CHDahc"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              notANumberMessage(window.fieldName(QStringLiteral("CHDahc")), QStringLiteral("$1,200")));
    EXPECT_EQ(text("CHDahc"), "$1,200");
    // Without its sign it is 1200 dollars.
    typeInto(f("CHDahc"), "1,200");
    EXPECT_EQ(text("SPPsavperyr"), "378.95");
}

TEST_F(FurnaceWindow, AnEfficiencyAboveAHundredIsToldAndComputesNothing)
{
    clickAndType(f("CHDahc"), "1500");
    clickAndType(f("NFDpercent"), "95");
    clickAndType(f("NFDtotalcost"), "4000");
    clickAndType(f("CHDpercent"), "65");
    ASSERT_EQ(text("SPPsavperyr"), "473.68");
    typeInto(f("CHDpercent"), "650");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("SPPsavperyr"), "") << "nothing from 650 % while it is typed";
    pressTab(f("CHDpercent"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "% Efficiency of existing furnace must be between 0 and 100.");
    EXPECT_EQ(text("CHDpercent"), "650") << "what was typed stays to be mended";
    for (const char *result : {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"})
        EXPECT_EQ(text(result), "") << result;
    EXPECT_EQ(text("CHDahc"), "1500") << "the other inputs keep what was typed";
    // Mended with Backspace, the results come back.
    QTest::keyClick(f("CHDpercent"), Qt::Key_Backspace);
    EXPECT_EQ(text("SPPsavperyr"), "473.68");
    EXPECT_EQ(env.messages.requests.size(), 1u);
}

TEST_F(FurnaceWindow, ClearPutsTheFocusIntoTheExistingEfficiency)
{
    clickAndType(f("NFDtotalcost"), "4000");
    QTest::mouseClick(window.button(FrameButton::Clear), Qt::LeftButton);
    EXPECT_EQ(text("NFDtotalcost"), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), f("CHDpercent"));
    // The field shows its 0, so the first key replaces it.
    QTest::keyClicks(QApplication::focusWidget(), "80");
    EXPECT_EQ(text("CHDpercent"), "80");
}

TEST_F(FurnaceWindow, AnExistingFurnaceOfNoEfficiencySavesNothing)
{
    // At its start of 0 % the existing furnace makes no heat: no savings of 100 %
    // of the bill.
    clickAndType(f("CHDahc"), "1500");
    clickAndType(f("NFDpercent"), "95");
    clickAndType(f("NFDtotalcost"), "4000");
    for (const char *result : {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"})
        EXPECT_EQ(text(result), "") << result;
    // 0 typed: no box while typing, the message when the field is left.
    clickAndType(f("CHDpercent"), "0");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("CHDpercent"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "% Efficiency of existing furnace must be above 0: a furnace of 0 % gives no heat to compare with.");
    EXPECT_EQ(text("SPPsavperyr"), "");
    // 65 %: (95 - 65) / 95 x 1500 = 473.68 (bc -l: 473.684210).
    typeInto(f("CHDpercent"), "65");
    EXPECT_EQ(text("SPPsavperyr"), "473.68");
    EXPECT_EQ(env.messages.requests.size(), 1u);
}

} // namespace
