#include "calculators/financial/financial.h"

#include "popup_calculator/calculator_math.h"

#include <cmath>

namespace velmar::financial {

namespace {

constexpr long double LowestRate = 1e-9L;   // per period: the search's lower end
constexpr int SearchSteps = 200;            // halvings of the bracket

bool finite(long double v)
{
    return std::isfinite(v);
}

QString amountText(long double v, char sep)
{
    return fixedText(v, 10, 2, sep);
}

Solution written(std::initializer_list<QPair<QString, QString>> texts, bool tape)
{
    return Solution{.texts = texts, .tape = tape};
}

// The rate found by a search: per-period i as the annual percentage.
long double annualPercent(long double i, int m, bool continuous)
{
    return 100 * (continuous ? m * std::log1p(i) : i * m);
}

// Searches i in [LowestRate, highest] with factor(i) = target, factor falling
// (present value) or rising (future value) in i.
struct SearchResult {
    enum { Found, BelowRange, AboveRange } outcome;
    long double rate;
};
template <class Factor>
SearchResult searchRate(Factor factor, long double target, long double highest, bool rising)
{
    long double lo = LowestRate, hi = highest;
    const long double atLo = factor(lo), atHi = factor(hi);
    // A rate below the range: the target lies beyond the factor at the lowest rate.
    if (rising ? target < atLo : target > atLo)
        return {SearchResult::BelowRange, 0};
    if (rising ? target > atHi : target < atHi)
        return {SearchResult::AboveRange, 0};
    for (int step = 0; step < SearchSteps && hi - lo > 0; ++step) {
        const long double mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const long double v = factor(mid);
        if (v == target)
            return {SearchResult::Found, mid};
        if ((v < target) == rising)
            lo = mid;
        else
            hi = mid;
    }
    return {SearchResult::Found, (lo + hi) / 2};
}

Solution solveCompound(const FinancialProblem &p, long double i, long double n, int m)
{
    const char sep = p.separator;
    const long double growth = RaiseToPower(1 + i, n);
    switch (p.unknown) {
    case FinancialUnknown::PresentValue: {
        if (p.futureValue == 0 || p.ratePercent == 0)
            return failure(NeedFutureValueAndRate);
        const long double pv = p.futureValue / growth;
        if (!finite(pv) || growth <= 0)
            return failure(NoResultMessage);
        return written({{QStringLiteral("APVEnter"), amountText(pv, sep)}}, true);
    }
    case FinancialUnknown::FutureValue: {
        if (p.presentValue == 0 || p.ratePercent == 0)
            return failure(NeedPresentValueAndRate);
        const long double fv = p.presentValue * growth;
        if (!finite(fv) || growth <= 0)
            return failure(NoResultMessage);
        return written({{QStringLiteral("AFVEnter"), amountText(fv, sep)}}, true);
    }
    case FinancialUnknown::InterestRate: {
        if (p.presentValue == 0 || p.futureValue == 0)
            return failure(NeedPresentAndFutureValue);
        const long double ratio = p.futureValue / p.presentValue;
        if (ratio <= 0 || !finite(ratio))
            return failure(NoResultMessage);
        const long double g = RaiseToPower(ratio, 1 / n) - 1;
        const long double rate = p.continuous ? 100 * m * std::log1p(g) : 100 * m * g;
        if (!finite(rate))
            return failure(NoResultMessage);
        return written({{QStringLiteral("AIREnter"), p.continuous ? fixedText(rate, 10, 2, sep) : fixedText(rate, 8, 4, sep)}},
                       true);
    }
    case FinancialUnknown::Payment:
        return failure(PaymentForCompoundRefused);
    }
    return {};
}

Solution solveAnnuity(const FinancialProblem &p, long double i, long double n, int m)
{
    const char sep = p.separator;
    const bool due = p.type == FinancialType::AnnuityDue;
    if (1 + i <= 0)
        return failure(NoResultMessage);
    switch (p.unknown) {
    case FinancialUnknown::PresentValue:
    case FinancialUnknown::FutureValue: {
        if (p.ratePercent == 0 || p.payment == 0)
            return failure(NeedRateAndPayment);
        const bool present = p.unknown == FinancialUnknown::PresentValue;
        const long double v = (present ? presentValueFactor(i, n, due) : futureValueFactor(i, n, due)) * p.payment;
        if (!finite(v))
            return failure(NoResultMessage);
        return written({{present ? QStringLiteral("APVEnter") : QStringLiteral("AFVEnter"), amountText(v, sep)}}, true);
    }
    case FinancialUnknown::Payment: {
        if ((p.presentValue != 0 || p.futureValue != 0) && p.ratePercent == 0)
            return failure(NeedRate);
        if (p.presentValue == 0 && p.futureValue == 0)
            return written({}, true);   // nothing to compute from; the tape still gets the lines
        // From the future value when it is entered, else from the present value.
        const long double factor =
            p.futureValue != 0 ? futureValueFactor(i, n, due) : presentValueFactor(i, n, due);
        const long double pay = (p.futureValue != 0 ? p.futureValue : p.presentValue) / factor;
        if (!finite(pay) || factor == 0)
            return failure(NoResultMessage);
        return written({{QStringLiteral("APayEnter"), amountText(pay, sep)}}, true);
    }
    case FinancialUnknown::InterestRate: {
        const bool onPresent = p.presentValue != 0;
        if (!onPresent && p.futureValue == 0)
            return written({}, true);
        if (p.payment == 0)
            return failure(NeedPayment);
        const bool annualOneYear = m == 1 && p.years == 1;
        if (annualOneYear && due && onPresent)
            return Solution{.title = ErrorTitle, .message = DueOneYearRefused,
                            .texts = {{QStringLiteral("AIREnter"), QStringLiteral("0")}}};
        if (annualOneYear && !due && !onPresent)
            return Solution{.title = ErrorTitle, .message = OrdinaryOneYearRefused,
                            .texts = {{QStringLiteral("AIREnter"), QStringLiteral("0")}}};
        const long double target = (onPresent ? p.presentValue : p.futureValue) / p.payment;
        const long double highest = perPeriodRate(2, m, p.continuous);
        SearchResult found{SearchResult::BelowRange, 0};
        if (target > 0) {
            if (onPresent)
                found = searchRate([&](long double x) { return presentValueFactor(x, n, due); }, target, highest, false);
            else
                found = searchRate([&](long double x) { return futureValueFactor(x, n, due); }, target, highest, true);
        }
        // The check at the end where a search starts leaves "0", the other end an
        // emptied box: a discrete search starts at the low end, a continuous one
        // at the high end.
        const QString lowEnd = p.continuous ? QString() : QStringLiteral("0");
        const QString highEnd = p.continuous ? QStringLiteral("0") : QString();
        if (found.outcome == SearchResult::BelowRange)
            return Solution{.title = ErrorTitle, .message = NegativeRate, .texts = {{QStringLiteral("AIREnter"), lowEnd}}};
        if (found.outcome == SearchResult::AboveRange)
            return Solution{.title = ErrorTitle, .message = RateAbove200, .texts = {{QStringLiteral("AIREnter"), highEnd}}};
        const long double rate = annualPercent(found.rate, m, p.continuous);
        // The search on the present value writes no tape lines.
        return written({{QStringLiteral("AIREnter"), fixedText(rate, 10, 2, sep)}}, !onPresent);
    }
    }
    return {};
}

} // namespace

long double perPeriodRate(long double annualRate, int periodsPerYear, bool continuous)
{
    const long double m = periodsPerYear;
    return continuous ? std::expm1(annualRate / m) : annualRate / m;
}

long double presentValueFactor(long double i, long double n, bool due)
{
    const long double a = i == 0 ? n : (1 - RaiseToPower(1 + i, -n)) / i;
    return due ? a * (1 + i) : a;
}

long double futureValueFactor(long double i, long double n, bool due)
{
    const long double s = i == 0 ? n : (RaiseToPower(1 + i, n) - 1) / i;
    return due ? s * (1 + i) : s;
}

Solution solveFinancial(const FinancialProblem &p)
{
    const int m = periodsPerYear(p.period);
    const long double i = p.ratePercent != 0 ? perPeriodRate(p.ratePercent / 100, m, p.continuous) : 0;
    const long double n = static_cast<long double>(p.years) * m;
    if (n <= 0)
        return failure(NoResultMessage);
    return p.type == FinancialType::CompoundInterest ? solveCompound(p, i, n, m) : solveAnnuity(p, i, n, m);
}

TapeCalls financialTape(const FieldTexts &t)
{
    const int type = t["FinSelectGroup"].toInt();
    const int unknown = t["AnnuityGroup"].toInt();
    const QString pv = tapeLine(QStringLiteral("Present Value:"), t["APVEnter"]);
    const QString fv = tapeLine(QStringLiteral("Future Value:"), t["AFVEnter"]);
    const QString rate = tapeLine(QStringLiteral("Interest Rate (%):"), t["AIREnter"]);
    const QString period = tapeLine(t["FinPeriodLabel"], t["FinDropDownBox"]);
    const QString header = QStringLiteral("------ %1 ------").arg(FinancialTypeNames.value(type));
    if (type == int(FinancialType::CompoundInterest)) {
        switch (FinancialUnknown(unknown)) {
        case FinancialUnknown::PresentValue: return {{header, period, fv, rate, pv}};
        case FinancialUnknown::FutureValue: return {{header, period, pv, rate, fv}};
        default: return {{header, period, pv, fv, rate}};
        }
    }
    return {{header, period, pv, fv, rate}, {tapeLine(t["PaymentChoice"], t["APayEnter"])}};
}

Report financialReport(const FieldTexts &t)
{
    return tapeReport(financialTape(t));
}

FinancialProblem financialProblem(const Sheet &s)
{
    FinancialProblem p;
    p.type = FinancialType(s.index("FinSelectGroup"));
    p.unknown = FinancialUnknown(s.index("AnnuityGroup"));
    p.continuous = s.index("RateType") == 1;
    p.period = s.text("FinDropDownBox");
    p.years = s.index("YearEdit");
    p.presentValue = amountOf(s, "APVEnter");
    p.futureValue = amountOf(s, "AFVEnter");
    p.ratePercent = amountOf(s, "AIREnter");
    p.payment = amountOf(s, "APayEnter");
    p.separator = s.separator().toLatin1();
    return p;
}

FieldTexts financialTexts(const Sheet &s)
{
    FieldTexts t = s.reportTexts();
    t.set(QStringLiteral("FinSelectGroup"), QString::number(s.index("FinSelectGroup")));
    t.set(QStringLiteral("AnnuityGroup"), QString::number(s.index("AnnuityGroup")));
    t.set(QStringLiteral("PaymentChoice"), s.items("AnnuityGroup").value(int(FinancialUnknown::Payment)));
    return t;
}

bool financialCompound(const Sheet &s)
{
    return s.index("FinSelectGroup") == int(FinancialType::CompoundInterest);
}

bool financialPeriodFree(const Sheet &s)
{
    return !(financialCompound(s) && s.index("RateType") == 1);
}

void financialTypeChosen(Sheet &s)
{
    const QString group = QStringLiteral("AnnuityGroup");
    const bool wasCompound = s.text("FinPeriodLabel") == CompoundPeriodCaption;
    if (financialCompound(s)) {
        s.setText("FinPeriodLabel", CompoundPeriodCaption);
        if (s.index(group) == int(FinancialUnknown::Payment))
            s.setIndex(group, int(FinancialUnknown::FutureValue));
        financialRateTypeChosen(s);
    } else {
        s.setText("FinPeriodLabel", AnnuityPeriodCaption);
        if (wasCompound) {
            QStringList items = s.items(group);
            items[int(FinancialUnknown::Payment)] = PaymentChoiceAfterCompound;
            s.setItems(group, items, s.index(group));
        }
    }
}

void financialRateTypeChosen(Sheet &s)
{
    if (!financialPeriodFree(s))
        s.setIndex("FinDropDownBox", 0);
}

} // namespace velmar::financial
