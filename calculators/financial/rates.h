#pragma once
// The Interest, Dividend and Pricing windows (TInterestForm, TDividendForm,
// TPricingForm): nominal and actual annual rates; dividend, price per share and
// yield; cost, selling price and gross profit margin. A field holding 0 counts
// as not entered.

#include "calculators/financial/money_text.h"

namespace velmar::financial {

// ---- Interest ------------------------------------------------------------------------------

enum class InterestUnknown { NominalRate, ActualRate };
inline const QString NeedNominalRate = QStringLiteral("You must enter a value in the \"Nominal Rate\" field.");
inline const QString NeedActualRate = QStringLiteral("You must enter a value in the \"Actual Rate\" field.");

// The actual (effective) annual rate of a nominal rate compounded m times a year,
// and back; percent.
long double actualRate(long double nominalPercent, int m);
long double nominalRate(long double actualPercent, int m);

// Writes NominalRateEnter or ActualRateEnter as general(3).
Solution solveInterest(InterestUnknown unknown, long double nominalPercent, long double actualPercent,
                       const QString &period, char separator = '.');
// Four tape lines, one a call: NominalRateEnter, PeriodDropDown, ActualRateEnter, an empty line.
TapeCalls interestTape(const FieldTexts &t);
Report interestReport(const FieldTexts &t);

// ---- Dividend ------------------------------------------------------------------------------

enum class DividendUnknown { Dividend, Price, Yield };
inline const QString NeedYieldAndPrice =
    QStringLiteral("You must enter non-zero values in the \"Yield\" and \"Price per Share\" fields.");
inline const QString NeedYieldAndDividend =
    QStringLiteral("You must enter non-zero values in the \"Yield\" and \"Dividend\" fields.");
inline const QString NeedDividendAndPrice =
    QStringLiteral("You must enter non-zero values in the \"Dividend\" and \"Price per Share\" fields.");

// Writes DivEnter (fixed(10, 2)), PriceEnter (fixed(10, 2)) or YieldEnter (general(10)).
Solution solveDividend(DividendUnknown unknown, long double dividend, long double price, long double yieldPercent,
                       char separator = '.');
TapeCalls dividendTape(const FieldTexts &t);
Report dividendReport(const FieldTexts &t);

// ---- Pricing -------------------------------------------------------------------------------

enum class PricingUnknown { Cost, SellingPrice, Margin };
inline const QString NeedSellingPriceAndMargin =
    QStringLiteral("You must enter values in the \"Selling Price\" and \"Profit Margin\" fields");
inline const QString NeedCostAndMargin =
    QStringLiteral("You must enter values in the \"Cost\" and \"Profit Margin\" fields");
inline const QString NeedSellingPriceAndCost =
    QStringLiteral("You must enter values in the \"Selling Price\" and \"Cost\" fields");
inline const QString MarginOf100 =
    QStringLiteral("A profit margin of 100% leaves no cost: no selling price gives it.");

// Writes CostEnter, SellEnter (fixed(10, 2)) or ProfitEnter (fixed(10, 3)).
Solution solvePricing(PricingUnknown unknown, long double cost, long double selling, long double marginPercent,
                      char separator = '.');
TapeCalls pricingTape(const FieldTexts &t);
Report pricingReport(const FieldTexts &t);

// ---- On the windows' sheets ----------------------------------------------------------------
// The Solve of each window from its sheet: the value to solve from its radio
// group, the boxes' values (an empty box counts as 0).

Solution interestSolve(const Sheet &s);
Solution dividendSolve(const Sheet &s);
Solution pricingSolve(const Sheet &s);

// The windows' design tables.
const design::Design &interestDesign();
const design::Design &dividendDesign();
const design::Design &pricingDesign();

} // namespace velmar::financial
