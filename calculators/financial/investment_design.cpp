#include "calculators/financial/investment.h"
#include "calculators/financial/money_rows.h"

namespace velmar::financial {

namespace investment_design {

using namespace design;

// The rates are percentages a year: a return or inflation beyond 1000 % is no
// figure to plan with; inflation may be negative (falling prices) down to -50 %.
constexpr double MostRate = 1000;

// The two amount boxes stand in InvestStartGroup beside its choices, the
// periodic amount in PeriodicGroup beside its choice (design coordinates of the
// window; they are raised over the groups).
constexpr Field Fields[] = {
    amountBox({.name = "StartEnter", .rect = {150, 24, 146, 24}, .min = 0, .max = MostAmount, .opensEmpty = true,
     .what = "The starting amount"}),
    amountBox({.name = "TargetEnter", .rect = {150, 52, 146, 24}, .min = 0, .max = MostAmount, .opensEmpty = true,
     .what = "The target amount"}),
    amountBox({.name = "InterestShow", .rect = {150, 86, 154, 24}, .kind = Kind::Result}),
    amountBox({.name = "FutureShow", .rect = {150, 114, 154, 24}, .kind = Kind::Result}),
    {.name = "ReturnEnter", .rect = {234, 174, 70, 24}, .decimals = 4, .min = 0, .max = MostRate,
     .opensEmpty = true, .what = "The % return on investment (expected)"},
    {.name = "AmountEnter", .rect = {172, 250, 124, 24}, .min = 0, .max = MostAmount,
     .opensEmpty = true, .what = "The periodic amount"},
    {.name = "TaxEnter", .rect = {100, 318, 50, 24}, .decimals = 4, .min = 0, .max = 100,
     .opensEmpty = true, .what = "The tax rate (%)"},
    {.name = "InflationEnter", .rect = {254, 318, 50, 24}, .decimals = 4, .min = -50, .max = MostRate,
     .opensEmpty = true, .what = "The inflation rate (%)"},
};

constexpr Note Notes[] = {
    {.name = "InterestEarnedLabel", .text = "Interest earned:", .rect = {8, 86, 138, 24}, .align = Align::Right},
    {.name = "FutureLabel", .text = "Future value:", .rect = {8, 114, 138, 24}, .align = Align::Right},
    {.name = "NumberPeriodslabel", .text = "Number of Periods:", .rect = {8, 144, 138, 24}, .align = Align::Right},
    {.name = "ReturnLabel", .text = "% Return on Investment (expected):", .rect = {2, 174, 228, 24},
     .align = Align::Right},
    {.name = "IntCompLabel", .text = "Interest compounding:", .rect = {8, 204, 138, 24}, .align = Align::Right},
    {.name = "PeriodicLabel", .text = "Amount:", .rect = {118, 250, 50, 24}, .align = Align::Right},
    {.name = "HowOftenLabel", .text = "How Often?:", .rect = {16, 280, 98, 24}, .align = Align::Right},
    {.name = "TaxLabel", .text = "Tax rate (%):", .rect = {8, 318, 88, 24}, .align = Align::Right},
    {.name = "InflationLabel", .text = "Inflation rate (%):", .rect = {150, 318, 100, 24}, .align = Align::Right},
    {.name = "Label1", .text = "Days in Year:", .rect = {8, 348, 88, 24}, .align = Align::Right},
};

constexpr design::Button Buttons[] = {
    {.name = "SolveButton", .caption = "Sol&ve", .rect = {8, 380, 90, 26}},
};

constexpr Item StartChoices[] = {
    {.name = "InvestStartGroupItem0", .caption = "Starting amount:", .rect = {8, 24, 130, 20}},
    {.name = "InvestStartGroupItem1", .caption = "Target amount:", .rect = {8, 52, 130, 20}},
};
constexpr Item PeriodicChoice[] = {
    {.name = "PeriodicRadio", .caption = "Investment ", .rect = {8, 20, 100, 22}},
};
constexpr const char *DaysInYearItems[] = {"365", "366"};
// "Bimonthly" and "Years" at each opening; "Semiannual" unless the setting says otherwise.
constexpr int Bimonthly = 6, Years = 3;

constexpr Control Controls[] = {
    RadioGroup{.name = "InvestStartGroup", .rect = {8, 2, 296, 80}, .buttons = StartChoices,
               .index = int(InvestmentUnknown::TargetAmount), .caption = "Starting Investment"},
    SpinBox{.name = "NumberPeriodsSpin", .rect = {150, 144, 70, 24}, .min = 1, .max = 10000,
            .value = 1, .what = "The number of periods"},
    Choice{.name = "TypePeriod", .rect = {224, 144, 80, 24}, .items = TermUnitItems,
           .index = Years},
    Choice{.name = "IntComp", .rect = {150, 204, 154, 24}, .items = CompoundingItems,
           .index = DefaultCompounding, .setting = {"Investment", "Compounding"}},
    // No choice at the start: the starting group's is the one made.
    RadioGroup{.name = "PeriodicGroup", .rect = {8, 232, 296, 80}, .buttons = PeriodicChoice,
               .opensEmpty = true, .caption = "Periodic Investment"},
    Choice{.name = "PeriodDropDownBox", .parent = "PeriodicGroup", .rect = {110, 48, 178, 24},
           .items = std::span(CompoundingItems).first(HowOftenCount), .index = Bimonthly},
    Choice{.name = "DaysInYear", .rect = {100, 348, 70, 24}, .items = DaysInYearItems,
           .editable = true},
};

constexpr Unknown Unknowns[] = {
    {.field = "StartEnter", .choice = "InvestStartGroupItem0"},
    {.field = "TargetEnter", .choice = "InvestStartGroupItem1"},
    {.field = "AmountEnter", .choice = "PeriodicRadio"},
};

constexpr Design Table{.fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls,
                       .unknowns = Unknowns};

} // namespace investment_design

const design::Design &investmentDesign()
{
    return investment_design::Table;
}

} // namespace velmar::financial
