#include "calculators/financial/rate_windows.h"

#include "calculators/financial/money_window.h"
#include "calculators/financial/rates.h"
#include "core/global.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>

namespace velmar::financial {

namespace {

using namespace design;

// ---- Interest ----------------------------------------------------------------------------------

constexpr Field InterestFields[] = {
    {.name = "NominalRateEnter", .rect = {176, 26, 130, 24}, .decimals = 4},
    {.name = "ActualRateEnter", .rect = {176, 54, 130, 24}, .decimals = 4},
};
constexpr Note InterestNotes[] = {
    {.name = "PeriodLabel", .text = "Compounding Period:", .rect = {8, 96, 164, 24}, .align = Align::Right},
};
constexpr Button InterestButtons[] = {
    {.name = "InterestSolveButton", .caption = "Sol&ve", .rect = {8, 130, 90, 26}, .hint = "Solve for value selected."},
};
const FrameOptions InterestFrame{
    .className = "TInterestForm",
    .caption = QStringLiteral("Interest"),
    .helpButton = QStringLiteral("InterestHelpButton"),
    .cancelButton = QStringLiteral("CloseInterestButton"),
    .copyButton = QStringLiteral("InterestCopyButton"),
    .printButton = QStringLiteral("InterestPrintButton"),
    .clearButton = QStringLiteral("InterestClear"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = {.fields = InterestFields, .notes = InterestNotes, .buttons = InterestButtons},
    .firstFocus = "NominalRateEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
};

// ---- Dividend ----------------------------------------------------------------------------------

constexpr Field DividendFields[] = {
    {.name = "DivEnter", .rect = {184, 26, 140, 24}, .maxLength = 13, .hint = "Enter/Show amount of dividend per share."},
    {.name = "PriceEnter", .rect = {184, 52, 140, 24}, .maxLength = 13, .hint = "Enter/Show price per share."},
    {.name = "YieldEnter", .rect = {184, 78, 140, 24}, .decimals = 4, .maxLength = 7,
     .hint = "Enter/Show % yield per share."},
};
constexpr Button DividendButtons[] = {
    {.name = "DivSolveButton", .caption = "Sol&ve", .rect = {8, 110, 90, 26},
     .hint = "Solve for selected value given other amounts."},
};
const FrameOptions DividendFrame{
    .className = "TDividendForm",
    .caption = QStringLiteral("Dividend Calculator"),
    .helpButton = QStringLiteral("DivHelpButton"),
    .cancelButton = QStringLiteral("DivExitButton"),
    .copyButton = QStringLiteral("DivCopyButton"),
    .printButton = QStringLiteral("DivPrintButton"),
    .clearButton = QStringLiteral("DividendClear"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = {.fields = DividendFields, .buttons = DividendButtons},
    .firstFocus = "DivEnter",
    .paintBackground = &CalcFinancialBack,
};

// ---- Pricing -----------------------------------------------------------------------------------

constexpr Field PricingFields[] = {
    {.name = "CostEnter", .rect = {184, 26, 130, 24}, .hint = "Enter/Show Cost of item."},
    {.name = "SellEnter", .rect = {184, 52, 130, 24}, .hint = "Enter/Show selling price of item."},
    {.name = "ProfitEnter", .rect = {184, 78, 130, 24}, .decimals = 3,
     .hint = "Enter/Show % gross profit margin (GPM)."},
};
constexpr Button PricingButtons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 110, 90, 26}, .hint = "Solve for selected data"},
};
const FrameOptions PricingFrame{
    .className = "TPricingForm",
    .caption = QStringLiteral("Pricing and Profit"),
    .helpButton = QStringLiteral("HelpButton"),
    .cancelButton = QStringLiteral("CloseButton"),
    .copyButton = QStringLiteral("PricingCopyButton"),
    .printButton = QStringLiteral("PricingPrintButton"),
    .clearButton = QStringLiteral("BitBtn1"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = {.fields = PricingFields, .buttons = PricingButtons},
    .firstFocus = "CostEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
};

// The group of choices beside the three (or two) boxes, the button rows, the
// boxes' look.
QButtonGroup *setUpSolver(CalculatorFrame &w, const char *group, const QString &caption, const QStringList &items,
                          int checked, const QString &hint, const QStringList &boxes, const QStringList &buttons)
{
    const int height = 24 + 26 * int(items.size());
    QButtonGroup *g = addRadioGroup(&w, group, caption, {8, 4, 166, height}, items, 24, 26, 1, 150);
    g->button(checked)->setChecked(true);
    w.control(group)->setToolTip(hint);
    for (const QString &box : boxes)
        styleAmountBox(w.field(box.toLatin1().constData()));
    arrangeMoneyButtons(w, QStringLiteral("Back to calculator."), {buttons.mid(0, 3), buttons.mid(3)});
    return g;
}

} // namespace

TInterestForm::TInterestForm(QWidget *owner)
    : CalculatorFrame(owner, InterestFrame)
{
    InterestGroup = setUpSolver(*this, "InterestGroup", QString(),
                                {QStringLiteral("Nominal Rate (%):"), QStringLiteral("Actual Rate (%):")}, 1,
                                QStringLiteral("Select \"Nominal Rate\" or \"Actual Rate\" given\ncompounding period "
                                               "and opposite value."),
                                {QStringLiteral("NominalRateEnter"), QStringLiteral("ActualRateEnter")},
                                {QStringLiteral("InterestSolveButton"), QStringLiteral("InterestClear"),
                                 QStringLiteral("InterestHelpButton"), QStringLiteral("InterestCopyButton"),
                                 QStringLiteral("InterestPrintButton"), QStringLiteral("CloseInterestButton")});
    PeriodDropDown = addList(this, "PeriodDropDown", {176, 96, 130, 24}, PeriodNames,
                             QStringLiteral("Select compounding period."));
    onClick("InterestSolveButton", [this] { InterestSolveButtonClick(); });
    onClear([this] { PeriodDropDown->setCurrentIndex(0); });
}

void TInterestForm::InterestSolveButtonClick()
{
    const Solution s = solveInterest(InterestUnknown(InterestGroup->checkedId()), valueOf(*this, "NominalRateEnter"),
                                     valueOf(*this, "ActualRateEnter"), PeriodDropDown->currentText(),
                                     userDecimalSeparator());
    showSolution(*this, s, [this] { return interestTape(shownTexts()); });
}

Report TInterestForm::report() const
{
    return interestReport(shownTexts());
}

TDividendForm::TDividendForm(QWidget *owner)
    : CalculatorFrame(owner, DividendFrame)
{
    DividendGroup = setUpSolver(*this, "DividendGroup", QStringLiteral("Dividend"),
                                {QStringLiteral("Dividend:"), QStringLiteral("Price per Share:"),
                                 QStringLiteral("Yield (%):")},
                                2, QStringLiteral("Select one to calculate after entering other two."),
                                {QStringLiteral("DivEnter"), QStringLiteral("PriceEnter"), QStringLiteral("YieldEnter")},
                                {QStringLiteral("DivSolveButton"), QStringLiteral("DividendClear"),
                                 QStringLiteral("DivHelpButton"), QStringLiteral("DivCopyButton"),
                                 QStringLiteral("DivPrintButton"), QStringLiteral("DivExitButton")});
    onClick("DivSolveButton", [this] { DivSolveButtonClick(); });
}

void TDividendForm::DivSolveButtonClick()
{
    const Solution s = solveDividend(DividendUnknown(DividendGroup->checkedId()), valueOf(*this, "DivEnter"),
                                     valueOf(*this, "PriceEnter"), valueOf(*this, "YieldEnter"), userDecimalSeparator());
    showSolution(*this, s, [this] { return dividendTape(shownTexts()); });
}

Report TDividendForm::report() const
{
    return dividendReport(shownTexts());
}

TPricingForm::TPricingForm(QWidget *owner)
    : CalculatorFrame(owner, PricingFrame)
{
    ProfitGroup = setUpSolver(*this, "ProfitGroup", QStringLiteral("Profit/Loss"),
                              {QStringLiteral("Cost:"), QStringLiteral("Selling Price:"),
                               QStringLiteral("Profit Margin (%):")},
                              0, QStringLiteral("Select one to calculate after other two."),
                              {QStringLiteral("CostEnter"), QStringLiteral("SellEnter"), QStringLiteral("ProfitEnter")},
                              {QStringLiteral("SolveButton"), QStringLiteral("BitBtn1"), QStringLiteral("HelpButton"),
                               QStringLiteral("PricingCopyButton"), QStringLiteral("PricingPrintButton"),
                               QStringLiteral("CloseButton")});
    onClick("SolveButton", [this] { SolveButtonClick(); });
}

void TPricingForm::SolveButtonClick()
{
    const Solution s = solvePricing(PricingUnknown(ProfitGroup->checkedId()), valueOf(*this, "CostEnter"),
                                    valueOf(*this, "SellEnter"), valueOf(*this, "ProfitEnter"), userDecimalSeparator());
    showSolution(*this, s, [this] { return pricingTape(shownTexts()); });
}

Report TPricingForm::report() const
{
    return pricingReport(shownTexts());
}

} // namespace velmar::financial
