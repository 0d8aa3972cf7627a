#include "calculators/financial/rates.h"

#include "popup_calculator/calculator_math.h"

#include <cmath>

namespace velmar::financial {

namespace {

Solution oneText(const char *name, const QString &text)
{
    if (text.isEmpty())
        return failure(NoResultMessage);
    return Solution{.texts = {{QString::fromLatin1(name), text}}, .tape = true};
}

} // namespace

long double actualRate(long double nominalPercent, int m)
{
    const long double base = 1 + nominalPercent / 100 / m;
    if (!(base > 0))
        return NAN;
    return (RaiseToPower(base, m) - 1) * 100;
}

long double nominalRate(long double actualPercent, int m)
{
    const long double base = 1 + actualPercent / 100;
    if (!(base > 0))
        return NAN;
    return m * (RaiseToPower(base, 1.0L / m) - 1) * 100;
}

Solution solveInterest(InterestUnknown unknown, long double nominalPercent, long double actualPercent,
                       const QString &period, char separator)
{
    const int m = periodsPerYear(period);
    if (unknown == InterestUnknown::ActualRate) {
        if (nominalPercent == 0)
            return failure(NeedNominalRate);
        return oneText("ActualRateEnter", generalText(actualRate(nominalPercent, m), 3, separator));
    }
    if (actualPercent == 0)
        return failure(NeedActualRate);
    return oneText("NominalRateEnter", generalText(nominalRate(actualPercent, m), 3, separator));
}

TapeCalls interestTape(const FieldTexts &t)
{
    return {{tapeLine(QStringLiteral("Nominal Rate (%):"), t["NominalRateEnter"])},
            {tapeLine(QStringLiteral("Compounding Period:"), t["PeriodDropDown"])},
            {tapeLine(QStringLiteral("Actual Rate (%):"), t["ActualRateEnter"])},
            {QString()}};
}

Report interestReport(const FieldTexts &t)
{
    return tapeReport(interestTape(t));
}

Solution solveDividend(DividendUnknown unknown, long double dividend, long double price, long double yieldPercent,
                       char separator)
{
    switch (unknown) {
    case DividendUnknown::Dividend:
        if (yieldPercent == 0 || price == 0)
            return failure(NeedYieldAndPrice);
        return oneText("DivEnter", fixedText(yieldPercent / 100 * price, 10, 2, separator));
    case DividendUnknown::Price:
        if (yieldPercent == 0 || dividend == 0)
            return failure(NeedYieldAndDividend);
        return oneText("PriceEnter", fixedText(dividend / yieldPercent * 100, 10, 2, separator));
    case DividendUnknown::Yield:
        if (dividend == 0 || price == 0)
            return failure(NeedDividendAndPrice);
        return oneText("YieldEnter", generalText(dividend / price * 100, 10, separator));
    }
    return {};
}

TapeCalls dividendTape(const FieldTexts &t)
{
    return {{QStringLiteral("------ Dividend ------"), tapeLine(QStringLiteral("Dividend:"), t["DivEnter"]),
             tapeLine(QStringLiteral("Price per Share:"), t["PriceEnter"]),
             tapeLine(QStringLiteral("Yield (%):"), t["YieldEnter"])}};
}

Report dividendReport(const FieldTexts &t)
{
    return tapeReport(dividendTape(t));
}

Solution solvePricing(PricingUnknown unknown, long double cost, long double selling, long double marginPercent,
                      char separator)
{
    switch (unknown) {
    case PricingUnknown::Cost:
        if (selling == 0 || marginPercent == 0)
            return failure(NeedSellingPriceAndMargin);
        return oneText("CostEnter", fixedText(selling - selling * marginPercent / 100, 10, 2, separator));
    case PricingUnknown::SellingPrice: {
        if (cost == 0 || marginPercent == 0)
            return failure(NeedCostAndMargin);
        const long double rest = 1 - marginPercent / 100;
        if (rest == 0)
            return failure(MarginOf100);
        return oneText("SellEnter", fixedText(cost / rest, 10, 2, separator));
    }
    case PricingUnknown::Margin:
        if (selling == 0 || cost == 0)
            return failure(NeedSellingPriceAndCost);
        return oneText("ProfitEnter", fixedText((selling - cost) / selling * 100, 10, 3, separator));
    }
    return {};
}

TapeCalls pricingTape(const FieldTexts &t)
{
    return {{QStringLiteral("------ Profit/Loss ------"), tapeLine(QStringLiteral("Cost:"), t["CostEnter"]),
             tapeLine(QStringLiteral("Selling Price:"), t["SellEnter"]),
             tapeLine(QStringLiteral("Profit Margin (%):"), t["ProfitEnter"])}};
}

Report pricingReport(const FieldTexts &t)
{
    return tapeReport(pricingTape(t));
}

// ---- On the windows' sheets ----------------------------------------------------------------

Solution interestSolve(const Sheet &s)
{
    return solveInterest(InterestUnknown(s.index("InterestGroup")), amountOf(s, "NominalRateEnter"),
                         amountOf(s, "ActualRateEnter"), s.text("PeriodDropDown"),
                         s.separator().toLatin1());
}

Solution dividendSolve(const Sheet &s)
{
    return solveDividend(DividendUnknown(s.index("DividendGroup")), amountOf(s, "DivEnter"),
                         amountOf(s, "PriceEnter"), amountOf(s, "YieldEnter"), s.separator().toLatin1());
}

Solution pricingSolve(const Sheet &s)
{
    return solvePricing(PricingUnknown(s.index("ProfitGroup")), amountOf(s, "CostEnter"),
                        amountOf(s, "SellEnter"), amountOf(s, "ProfitEnter"), s.separator().toLatin1());
}

} // namespace velmar::financial
