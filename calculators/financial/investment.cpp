#include "calculators/financial/investment.h"

#include "platform/number_format.h"
#include "popup_calculator/calculator_math.h"

#include <cmath>

namespace velmar::financial {

int compoundingPosition(int setting)
{
    return setting >= 0 && setting < CompoundingNames.size() ? setting : DefaultCompounding;
}

Frequency frequency(int position, int days)
{
    const long double y = days == 366 ? 366 : 365;
    switch (position) {
    case 0: return {1, double(y)};
    case 1: return {3.5L, double(y / 3.5L)};
    case 2: return {7, double(y / 7)};
    case 3: return {14, double(y / 14)};
    case 4: return {y / 24, 24};
    case 5: return {y / 12, 12};
    case 6: return {y / 6, 6};
    case 7: return {y / 4, 4};
    case 8: return {y / 2, 2};
    case 9: return {y, 1};
    case 10: return {2 * y, 0.5};
    default: return {0.1L, 1};   // Simple, Continuous
    }
}

int daysInYear(const QString &text)
{
    return text == QLatin1String("366") ? 366 : 365;
}

namespace {

// Reads back a number as written into a box (two decimals).
long double shown(const QString &text, char sep)
{
    long double v = 0;
    return parseNumber(text.toStdString(), sep, v) == ParseStatus::Ok ? v : 0;
}

} // namespace

Solution solveInvestment(const InvestmentProblem &p)
{
    const char sep = p.separator;
    if (p.unknown == InvestmentUnknown::Nothing)
        return {};
    // Needed amounts first, then the return.
    switch (p.unknown) {
    case InvestmentUnknown::StartingAmount:
        if (p.target == 0)
            return failure(NeedTargetAmount);
        break;
    case InvestmentUnknown::TargetAmount:
        if (p.start == 0)
            return failure(NeedStartingAmount);
        break;
    default:
        if (p.start == 0 || p.target == 0)
            return failure(NeedStartingAndTarget);
        break;
    }
    if (p.returnPercent == 0)
        return failure(NeedReturn, NeedReturnTitle);

    const int y = p.daysInYear == 366 ? 366 : 365;
    const int comp = compoundingPosition(p.compounding);
    const Frequency interest = frequency(comp, y);
    const double q = p.unknown == InvestmentUnknown::PeriodicAmount ? frequency(p.howOften, y).perYear : interest.perYear;
    const bool simple = comp == 11, continuous = comp == 12;
    long double r = p.returnPercent / 100 / q;

    const long double n = p.term;
    long double days = n * y, unitsPerYear = 1;
    switch (p.termUnit) {
    case 0: days = n; unitsPerYear = y; break;
    case 1: days = 7 * n; unitsPerYear = y / 7.0L; break;
    case 2: days = n * (y == 366 ? 30.5L : 30.416666666666668L); unitsPerYear = 12; break;
    default: break;
    }
    const double periods = double(days / y * q);   // K
    const bool shortTerm = simple || days <= interest.daysPerPeriod;
    if (!simple && days <= interest.daysPerPeriod)
        r = r * q;
    const long double tax = p.taxPercent / 100;
    const long double inflation = p.inflationPercent / 100 / q;
    if (continuous)
        r = std::expm1(r);
    r = r - r * tax;

    auto amount = [sep](long double v) { return fixedText(v, 10, 2, sep); };
    Solution s{.tape = true};
    const bool usesGrowth = p.unknown == InvestmentUnknown::PeriodicAmount || !shortTerm;
    if (usesGrowth && r == 0)
        return failure(TaxTakesAllReturn);
    if (usesGrowth && !(1 + r > 0))
        return failure(NoResultMessage);
    const long double growth = RaiseToPower(1 + r, periods);
    const long double deflation = RaiseToPower(1 + inflation, periods);
    const long double accumulation = (growth - 1) / r;   // ((1 + r)^K - 1) / r

    auto finiteAll = [](std::initializer_list<long double> vs) {
        for (long double v : vs)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    switch (p.unknown) {
    case InvestmentUnknown::StartingAmount:
        if (shortTerm) {
            const long double start = p.target / (n * r / unitsPerYear + 1);
            if (!finiteAll({start}))
                return failure(NoResultMessage);
            s.texts = {{QStringLiteral("StartEnter"), amount(start)},
                       {QStringLiteral("InterestShow"), amount(p.target - start)},
                       {QStringLiteral("FutureShow"), amount(p.target)}};
        } else {
            const long double start = (p.target - p.amount * accumulation) / growth;
            const long double future = p.target / deflation;
            if (!finiteAll({start, future}) || !(deflation > 0))
                return failure(NoResultMessage);
            const QString startText = amount(start);
            // Interest earned: the difference of the two amounts as the boxes show them.
            s.texts = {{QStringLiteral("StartEnter"), startText},
                       {QStringLiteral("FutureShow"), amount(future)},
                       {QStringLiteral("InterestShow"), amount(p.target - shown(startText, sep))}};
        }
        break;
    case InvestmentUnknown::TargetAmount:
        if (shortTerm) {
            const long double earned = n * p.start / unitsPerYear * r;
            if (!finiteAll({earned, p.start + earned}))
                return failure(NoResultMessage);
            s.texts = {{QStringLiteral("InterestShow"), amount(earned)},
                       {QStringLiteral("TargetEnter"), amount(p.start + earned)},
                       {QStringLiteral("FutureShow"), amount(p.start + earned)}};
        } else {
            const long double target = p.start * growth + p.amount * accumulation;
            const long double future = target / deflation;
            if (!finiteAll({target, future}) || !(deflation > 0))
                return failure(NoResultMessage);
            const QString targetText = amount(target);
            s.texts = {{QStringLiteral("TargetEnter"), targetText},
                       {QStringLiteral("FutureShow"), amount(future)},
                       {QStringLiteral("InterestShow"), amount(shown(targetText, sep) - p.start)}};
        }
        break;
    default: {
        const long double periodic = (p.target - p.start * growth) / accumulation;
        const long double future = p.target / deflation;
        if (!finiteAll({periodic, future}) || accumulation == 0 || !(deflation > 0))
            return failure(NoResultMessage);
        s.texts = {{QStringLiteral("AmountEnter"), amount(periodic)}, {QStringLiteral("FutureShow"), amount(future)}};
        break;
    }
    }
    return s;
}

TapeCalls investmentTape(const FieldTexts &t)
{
    return {
        {QStringLiteral("------ Investment ------"), tapeLine(QStringLiteral("Starting amount:"), t["StartEnter"]),
         tapeLine(QStringLiteral("Target amount:"), t["TargetEnter"]),
         tapeLine(QStringLiteral("Future value:"), t["FutureShow"]),
         tapeLine(QStringLiteral("Interest earned:"), t["InterestShow"])},
        {QStringLiteral("Number of Periods: %1 %2").arg(t["NumberPeriodsSpin"], t["TypePeriod"]),
         tapeLine(QStringLiteral("% Return on Investment (expected):"), t["ReturnEnter"]),
         tapeLine(QStringLiteral("Interest compounding:"), t["IntComp"]),
         tapeLine(QStringLiteral("Investment  Amount:"), t["AmountEnter"]),
         tapeLine(QStringLiteral("How Often?:"), t["PeriodDropDownBox"])},
        {tapeLine(QStringLiteral("Tax rate (%):"), t["TaxEnter"]),
         tapeLine(QStringLiteral("Inflation rate (%):"), t["InflationEnter"])},
    };
}

Report investmentReport(const FieldTexts &t)
{
    return tapeReport(investmentTape(t));
}

InvestmentProblem investmentProblem(const Sheet &s)
{
    InvestmentProblem p;
    const int start = s.index("InvestStartGroup");
    if (s.index("PeriodicGroup") == 0)
        p.unknown = InvestmentUnknown::PeriodicAmount;
    else if (start >= 0)
        p.unknown = InvestmentUnknown(start);
    else
        p.unknown = InvestmentUnknown::Nothing;
    p.compounding = s.index("IntComp");
    p.howOften = s.index("PeriodDropDownBox");
    p.term = s.index("NumberPeriodsSpin");
    p.termUnit = s.index("TypePeriod");
    p.daysInYear = daysInYear(s.text("DaysInYear"));
    p.start = amountOf(s, "StartEnter");
    p.target = amountOf(s, "TargetEnter");
    p.returnPercent = amountOf(s, "ReturnEnter");
    p.amount = amountOf(s, "AmountEnter");
    p.taxPercent = amountOf(s, "TaxEnter");
    p.inflationPercent = amountOf(s, "InflationEnter");
    p.separator = s.separator().toLatin1();
    return p;
}

void investmentZeros(Sheet &s)
{
    for (const char *box : InvestmentZeroBoxes)
        if (s.isEmpty(QString::fromLatin1(box)))
            s.setShown(QString::fromLatin1(box), QStringLiteral("0"));
}

} // namespace velmar::financial
