#include "calculators/financial/investment_window.h"

#include "calculators/financial/financial_window_support.h"
#include "calculators/financial/investment.h"
#include "core/global.h"

namespace velmar::financial {

namespace {

constexpr const char *InvestmentTabOrder[] = {"StartEnter",  "TargetEnter", "NumberPeriodsSpin", "TypePeriod",
                                              "ReturnEnter", "IntComp",     "AmountEnter",       "PeriodDropDownBox",
                                              "TaxEnter",    "InflationEnter", "DaysInYear"};

const FrameOptions InvestFrame{
    .className = "TInvestForm",
    .caption = QStringLiteral("Investments"),
    .helpButton = QStringLiteral("BitBtn1"),
    .cancelButton = QStringLiteral("BitBtn2"),
    .copyButton = QStringLiteral("InvestCopyButton"),
    .printButton = QStringLiteral("InvestPrintButton"),
    .clearButton = QStringLiteral("InvestmentClear"),
    .design = investmentDesign(),
    .firstFocus = "StartEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
    .tabOrder = InvestmentTabOrder,
    .computeButton = "SolveButton",
};

} // namespace

TInvestForm::TInvestForm(QWidget *owner)
    : CalculatorFrame(owner, InvestFrame)
{
    onReport(investmentReport);

    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("SolveButton"), QStringLiteral("InvestmentClear"), QStringLiteral("BitBtn1")},
                         {QStringLiteral("InvestCopyButton"), QStringLiteral("InvestPrintButton"),
                          QStringLiteral("BitBtn2")}});
    buttonControl("SolveButton").onCompute([this](Sheet &s) {
        solveOnSheet(this, s, {"StartEnter", "TargetEnter", "ReturnEnter", "AmountEnter", "TaxEnter", "InflationEnter"},
                     {"InterestShow", "FutureShow"}, [&s] { return solveInvestment(investmentProblem(s)); },
                     investmentTape);
    });
    // The three ways to solve exclude each other.
    radioGroup("InvestStartGroup").onChange([](Sheet &s) { s.setIndex("PeriodicGroup", -1); });
    radioGroup("PeriodicGroup").onChange([](Sheet &s) { s.setIndex("InvestStartGroup", -1); });
    // The return, amount, tax and inflation boxes hold "0" at the start, after
    // Clear, and when left empty.
    run(investmentZeros);
    for (const char *name : InvestmentZeroBoxes)
        numberField(name).onLeft(investmentZeros);
    // Clear: the term back to 1, no periodic choice, "Annual" how often.
    onClear([](Sheet &s) {
        investmentZeros(s);
        s.setIndex("NumberPeriodsSpin", 1);
        s.setIndex("PeriodicGroup", -1);
        s.setIndex("PeriodDropDownBox", CompoundingNames.indexOf(QStringLiteral("Annual")));
    });
}

} // namespace velmar::financial
