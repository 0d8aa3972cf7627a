#include "calculators/financial/inflation.h"
#include "calculators/financial/money_rows.h"

namespace velmar::financial {

namespace inflation_design {

using namespace design;

constexpr Field Fields[] = {
    amountBox({.name = "DollarEdit", .rect = {230, 16, 146, 24}, .hint = "Enter dollar value in starting year", .min = 0,
     .max = MostAmount, .start = 0, .what = "The dollar amount"}),
    amountBox({.name = "PowerEdit", .rect = {8, 88, 146, 24}, .hint = "Enter buying power in ending year", .min = 0,
     .max = MostAmount, .start = 0, .what = "The buying power"}),
};

constexpr Note Notes[] = {
    {.name = "DollarAmountLabel", .text = "dollar amount ", .rect = {134, 16, 94, 24}},
    {.name = "FromInLabel", .text = "in", .rect = {8, 52, 24, 24}},
    {.name = "BuyingPowerLabel", .text = "has the buying power of", .rect = {124, 52, 200, 24}},
    {.name = "ToInLabel", .text = "in", .rect = {162, 88, 24, 24}},
};

constexpr Button Buttons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 150, 90, 26},
     .hint = "Solve for inflation values using\namounts entered."},
};

// The Solve computes the amount left empty, or the one not typed last.
constexpr Unknown Unknowns[] = {{.field = "DollarEdit"}, {.field = "PowerEdit"}};

constexpr const char *CountryItems[] = {"United States", "Australian"};

// The sentence: country, amount; starting year; ending amount, ending year.
// Each country has its own year lists in the same places, those of the other
// country hidden.
// The year lists are the logic's tables: the controls are made on first use.
const Control *controls()
{
    static const Control c[] = {
        Choice{.name = "CountryCombo", .rect = {8, 16, 122, 24}, .items = CountryItems,
               .setting = {"CPI", "Country"}},
        Choice{.name = "FromYearCombo", .rect = {36, 52, 82, 24},
               .items = yearItems(Country::UnitedStates), .hint = "Select starting year"},
        Choice{.name = "AusFromYearCombo", .rect = {36, 52, 82, 24},
               .items = yearItems(Country::Australian), .hint = "Select starting year"},
        Choice{.name = "ToYearCombo", .rect = {190, 88, 82, 24},
               .items = yearItems(Country::UnitedStates), .index = int(yearItems(Country::UnitedStates).size()) - 1,
               .hint = "Select ending year"},
        Choice{.name = "AusToYearCombo", .rect = {190, 88, 82, 24},
               .items = yearItems(Country::Australian), .index = int(yearItems(Country::Australian).size()) - 1,
               .hint = "Select ending year"},
    };
    return c;
}
constexpr int ControlCount = 5;

} // namespace inflation_design

const design::Design &inflationDesign()
{
    using namespace inflation_design;
    static const Design table{.fields = Fields, .notes = Notes, .buttons = Buttons,
                              .controls = std::span<const Control>(controls(), ControlCount), .unknowns = Unknowns};
    return table;
}

} // namespace velmar::financial
