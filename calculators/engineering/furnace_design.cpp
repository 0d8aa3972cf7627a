#include "calculators/engineering/furnace.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace furnace_design {

using namespace design;

constexpr Box Boxes[] = {
    title("FurnaceTitlePanel", "Furnace Efficiency", {8, 6, 536, 34}),
    group("GroupBox1", " Current Heating Data ", {8, 48, 536, 100}),
    group("GroupBox2", " New Furnace Data ", {8, 154, 536, 74}),
    group("GroupBox3", " Savings and Payback Period ", {8, 234, 536, 124}),
};

// A household or building furnace: heating costs above a million a year (a
// hundred thousand a month) and upgrades above a million are no such furnace.
constexpr Field Current[] = {
    {.name = "CHDpercent", .label = " % Efficiency of existing furnace:", .decimals = 1, .min = 0, .max = 100},
    {.name = "CHDahc", .label = "Annual heating cost for existing furnace:", .min = 0, .max = 1200000},
    {.name = "CHDmhc", .label = "Average monthly heating cost for existing furnace:", .min = 0, .max = 100000},
};
constexpr Field New[] = {
    {.name = "NFDpercent", .label = " % Efficiency of replacement furnace:", .min = 0, .max = 100},
    {.name = "NFDtotalcost", .label = " Total cost for furnace upgrade:", .min = 0, .max = 1000000},
};
constexpr Field Savings[] = {
    {.name = "SPPsavpermo", .label = "Estimated savings per month:", .kind = Kind::Result},
    {.name = "SPPsavperyr", .label = "Estimated annual savings:", .kind = Kind::Result},
    {.name = "SPPpaymo", .label = "Payback period in months:", .decimals = 1, .kind = Kind::Result},
    {.name = "SPPpayyr", .label = "Payback period in years:", .decimals = 1, .kind = Kind::Result},
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 20, .step = 26, .height = 22, .fieldX = 380, .fieldWidth = 140,
            .labelX = 8, .labelWidth = 364};
}
constexpr Column Columns[] = {column("GroupBox1", Current), column("GroupBox2", New), column("GroupBox3", Savings)};

constexpr Check Checks[] = {
    {.fields = {"CHDpercent"}, .holds = existingEfficiencyAboveZero, .message = FurnaceNoEfficiencyMessage},
};

constexpr Design FurnaceDesign{.boxes = Boxes, .columns = Columns, .checks = Checks};

} // namespace furnace_design

const design::Design &furnaceDesign()
{
    return furnace_design::FurnaceDesign;
}

} // namespace velmar::engineering
