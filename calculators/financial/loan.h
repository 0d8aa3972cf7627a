#pragma once
// The Loan window's problem (TLoanForm): a level-payment loan solved for its
// principal, its annual rate (APR), its payment or its down payment, and its
// state after payment number k.
//
// The amount financed is the principal less the down payment. With the
// per-period rate i = APR / 100 / m and A(j) = (1 - (1 + i)^-j) / i:
// financed = A(n) * payment; the balance after k payments is A(n - k) * payment;
// payment k holds the interest i * A(n - k + 1) * payment.

#include "calculators/financial/money_text.h"
#include "core/field_sheet.h"

namespace velmar::financial {

enum class LoanUnknown { Principal, AnnualRate, Payment, DownPayment };

inline const QString LoanNeedRateAndPayment =
    QStringLiteral("You must enter values in the \"Interest Rate\" and \"Payment\" fields");
inline const QString LoanNeedPrincipalAndPayment =
    QStringLiteral("You must enter values in the \"Principal\" and \"Payment\" fields");
inline const QString LoanNeedRateAndPrincipal =
    QStringLiteral("You must enter values in the \"Interest Rate\" and \"Principal\" fields");
inline const QString LoanNeedRatePaymentAndPrincipal =
    QStringLiteral("You must enter values in the \"Interest Rate\", \"Payment\", and \"Principal\" fields");
inline const QString LoanRateNotFound =
    QStringLiteral("No interest rate repays this principal with these payments.");

// The Newton iteration's tolerance on the per-period rate and its step cap.
inline constexpr long double LoanRateTolerance = 1e-12L;
inline constexpr int LoanRateSteps = 100;

struct LoanProblem {
    LoanUnknown unknown = LoanUnknown::Payment;
    QString period = QStringLiteral("Annual");
    int periods = 1;          // n, NoPerSpin
    int paymentNumber = 0;    // k, AfterPayNoSpin (lowered to n by the window)
    long double principal = 0;
    long double ratePercent = 0;
    long double payment = 0;
    long double downPayment = 0;
    char separator = '.';
};

// The per-period rate that repays `financed` with n payments of `payment`
// (Newton's method, bounded); false when there is none or it does not settle.
bool loanRate(long double financed, long double payment, int n, long double &rate);

// Texts written: the solved box (LoanPrinEnter, LoanAPREnter, LoanPayEnter or
// DownPayEnter) and LoanBalanceShow, AccruedInterestShow, IntInPmtShow,
// PrinInPayShow; the tape always follows a successful Solve.
Solution solveLoan(const LoanProblem &p);

// The problem of the window's sheet (an empty box counts as 0); a payment number
// beyond the term is lowered to it first.
LoanProblem loanProblem(Sheet &s);
// Leaving the down payment: an empty box gets 0; a down payment above a
// principal that is not 0 becomes the principal.
void loanDownPaymentLeft(Sheet &s);
// A new payment number while a Solve's balance is shown: the balance, accrued
// interest and the parts of that payment follow at once (the boxes solved
// again as the Solve would, without a tape line); when the boxes no longer
// solve, the balance boxes empty. Before any Solve it changes nothing.
void loanPaymentNumberChanged(Sheet &s);

// The tape lines of the window's fields: LoanDropDownBox, NoPerSpin,
// AfterPayNoSpin, the four boxes and the four balance boxes.
TapeCalls loanTape(const FieldTexts &t);
Report loanReport(const FieldTexts &t);

// The window's design table.
const design::Design &loanDesign();

} // namespace velmar::financial
