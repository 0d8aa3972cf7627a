#include "calculators/financial/rate_windows.h"

#include "calculators/financial/financial_window_support.h"
#include "calculators/financial/rates.h"
#include "core/global.h"

namespace velmar::financial {

namespace {

constexpr const char *InterestTabOrder[] = {"NominalRateEnter", "ActualRateEnter", "PeriodDropDown"};
const FrameOptions InterestFrame{
    .className = "TInterestForm",
    .caption = QStringLiteral("Interest"),
    .helpButton = QStringLiteral("InterestHelpButton"),
    .cancelButton = QStringLiteral("CloseInterestButton"),
    .copyButton = QStringLiteral("InterestCopyButton"),
    .printButton = QStringLiteral("InterestPrintButton"),
    .clearButton = QStringLiteral("InterestClear"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = interestDesign(),
    .firstFocus = "NominalRateEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
    .tabOrder = InterestTabOrder,
    .computeButton = "InterestSolveButton",
};

constexpr const char *DividendTabOrder[] = {"DivEnter", "PriceEnter", "YieldEnter"};
const FrameOptions DividendFrame{
    .className = "TDividendForm",
    .caption = QStringLiteral("Dividend Calculator"),
    .helpButton = QStringLiteral("DivHelpButton"),
    .cancelButton = QStringLiteral("DivExitButton"),
    .copyButton = QStringLiteral("DivCopyButton"),
    .printButton = QStringLiteral("DivPrintButton"),
    .clearButton = QStringLiteral("DividendClear"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = dividendDesign(),
    .firstFocus = "DivEnter",
    .paintBackground = &CalcFinancialBack,
    .tabOrder = DividendTabOrder,
    .computeButton = "DivSolveButton",
};

constexpr const char *PricingTabOrder[] = {"CostEnter", "SellEnter", "ProfitEnter"};
const FrameOptions PricingFrame{
    .className = "TPricingForm",
    .caption = QStringLiteral("Pricing and Profit"),
    .helpButton = QStringLiteral("HelpButton"),
    .cancelButton = QStringLiteral("CloseButton"),
    .copyButton = QStringLiteral("PricingCopyButton"),
    .printButton = QStringLiteral("PricingPrintButton"),
    .clearButton = QStringLiteral("BitBtn1"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = pricingDesign(),
    .firstFocus = "CostEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
    .tabOrder = PricingTabOrder,
    .computeButton = "SolveButton",
};

// The two button rows: Solve, Clear, Help over Copy, Print, Close.
void setUpSolver(CalculatorFrame &w, const QStringList &buttons)
{
    arrangeMoneyButtons(w, QStringLiteral("Back to calculator."), {buttons.mid(0, 3), buttons.mid(3)});
}

} // namespace

TInterestForm::TInterestForm(QWidget *owner)
    : CalculatorFrame(owner, InterestFrame)
{
    onReport(interestReport);
    setUpSolver(*this, {QStringLiteral("InterestSolveButton"), QStringLiteral("InterestClear"),
                 QStringLiteral("InterestHelpButton"), QStringLiteral("InterestCopyButton"),
                 QStringLiteral("InterestPrintButton"), QStringLiteral("CloseInterestButton")});
    buttonControl("InterestSolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"NominalRateEnter", "ActualRateEnter"}, {}, [&s] { return interestSolve(s); },
                     interestTape);
    });
    // Clear puts the period back to "Annual" too.
    onClear([](Sheet &s) { s.setIndex("PeriodDropDown", 0); });
}

TDividendForm::TDividendForm(QWidget *owner)
    : CalculatorFrame(owner, DividendFrame)
{
    onReport(dividendReport);
    setUpSolver(*this, {QStringLiteral("DivSolveButton"), QStringLiteral("DividendClear"), QStringLiteral("DivHelpButton"),
                 QStringLiteral("DivCopyButton"), QStringLiteral("DivPrintButton"), QStringLiteral("DivExitButton")});
    buttonControl("DivSolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"DivEnter", "PriceEnter", "YieldEnter"}, {}, [&s] { return dividendSolve(s); },
                     dividendTape);
    });
}

TPricingForm::TPricingForm(QWidget *owner)
    : CalculatorFrame(owner, PricingFrame)
{
    onReport(pricingReport);
    setUpSolver(*this, {QStringLiteral("SolveButton"), QStringLiteral("BitBtn1"), QStringLiteral("HelpButton"),
                 QStringLiteral("PricingCopyButton"), QStringLiteral("PricingPrintButton"),
                 QStringLiteral("CloseButton")});
    buttonControl("SolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"CostEnter", "SellEnter", "ProfitEnter"}, {}, [&s] { return pricingSolve(s); },
                     pricingTape);
    });
}

} // namespace velmar::financial
