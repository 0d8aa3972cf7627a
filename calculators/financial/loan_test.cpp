#include "calculators/financial/loan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar::financial {
namespace {

LoanProblem loan(LoanUnknown unknown, const char *period, int n, int k, long double principal, long double rate,
                 long double payment, long double down = 0)
{
    LoanProblem p;
    p.unknown = unknown;
    p.period = QString::fromLatin1(period);
    p.periods = n;
    p.paymentNumber = k;
    p.principal = principal;
    p.ratePercent = rate;
    p.payment = payment;
    p.downPayment = down;
    return p;
}

using LoanU = LoanUnknown;

// Figures from bc -l (scale 30): the unrounded payment 332.1430981285 gives the
// balance 7055.8445, accrued 1041.5616, interest 73.1484, principal 258.9947;
// 332.14 a month is worth 9999.9067 at 1 % (3.2885 interest in the last payment).
TEST(Loan, WorkedExamples)
{
    struct Case {
        const char *what;
        LoanProblem p;
        QStringList expected;   // solved box, balance, accrued, interest, principal part
        const char *solvedBox;
    } cases[] = {
        {"payment", loan(LoanU::Payment, "Monthly", 36, 12, 10000, 12, 0),
         {"332.14", "7055.84", "1041.56", "73.15", "258.99"}, "LoanPayEnter"},
        // The APR of a payment of 332.14 is 11.99935 % (bc -l, bisection on A(36)), of the
        // unrounded payment 332.1430981 12 %.
        {"rate", loan(LoanU::AnnualRate, "Monthly", 36, 0, 10000, 0, 332.14L), {"11.999", "10000.00", "0.00", "0.00", "0.00"},
         "LoanAPREnter"},
        {"rate of the exact payment", loan(LoanU::AnnualRate, "Monthly", 36, 0, 10000, 0, 332.1430981L),
         {"12.000", "10000.00", "0.00", "0.00", "0.00"}, "LoanAPREnter"},
        {"principal", loan(LoanU::Principal, "Monthly", 36, 36, 0, 12, 332.14L),
         {"9999.91", "0.00", "1957.13", "3.29", "328.85"}, "LoanPrinEnter"},
        {"down payment", loan(LoanU::DownPayment, "Monthly", 36, 0, 12000, 12, 332.14L),
         {"2000.09", "9999.91", "0.00", "0.00", "0.00"}, "DownPayEnter"},
        // A typed down payment reduces the amount financed: 8000 at 12 % over 36 months.
        {"payment after a down payment", loan(LoanU::Payment, "Monthly", 36, 0, 10000, 12, 0, 2000),
         {"265.71", "8000.00", "0.00", "0.00", "0.00"}, "LoanPayEnter"},
        // Annual: 1000 at 10 % over 2 years, 576.19 a year (bc: 1000 / (1 - 1.1^-2) * 0.1 = 576.1905).
        {"annual", loan(LoanU::Payment, "Annual", 2, 1, 1000, 10, 0), {"576.19", "523.81", "100.00", "100.00", "476.19"},
         "LoanPayEnter"},
    };
    const QStringList balanceBoxes = {"LoanBalanceShow", "AccruedInterestShow", "IntInPmtShow", "PrinInPayShow"};
    for (const Case &c : cases) {
        const Solution s = solveLoan(c.p);
        ASSERT_FALSE(s.failed()) << c.what << ": " << s.message.toStdString();
        EXPECT_TRUE(s.tape) << c.what;
        EXPECT_EQ(s.text(QString::fromLatin1(c.solvedBox)), c.expected[0]) << c.what;
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(s.text(balanceBoxes[b]), c.expected[b + 1]) << c.what << " " << balanceBoxes[b].toStdString();
        // Only the solved box among the four entry boxes is written: a typed down payment stays.
        for (const char *box : {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter", "DownPayEnter"})
            if (QString::fromLatin1(box) != QString::fromLatin1(c.solvedBox)) {
                EXPECT_EQ(s.text(QString::fromLatin1(box), QStringLiteral("kept")), QStringLiteral("kept")) << c.what;
            }
    }
}

// A second route to the balance: the loan run payment by payment.
TEST(Loan, BalanceMatchesAnAmortisationSchedule)
{
    const long double payment = 10000 * 0.01L / (1 - std::pow(1.01L, -36.0L));
    long double balance = 10000, paidInterest = 0;
    for (int k = 1; k <= 36; ++k) {
        const long double interest = balance * 0.01L;
        balance -= payment - interest;
        paidInterest += interest;
        const Solution s = solveLoan(loan(LoanU::Payment, "Monthly", 36, k, 10000, 12, 0));
        EXPECT_NEAR(s.text(QStringLiteral("LoanBalanceShow")).toDouble(), double(balance), 0.006) << k;
        EXPECT_NEAR(s.text(QStringLiteral("AccruedInterestShow")).toDouble(), double(paidInterest), 0.006) << k;
        EXPECT_NEAR(s.text(QStringLiteral("IntInPmtShow")).toDouble(), double(interest), 0.006) << k;
    }
}

TEST(Loan, RateSearchIsBoundedAndEndsWithAMessage)
{
    long double rate = 0;
    ASSERT_TRUE(loanRate(10000, 332.14L, 36, rate));
    EXPECT_NEAR(double(rate * 1200), 11.9993513381, 1e-9);   // bc -l: 11.99935133811 %
    // Payments that only just repay the loan, or not at all: no positive rate.
    EXPECT_FALSE(loanRate(10000, 10000.0L / 36, 36, rate));
    EXPECT_FALSE(loanRate(10000, 100, 36, rate));
    EXPECT_FALSE(loanRate(-5, 100, 36, rate));
    // A huge rate still settles (or ends) within the step cap.
    EXPECT_TRUE(loanRate(100, 99, 12, rate));
    EXPECT_NEAR(double(rate), 0.99, 0.01);

    const Solution s = solveLoan(loan(LoanU::AnnualRate, "Monthly", 36, 0, 10000, 0, 200));
    EXPECT_EQ(s.message, LoanRateNotFound);
    EXPECT_FALSE(s.tape);
}

TEST(Loan, Errors)
{
    const struct {
        LoanProblem p;
        QString message;
    } cases[] = {
        {loan(LoanU::Principal, "Monthly", 36, 0, 0, 0, 300), LoanNeedRateAndPayment},
        {loan(LoanU::Principal, "Monthly", 36, 0, 0, 12, 0), LoanNeedRateAndPayment},
        {loan(LoanU::AnnualRate, "Monthly", 36, 0, 0, 0, 300), LoanNeedPrincipalAndPayment},
        {loan(LoanU::Payment, "Monthly", 36, 0, 10000, 0, 0), LoanNeedRateAndPrincipal},
        {loan(LoanU::DownPayment, "Monthly", 36, 0, 10000, 12, 0), LoanNeedRatePaymentAndPrincipal},
        {loan(LoanU::Payment, "Monthly", 36, 0, 10000, -1200, 0), NoResultMessage},
    };
    for (const auto &c : cases) {
        const Solution s = solveLoan(c.p);
        EXPECT_EQ(s.message, c.message);
        EXPECT_EQ(s.title, ErrorTitle);
        EXPECT_TRUE(s.texts.isEmpty());
        EXPECT_FALSE(s.tape);
    }
}

// The window's sheet as it opens: the amounts empty, the down payment 0, one
// period; what the Solve reads of it and what leaving the down payment does.
TEST(Loan, TheSheetOfTheWindow)
{
    Sheet s = designSheet(loanDesign());
    for (const char *box : {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter", "LoanBalanceShow"})
        EXPECT_TRUE(s.isEmpty(QString::fromLatin1(box))) << box;
    EXPECT_EQ(s.text("DownPayEnter"), "0.00");
    EXPECT_EQ(LoanUnknown(s.index("LoanGroup")), LoanUnknown::Payment);

    s.type("LoanPrinEnter", "10000");
    s.type("LoanAPREnter", "12");
    s.setIndex("LoanDropDownBox", PeriodNames.indexOf("Monthly"));
    s.setIndex("NoPerSpin", 36);
    s.setIndex("AfterPayNoSpin", 40);
    const LoanProblem p = loanProblem(s);
    EXPECT_EQ(s.index("AfterPayNoSpin"), 36);   // lowered to the term
    EXPECT_EQ(p.paymentNumber, 36);
    EXPECT_EQ(p.period, "Monthly");
    EXPECT_EQ(double(p.principal), 10000);
    EXPECT_EQ(double(p.payment), 0);   // empty
    const Solution solved = solveLoan(p);
    writeSolution(s, solved);
    EXPECT_EQ(s.text("LoanPayEnter"), "332.14");
    EXPECT_EQ(s.text("LoanBalanceShow"), "0.00");

    // Out of range or no number: the Solve is not to read it.
    s.type("LoanAPREnter", "-5");
    EXPECT_TRUE(holdsNonsense(s, {"LoanPrinEnter", "LoanAPREnter"}));
    s.type("LoanAPREnter", "1001");
    EXPECT_TRUE(holdsNonsense(s, {"LoanAPREnter"}));
    s.type("LoanPrinEnter", "abc");
    EXPECT_TRUE(holdsNonsense(s, {"LoanPrinEnter"}));

    // Leaving the down payment: empty gives 0, more than the principal the principal.
    s.type("LoanPrinEnter", "10000");
    const struct {
        const char *typed;
        const char *shown;
    } downs[] = {{"", "0.00"}, {"20000", "10000.00"}, {"2000", "2000"}};
    for (const auto &d : downs) {
        s.type("DownPayEnter", d.typed);
        loanDownPaymentLeft(s);
        EXPECT_EQ(s.text("DownPayEnter"), d.shown) << d.typed;
    }
}

TEST(Loan, TapeLines)
{
    const FieldTexts t{{"LoanDropDownBox", "Monthly"}, {"NoPerSpin", "36"},         {"LoanPrinEnter", "10000"},
                       {"LoanAPREnter", "12"},         {"LoanPayEnter", "332.14"},   {"DownPayEnter", "0"},
                       {"AfterPayNoSpin", "12"},       {"LoanBalanceShow", "7055.84"}, {"AccruedInterestShow", "1041.56"},
                       {"IntInPmtShow", "73.15"},      {"PrinInPayShow", "258.99"}};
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
    EXPECT_EQ(tapeLines(loanTape(t)), lines);
    EXPECT_EQ(loanReport(t).clipboardLines(), lines);
}

} // namespace
} // namespace velmar::financial
