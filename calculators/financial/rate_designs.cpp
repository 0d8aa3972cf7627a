#include "calculators/financial/rates.h"
#include "calculators/financial/money_rows.h"

namespace velmar::financial {

namespace rate_designs {

using namespace design;

// The choices of the value to solve, one beside each box.
constexpr Rect choiceGroup(int choices)
{
    return {8, 4, 166, 24 + 26 * choices};
}
constexpr Rect choice(int j)
{
    return {8, 24 + 26 * j, 150, 20};
}

// A rate beyond 1000 % a year is no rate anyone quotes.
constexpr double MostRate = 1000;

// ---- Interest ----------------------------------------------------------------------------------

constexpr Field InterestFields[] = {
    amountBox({.name = "NominalRateEnter", .rect = {176, 26, 130, 24}, .decimals = 4, .min = 0, .max = MostRate,
     .opensEmpty = true, .what = "The nominal rate (%)"}),
    amountBox({.name = "ActualRateEnter", .rect = {176, 54, 130, 24}, .decimals = 4, .min = 0, .max = MostRate,
     .opensEmpty = true, .what = "The actual rate (%)"}),
};
constexpr Note InterestNotes[] = {
    {.name = "PeriodLabel", .text = "Compounding Period:", .rect = {8, 96, 164, 24}, .align = Align::Right},
};
constexpr Button InterestButtons[] = {
    {.name = "InterestSolveButton", .caption = "Sol&ve", .rect = {8, 130, 90, 26}, .hint = "Solve for value selected."},
};
constexpr Item InterestChoices[] = {
    {.name = "InterestGroupItem0", .caption = "Nominal Rate (%):", .rect = choice(0)},
    {.name = "InterestGroupItem1", .caption = "Actual Rate (%):", .rect = choice(1)},
};
constexpr Control InterestControls[] = {
    RadioGroup{.name = "InterestGroup", .rect = choiceGroup(2), .buttons = InterestChoices,
               .index = int(InterestUnknown::ActualRate),
               .hint = "Select \"Nominal Rate\" or \"Actual Rate\" given\ncompounding period and opposite value."},
    Choice{.name = "PeriodDropDown", .rect = {176, 96, 130, 24}, .items = PeriodItems,
           .hint = "Select compounding period."},
};
constexpr Unknown InterestUnknowns[] = {
    {.field = "NominalRateEnter", .choice = "InterestGroupItem0"},
    {.field = "ActualRateEnter", .choice = "InterestGroupItem1"},
};

// ---- Dividend ----------------------------------------------------------------------------------

constexpr Field DividendFields[] = {
    amountBox({.name = "DivEnter", .rect = {184, 26, 140, 24}, .maxLength = 13, .hint = "Enter/Show amount of dividend per share.",
     .min = 0, .max = MostAmount, .opensEmpty = true, .what = "The dividend"}),
    amountBox({.name = "PriceEnter", .rect = {184, 52, 140, 24}, .maxLength = 13, .hint = "Enter/Show price per share.",
     .min = 0, .max = MostAmount, .opensEmpty = true, .what = "The price per share"}),
    amountBox({.name = "YieldEnter", .rect = {184, 78, 140, 24}, .decimals = 4, .maxLength = 7,
     .hint = "Enter/Show % yield per share.", .min = 0, .max = MostRate, .opensEmpty = true,
     .what = "The yield (%)"}),
};
constexpr Button DividendButtons[] = {
    {.name = "DivSolveButton", .caption = "Sol&ve", .rect = {8, 110, 90, 26},
     .hint = "Solve for selected value given other amounts."},
};
constexpr Item DividendChoices[] = {
    {.name = "DividendGroupItem0", .caption = "Dividend:", .rect = choice(0)},
    {.name = "DividendGroupItem1", .caption = "Price per Share:", .rect = choice(1)},
    {.name = "DividendGroupItem2", .caption = "Yield (%):", .rect = choice(2)},
};
constexpr Control DividendControls[] = {
    RadioGroup{.name = "DividendGroup", .rect = choiceGroup(3), .buttons = DividendChoices,
               .index = int(DividendUnknown::Yield), .caption = "Dividend",
               .hint = "Select one to calculate after entering other two."},
};
constexpr Unknown DividendUnknowns[] = {
    {.field = "DivEnter", .choice = "DividendGroupItem0"},
    {.field = "PriceEnter", .choice = "DividendGroupItem1"},
    {.field = "YieldEnter", .choice = "DividendGroupItem2"},
};

// ---- Pricing -----------------------------------------------------------------------------------

// A margin is a share of the selling price: at most 100 %; below 0 a loss,
// down to a cost eleven times the price.
constexpr Field PricingFields[] = {
    amountBox({.name = "CostEnter", .rect = {184, 26, 130, 24}, .hint = "Enter/Show Cost of item.", .min = 0, .max = MostAmount,
     .opensEmpty = true, .what = "The cost"}),
    amountBox({.name = "SellEnter", .rect = {184, 52, 130, 24}, .hint = "Enter/Show selling price of item.", .min = 0,
     .max = MostAmount, .opensEmpty = true, .what = "The selling price"}),
    amountBox({.name = "ProfitEnter", .rect = {184, 78, 130, 24}, .decimals = 3, .hint = "Enter/Show % gross profit margin (GPM).",
     .min = -1000, .max = 100, .opensEmpty = true, .what = "The profit margin (%)"}),
};
constexpr Button PricingButtons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 110, 90, 26}, .hint = "Solve for selected data"},
};
constexpr Item PricingChoices[] = {
    {.name = "ProfitGroupItem0", .caption = "Cost:", .rect = choice(0)},
    {.name = "ProfitGroupItem1", .caption = "Selling Price:", .rect = choice(1)},
    {.name = "ProfitGroupItem2", .caption = "Profit Margin (%):", .rect = choice(2)},
};
constexpr Control PricingControls[] = {
    RadioGroup{.name = "ProfitGroup", .rect = choiceGroup(3), .buttons = PricingChoices,
               .index = int(PricingUnknown::Cost), .caption = "Profit/Loss", .hint = "Select one to calculate after other two."},
};
constexpr Unknown PricingUnknowns[] = {
    {.field = "CostEnter", .choice = "ProfitGroupItem0"},
    {.field = "SellEnter", .choice = "ProfitGroupItem1"},
    {.field = "ProfitEnter", .choice = "ProfitGroupItem2"},
};

constexpr Design InterestTable{.fields = InterestFields, .notes = InterestNotes, .buttons = InterestButtons,
                               .controls = InterestControls, .unknowns = InterestUnknowns};
constexpr Design DividendTable{.fields = DividendFields, .buttons = DividendButtons, .controls = DividendControls,
                               .unknowns = DividendUnknowns};
constexpr Design PricingTable{.fields = PricingFields, .buttons = PricingButtons, .controls = PricingControls,
                              .unknowns = PricingUnknowns};

} // namespace rate_designs

const design::Design &interestDesign()
{
    return rate_designs::InterestTable;
}

const design::Design &dividendDesign()
{
    return rate_designs::DividendTable;
}

const design::Design &pricingDesign()
{
    return rate_designs::PricingTable;
}

} // namespace velmar::financial
