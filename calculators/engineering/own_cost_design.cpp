#include "calculators/engineering/own_cost.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace own_cost_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Cost of Ownership", {8, 6, 456, 34}),
    panel("Panel1", {8, 46, 624, 352}),
    group("PriceGroup", " Delivered Price (total, incl. attachments) ", {6, 2, 302, 48}, "Panel1"),
    group("ResidualValueGroup", " Residual Value at Replacement ", {6, 52, 302, 96}, "Panel1"),
    group("ARIGroup", " Adjust Residual for Inflation ", {6, 150, 302, 72}, "Panel1"),
    group("OperatingCostGroup", " Total Operating Cost ", {6, 224, 302, 66}, "Panel1"),
    group("InterestCostGroup", "Interest Cost and Depreciation per Hour", {316, 2, 302, 144}, "Panel1"),
    group("InsuranceGroup", "Insurance Cost per Hour", {316, 150, 302, 96}, "Panel1"),
    group("TaxGroup", " Other Fixed Costs ", {316, 250, 302, 96}, "Panel1"),
};

// Prices and yearly costs up to a thousand million; a use of up to a million
// hours, kilometres or miles a year; a life of up to a hundred years; rates in
// per cent. An anticipated inflation of -100 % or less would leave nothing of
// the residual value, and one above 100 % a year is no forecast.
constexpr double MostPrice = 1e9, MostUse = 1e6, MostLife = 100;

constexpr Field Fields[] = {
    {.name = "OCEdit", .parent = "OperatingCostGroup",
     .label = "Hourly operating cost (fuel, repairs, maintenance, etc.):", .labelRect = {4, 18, 182, 40},
     .rect = {190, 26, 104, 22}, .hint = "Enter total operating costs per hour", .min = 0, .max = 1e6,
     .what = "The operating cost per unit of use", .wraps = true},
    {.name = "THCOEdit", .parent = "Panel1", .label = "Ownership cost per hour:", .labelRect = {6, 296, 226, 22},
     .rect = {236, 296, 72, 22}, .kind = Kind::Result},
    {.name = "THCOOEdit", .parent = "Panel1", .label = "Owning and operating cost per hour:",
     .labelRect = {6, 322, 226, 22}, .rect = {236, 322, 72, 22}, .kind = Kind::Result},
};

constexpr Field Price[] = {
    {.name = "DPEdit", .label = "Delivered price:", .min = 0, .max = MostPrice},
};
constexpr Field Residual[] = {
    {.name = "RVDPEdit", .label = "Delivered price:", .min = 0, .max = MostPrice},
    {.name = "RVPerCentEdit", .label = "% of delivered price:", .min = 0, .max = 100},
    {.name = "RVEdit", .label = "Residual value:", .min = 0, .max = MostPrice},
};
constexpr Field Inflation[] = {
    {.name = "AIREdit", .label = "Anticipated rate of inflation, %:", .min = -99, .max = 100},
    {.name = "ARVEdit", .label = "Adjusted residual value:", .kind = Kind::Result},
};
constexpr Field Interest[] = {
    {.name = "IntHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours used per year", .min = 0,
     .max = MostUse, .what = "The use per year"},
    {.name = "IntULEdit", .label = "Useful life, in years:", .decimals = 1, .min = 0, .max = MostLife},
    {.name = "IntPerCentEdit", .label = "Interest rate, %:", .min = 0, .max = 100},
    {.name = "IntHCEdit", .label = "Hourly interest cost:", .kind = Kind::Result,
     .hint = "Hourly interest cost (calculated or entered)"},
    {.name = "DCEdit", .label = "Depreciation cost per hour:", .kind = Kind::Result,
     .hint = "Calculated total hourly cost of depreciation"},
};
constexpr Field Insurance[] = {
    {.name = "InsCostEdit", .label = "Insurance cost per year:", .min = 0, .max = MostPrice},
    {.name = "InsHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours use per year", .min = 0,
     .max = MostUse, .what = "The use per year"},
    {.name = "InsHCEdit", .label = "Hourly cost", .kind = Kind::Result, .hint = "Hourly insurance cost"},
};
constexpr Field Tax[] = {
    {.name = "TaxCostEdit", .label = "Other fixed costs per year:", .min = 0, .max = MostPrice},
    {.name = "TaxHEdit", .label = "Hours use per year:", .decimals = 1, .hint = "Enter hours use per year", .min = 0,
     .max = MostUse, .what = "The use per year"},
    {.name = "TaxHCEdit", .label = "Hourly cost", .kind = Kind::Result, .hint = "Hourly cost for other fixed costs"},
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 18, .step = 24, .height = 22, .fieldX = 190, .fieldWidth = 104,
            .labelX = 4, .labelWidth = 182};
}

constexpr Column Columns[] = {
    column("PriceGroup", Price),       column("ResidualValueGroup", Residual), column("ARIGroup", Inflation),
    column("InterestCostGroup", Interest), column("InsuranceGroup", Insurance), column("TaxGroup", Tax),
};

constexpr Control Controls[] = {
    Choice{.name = "OwnKind", .rect = {472, 10, 160, 26}, .items = OwnKindItems,
           .setting = {.section = "CostOwn", .key = "OwnKind"}, .editable = true,
           // The labels follow the item chosen, not text typed over the list, and so
           // does the report: a text that names no basis leaves the chosen one in force.
           .reportsChosen = true, .colour = Colour::Lime, .background = Colour::Black},
};

// The price and the use per year stand in more than one field: the copy typed
// is never rewritten from another (a Tab arriving in a copy recomputes from it).
constexpr Linked Copies[] = {
    {.fields = {"DPEdit", "RVDPEdit"}},
    {.fields = {"IntHEdit", "InsHEdit", "TaxHEdit"}},
};

constexpr Design OwnCostDesign{.boxes = Boxes, .fields = Fields, .columns = Columns, .controls = Controls,
                               .linked = Copies};

} // namespace own_cost_design

const design::Design &ownCostDesign()
{
    return own_cost_design::OwnCostDesign;
}

} // namespace velmar::engineering
