#include "calculators/financial/financial_window.h"

#include "calculators/financial/financial.h"
#include "calculators/financial/financial_window_support.h"
#include "core/global.h"
#include "platform/message_service.h"


namespace velmar::financial {

namespace {

using namespace design;

// The boxes stand beside the four choices of AnnuityGroup. A rate beyond
// 1000 % a year is no rate anyone quotes (the searches stop at 200 %).
constexpr Field Fields[] = {
    amountBox({.name = "APVEnter", .rect = {150, 26, 156, 24}, .maxLength = 13, .hint = "Enter present value amount.", .min = 0,
     .max = MostAmount, .start = OpensEmpty, .what = "The present value"}),
    amountBox({.name = "AFVEnter", .rect = {150, 62, 156, 24}, .maxLength = 13, .hint = "Enter future value amount.", .min = 0,
     .max = MostAmount, .start = OpensEmpty, .what = "The future value"}),
    amountBox({.name = "AIREnter", .rect = {150, 98, 156, 24}, .decimals = 4, .maxLength = 13, .hint = "Enter interest rate.",
     .min = 0, .max = 1000, .start = OpensEmpty, .what = "The interest rate (%)"}),
    amountBox({.name = "APayEnter", .rect = {150, 134, 156, 24}, .maxLength = 13, .hint = "Enter amount of payment, if any.",
     .min = 0, .max = MostAmount, .start = OpensEmpty, .what = "The payment"}),
};

constexpr Note Notes[] = {
    {.name = "FinPeriodLabel", .text = " Payment  Periods:", .rect = {164, 238, 142, 18}},
};

constexpr design::Button Buttons[] = {
    {.name = "FinSolveButton", .caption = "Sol&ve", .rect = {8, 340, 90, 26}},
};

constexpr Item ValueChoices[] = {
    {.name = "AnnuityGroupItem0", .caption = "Present Value:", .rect = {8, 14, 122, 20}},
    {.name = "AnnuityGroupItem1", .caption = "Future Value:", .rect = {8, 50, 122, 20}},
    {.name = "AnnuityGroupItem2", .caption = "Interest Rate (%):", .rect = {8, 86, 122, 20}},
    {.name = "AnnuityGroupItem3", .caption = "Payment:", .rect = {8, 122, 122, 20}},
};
constexpr Item TypeChoices[] = {
    {.name = "FinSelectGroupItem0", .caption = FinancialTypeItems[0], .rect = {8, 20, 134, 20}},
    {.name = "FinSelectGroupItem1", .caption = FinancialTypeItems[1], .rect = {8, 40, 134, 20}},
    {.name = "FinSelectGroupItem2", .caption = FinancialTypeItems[2], .rect = {8, 60, 134, 20}},
};
constexpr Item RateChoices[] = {
    {.name = "RateTypeItem0", .caption = "Discrete", .rect = {8, 20, 126, 20}},
    {.name = "RateTypeItem1", .caption = "Continuous", .rect = {8, 40, 126, 20}},
};

// The term in whole years: 1 to 500.
constexpr Control Controls[] = {
    {.kind = ControlKind::Radios, .name = "AnnuityGroup", .rect = {8, 14, 138, 150}, .buttons = ValueChoices,
     .start = int(FinancialUnknown::PresentValue)},
    {.kind = ControlKind::Radios, .name = "FinSelectGroup", .rect = {8, 172, 150, 84}, .buttons = TypeChoices,
     .start = int(FinancialType::OrdinaryAnnuity), .caption = "Calculation Type"},
    {.kind = ControlKind::Radios, .name = "RateType", .rect = {164, 172, 142, 62}, .buttons = RateChoices,
     .caption = "Interest Rate"},
    {.kind = ControlKind::Choice, .name = "FinDropDownBox", .rect = {164, 256, 142, 24}, .items = PeriodItems},
    {.kind = ControlKind::Spin, .name = "YearEdit", .label = "Number of Years:", .labelRect = {8, 296, 140, 24},
     .rect = {150, 296, 76, 24}, .min = 1, .max = 500, .start = 1},
};

constexpr const char *TabOrder[] = {"APVEnter", "AFVEnter", "AIREnter", "APayEnter", "FinDropDownBox", "YearEdit"};

constexpr Unknown Unknowns[] = {
    {.field = "APVEnter", .choice = "AnnuityGroupItem0"},
    {.field = "AFVEnter", .choice = "AnnuityGroupItem1"},
    {.field = "AIREnter", .choice = "AnnuityGroupItem2"},
    {.field = "APayEnter", .choice = "AnnuityGroupItem3"},
};

Report financialSheetReport(const Sheet &s)
{
    return financialReport(financialTexts(s));
}

const FrameOptions FinancialFrame{
    .className = "TFinancialForm",
    .caption = QStringLiteral("Financial Calculations"),
    .helpButton = QStringLiteral("FinHelpButton"),
    .cancelButton = QStringLiteral("FinCloseButton"),
    .copyButton = QStringLiteral("FinCopyButton"),
    .printButton = QStringLiteral("FinPrintButton"),
    .clearButton = QStringLiteral("FinancialClear"),
    .design = {.fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls, .unknowns = Unknowns},
    .firstFocus = "APVEnter",
    .altOnlyAccelerators = false,
    .paintBackground = &CalcFinancialBack,
    .tabOrder = TabOrder,
    .computeButton = "FinSolveButton",
};

} // namespace

const design::Design &financialDesign()
{
    return FinancialFrame.design;
}

TFinancialForm::TFinancialForm(QWidget *owner)
    : CalculatorFrame(owner, FinancialFrame)
{
    onReport(financialSheetReport);
    arrangeMoneyButtons(*this, QString(),
                        {{QStringLiteral("FinSolveButton"), QStringLiteral("FinancialClear"), QStringLiteral("FinHelpButton")},
                         {QStringLiteral("FinCopyButton"), QStringLiteral("FinPrintButton"), QStringLiteral("FinCloseButton")}});

    onCompute("FinSolveButton", [this](Sheet &s) {
        solveOnSheet(this, s, {"APVEnter", "AFVEnter", "AIREnter", "APayEnter"}, {},
                     [&s] { return solveFinancial(financialProblem(s)); },
                     [&s](const FieldTexts &) { return financialTape(financialTexts(s)); });
    });
    onChange("FinSelectGroup", financialTypeChosen);
    onChange("RateType", financialRateTypeChosen);
    onChange("AnnuityGroup", [this](Sheet &s) {
        if (financialCompound(s) && s.index("AnnuityGroup") == int(FinancialUnknown::Payment)) {
            messages().error(this, PaymentForCompoundRefused, ErrorTitle);
            s.setIndex("AnnuityGroup", int(FinancialUnknown::FutureValue));
        }
    });
    onClear([](Sheet &s) {
        s.setIndex("FinDropDownBox", 0);
        s.setIndex("YearEdit", 1);
    });
    // Compound interest shows no payment; its continuous rate no period choice;
    // the choices read as the sheet names them.
    onShown([this](const Sheet &s) {
        const bool compound = financialCompound(s);
        showControl("AnnuityGroupItem3", !compound);
        showControl("APayEnter", !compound);
        enableControl("FinDropDownBox", financialPeriodFree(s));
    });
}

} // namespace velmar::financial
