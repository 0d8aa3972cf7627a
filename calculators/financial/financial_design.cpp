#include "calculators/financial/financial.h"
#include "calculators/financial/money_rows.h"

namespace velmar::financial {

namespace financial_design {

using namespace design;

// The boxes stand beside the four choices of AnnuityGroup. A rate beyond
// 1000 % a year is no rate anyone quotes (the searches stop at 200 %).
constexpr Field Fields[] = {
    amountBox({.name = "APVEnter", .rect = {150, 26, 156, 24}, .maxLength = 13, .hint = "Enter present value amount.", .min = 0,
     .max = MostAmount, .opensEmpty = true, .what = "The present value"}),
    amountBox({.name = "AFVEnter", .rect = {150, 62, 156, 24}, .maxLength = 13, .hint = "Enter future value amount.", .min = 0,
     .max = MostAmount, .opensEmpty = true, .what = "The future value"}),
    amountBox({.name = "AIREnter", .rect = {150, 98, 156, 24}, .decimals = 4, .maxLength = 13, .hint = "Enter interest rate.",
     .min = 0, .max = 1000, .opensEmpty = true, .what = "The interest rate (%)"}),
    amountBox({.name = "APayEnter", .rect = {150, 134, 156, 24}, .maxLength = 13, .hint = "Enter amount of payment, if any.",
     .min = 0, .max = MostAmount, .opensEmpty = true, .what = "The payment"}),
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
    RadioGroup{.name = "AnnuityGroup", .rect = {8, 14, 138, 150}, .buttons = ValueChoices,
               .index = int(FinancialUnknown::PresentValue)},
    RadioGroup{.name = "FinSelectGroup", .rect = {8, 172, 150, 84}, .buttons = TypeChoices,
               .index = int(FinancialType::OrdinaryAnnuity), .caption = "Calculation Type"},
    RadioGroup{.name = "RateType", .rect = {164, 172, 142, 62}, .buttons = RateChoices,
               .caption = "Interest Rate"},
    Choice{.name = "FinDropDownBox", .rect = {164, 256, 142, 24}, .items = PeriodItems},
    SpinBox{.name = "YearEdit", .label = "Number of Years:", .labelRect = {8, 296, 140, 24},
            .rect = {150, 296, 76, 24}, .min = 1, .max = 500, .value = 1},
};

constexpr Unknown Unknowns[] = {
    {.field = "APVEnter", .choice = "AnnuityGroupItem0"},
    {.field = "AFVEnter", .choice = "AnnuityGroupItem1"},
    {.field = "AIREnter", .choice = "AnnuityGroupItem2"},
    {.field = "APayEnter", .choice = "AnnuityGroupItem3"},
};

constexpr Design Table{.fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls,
                       .unknowns = Unknowns};

} // namespace financial_design

const design::Design &financialDesign()
{
    return financial_design::Table;
}

} // namespace velmar::financial
