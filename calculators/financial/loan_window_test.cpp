#include "calculators/financial/loan_window.h"

#include "calculators/financial/financial_registration.h"
#include "calculators/financial/loan.h"
#include "calculators/financial/money_window_testing.h"

using namespace velmar;
using namespace velmar::financial;
using velmar::testing::clickAndType;
using velmar::testing::typeInto;

VELMAR_CALCULATOR_CONFORMANCE(TLoanForm, registerFinancialWindows)

using LoanWindow = MoneyWindowTest<TLoanForm>;

TEST_F(LoanWindow, PaymentAndBalanceThroughTheKeys)
{
    clickAndType(f("LoanPrinEnter"), "10000");
    clickAndType(f("LoanAPREnter"), "12");
    choose("LoanDropDownBox", "Monthly");
    typeInto(spin("NoPerSpin"), "36");
    typeInto(spin("AfterPayNoSpin"), "12");
    click("LoanSolveButton");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("LoanPayEnter"), "332.14");
    EXPECT_EQ(text("LoanBalanceShow"), "7055.84");
    EXPECT_EQ(text("AccruedInterestShow"), "1041.56");
    EXPECT_EQ(text("IntInPmtShow"), "73.15");
    EXPECT_EQ(text("PrinInPayShow"), "258.99");
    const QStringList lines = {"------- Loan -------",
                               "Payment Period: Monthly",
                               "Number of Periods: 36",
                               "Principal: 10000",
                               "Annual Interest Rate (APR) (%) : 12",
                               "Payment: 332.14",
                               "Down Payment: 0",
                               "Loan Balance Information --",
                               "After Payment Number:  12",
                               "Principal Balance: 7055.84",
                               "Accrued Interest: 1041.56",
                               "Interest in Pmt: 73.15",
                               "Principal in Pmt: 258.99",
                               " "};
    EXPECT_EQ(tape().join("\n").toStdString(), lines.join("\n").toStdString());
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), joinReportLines(lines).toStdString());

    // The APR back from the shown payment: 11.999 (bc -l: 11.99935 %).
    radio("LoanGroup", 1);
    click("LoanSolveButton");
    EXPECT_EQ(text("LoanAPREnter"), "11.999");
    EXPECT_EQ(tape().size(), 2 * lines.size());
}

TEST_F(LoanWindow, PaymentNumberBeyondTheTermIsLoweredAndADownPaymentIsUsed)
{
    clickAndType(f("LoanPrinEnter"), "10000");
    clickAndType(f("LoanAPREnter"), "12");
    typeInto(f("DownPayEnter"), "2000");
    choose("LoanDropDownBox", "Monthly");
    typeInto(spin("NoPerSpin"), "36");
    typeInto(spin("AfterPayNoSpin"), "40");
    click("LoanSolveButton");
    EXPECT_EQ(spin("AfterPayNoSpin")->value(), 36);
    EXPECT_EQ(text("LoanPayEnter"), "265.71");   // 8000 financed
    EXPECT_EQ(text("DownPayEnter"), "2000");
    EXPECT_EQ(text("LoanBalanceShow"), "0.00");

    // A down payment above the principal becomes the principal when the box is left.
    typeInto(f("DownPayEnter"), "20000");
    QTest::keyClick(f("DownPayEnter"), Qt::Key_Tab);
    EXPECT_EQ(text("DownPayEnter"), "10000");
}

TEST_F(LoanWindow, MissingValuesGiveTheMessage)
{
    clickAndType(f("LoanPrinEnter"), "10000");
    click("LoanSolveButton");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, LoanNeedRateAndPrincipal);
    EXPECT_TRUE(tape().isEmpty());
}
