#include "calculators/financial/loan.h"

#include "popup_calculator/calculator_math.h"

#include <cmath>

namespace velmar::financial {

namespace {

// A(j) = (1 - (1 + i)^-j) / i.
long double presentValueOfOne(long double i, long double j)
{
    return (1 - RaiseToPower(1 + i, -j)) / i;
}

} // namespace

bool loanRate(long double financed, long double payment, int n, long double &rate)
{
    if (financed <= 0 || payment <= 0 || n <= 0)
        return false;
    const long double ratio = financed / payment;   // A(n) at the rate sought
    // Payments that add up to no more than the amount financed need a rate of
    // zero or below: none is offered.
    if (ratio >= n)
        return false;
    long double x = payment / financed - financed / (static_cast<long double>(n) * n * payment);
    if (!(x > 0))
        x = 1e-6L;
    for (int step = 0; step < LoanRateSteps; ++step) {
        const long double power = RaiseToPower(1 + x, -n);
        const long double f = 1 - power - x * ratio;
        const long double g = n * RaiseToPower(1 + x, -n - 1);
        const long double h = (power - 1) / x;
        const long double delta = f / (h + g);
        if (!std::isfinite(delta))
            return false;
        x -= delta;
        if (!(x > -1) || x == 0)
            return false;
        if (std::fabs(delta) < LoanRateTolerance) {
            rate = x;
            return x > 0;
        }
    }
    return false;
}

Solution solveLoan(const LoanProblem &p)
{
    const char sep = p.separator;
    const int m = periodsPerYear(p.period);
    const int n = p.periods;
    const int k = std::min(p.paymentNumber, n);
    long double principal = p.principal;
    long double payment = p.payment;
    long double down = p.downPayment;
    long double i = p.ratePercent / 100 / m;
    Solution s{.tape = true};
    auto amount = [sep](long double v) { return fixedText(v, 10, 2, sep); };

    switch (p.unknown) {
    case LoanUnknown::Principal:
        if (p.ratePercent == 0 || p.payment == 0)
            return failure(LoanNeedRateAndPayment);
        principal = presentValueOfOne(i, n) * payment + down;
        s.texts.append({QStringLiteral("LoanPrinEnter"), amount(principal)});
        break;
    case LoanUnknown::AnnualRate: {
        if (p.principal == 0 || p.payment == 0)
            return failure(LoanNeedPrincipalAndPayment);
        if (!loanRate(principal - down, payment, n, i))
            return failure(LoanRateNotFound);
        s.texts.append({QStringLiteral("LoanAPREnter"), fixedText(100 * m * i, 8, 3, sep)});
        break;
    }
    case LoanUnknown::Payment:
        if (p.ratePercent == 0 || p.principal == 0)
            return failure(LoanNeedRateAndPrincipal);
        payment = (principal - down) / presentValueOfOne(i, n);
        s.texts.append({QStringLiteral("LoanPayEnter"), amount(payment)});
        break;
    case LoanUnknown::DownPayment:
        if (p.ratePercent == 0 || p.payment == 0 || p.principal == 0)
            return failure(LoanNeedRatePaymentAndPrincipal);
        down = principal - presentValueOfOne(i, n) * payment;
        s.texts.append({QStringLiteral("DownPayEnter"), amount(down)});
        break;
    }
    if (!(1 + i > 0))
        return failure(NoResultMessage);

    const long double financed = presentValueOfOne(i, n) * payment;
    const long double balance = k == n ? 0 : presentValueOfOne(i, n - k) * payment;
    const long double accrued = payment * k + balance - financed;
    const long double interest = k > 0 ? i * presentValueOfOne(i, n - k + 1) * payment : 0;
    const long double principalPart = k > 0 ? payment - interest : 0;
    for (long double v : {principal, payment, down, financed, balance, accrued, interest, principalPart})
        if (!std::isfinite(v))
            return failure(NoResultMessage);
    s.texts.append({QStringLiteral("LoanBalanceShow"), amount(balance)});
    s.texts.append({QStringLiteral("AccruedInterestShow"), amount(accrued)});
    s.texts.append({QStringLiteral("IntInPmtShow"), amount(interest)});
    s.texts.append({QStringLiteral("PrinInPayShow"), amount(principalPart)});
    return s;
}

void loanDownPaymentLeft(Sheet &s)
{
    if (s.isEmpty("DownPayEnter"))
        s.set("DownPayEnter", 0);
    const Number principal = s["LoanPrinEnter"];
    const Number down = s["DownPayEnter"];
    if (principal && *principal != 0 && down && *down > *principal)
        s.set("DownPayEnter", principal);
}

void loanPaymentNumberChanged(Sheet &s)
{
    if (s.isEmpty("LoanBalanceShow"))
        return;
    const Solution solution =
        holdsNonsense(s, {"LoanPrinEnter", "LoanAPREnter", "LoanPayEnter", "DownPayEnter"}) ? failure(NoResultMessage)
                                                                                          : solveLoan(loanProblem(s));
    if (solution.failed())
        s.clear({"LoanBalanceShow", "AccruedInterestShow", "IntInPmtShow", "PrinInPayShow"});
    else
        writeSolution(s, solution);
}

LoanProblem loanProblem(Sheet &s)
{
    // A payment number beyond the term is lowered to it.
    const int n = s.index("NoPerSpin");
    if (s.index("AfterPayNoSpin") > n)
        s.setIndex("AfterPayNoSpin", n);
    LoanProblem p;
    p.unknown = LoanUnknown(std::max(0, s.index("LoanGroup")));
    p.period = s.text("LoanDropDownBox");
    p.periods = n;
    p.paymentNumber = s.index("AfterPayNoSpin");
    p.principal = amountOf(s, "LoanPrinEnter");
    p.ratePercent = amountOf(s, "LoanAPREnter");
    p.payment = amountOf(s, "LoanPayEnter");
    p.downPayment = amountOf(s, "DownPayEnter");
    p.separator = s.separator().toLatin1();
    return p;
}

TapeCalls loanTape(const FieldTexts &t)
{
    return {
        {QStringLiteral("------- Loan -------")},
        {tapeLine(QStringLiteral("Payment Period:"), t["LoanDropDownBox"]),
         tapeLine(QStringLiteral("Number of Periods:"), t["NoPerSpin"]),
         tapeLine(QStringLiteral("Principal:"), t["LoanPrinEnter"]),
         tapeLine(QStringLiteral("Annual Interest Rate (APR) (%) :"), t["LoanAPREnter"])},
        {tapeLine(QStringLiteral("Payment:"), t["LoanPayEnter"]),
         tapeLine(QStringLiteral("Down Payment:"), t["DownPayEnter"]),
         QStringLiteral("Loan Balance Information --"),
         tapeLine(QStringLiteral("After Payment Number: "), t["AfterPayNoSpin"])},
        {tapeLine(QStringLiteral("Principal Balance:"), t["LoanBalanceShow"]),
         tapeLine(QStringLiteral("Accrued Interest:"), t["AccruedInterestShow"]),
         tapeLine(QStringLiteral("Interest in Pmt:"), t["IntInPmtShow"]),
         tapeLine(QStringLiteral("Principal in Pmt:"), t["PrinInPayShow"]), QStringLiteral(" ")},
    };
}

Report loanReport(const FieldTexts &t)
{
    return tapeReport(loanTape(t));
}

} // namespace velmar::financial
