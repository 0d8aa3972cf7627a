#include "calculators/household/blood_sugar.h"

namespace velmar::household {

// [docs: design]
// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace blood_sugar_design {

using namespace design;

constexpr Box Boxes[] = {
    title("BloodSugarTitle", "Blood Sugar Level", {8, 6, 484, 36}),
    group("USGroup", " U.S. Blood Sugar Level ", {8, 52, 238, 92}),
    group("EUGroup", " European Blood Sugar Level ", {254, 52, 238, 92}),
};

// The highest blood sugar on record is about 2,700 mg/dL (150 mmol/L): a level
// beyond 5,000 mg/dL (277 mmol/L) is a typing error.
constexpr Field Fields[] = {
    {.name = "USBSEnter", .parent = "USGroup", .label = "Milligrams per deciliter, mg/dL:",
     .labelRect = {10, 24, 220, 20}, .rect = {10, 52, 150, 24}, .decimals = BloodSugarDecimals,
     .hint = "Enter U.S. blood sugar level", .min = 0, .max = 5000, .what = "The U.S. blood sugar level"},
    {.name = "EUBSEnter", .parent = "EUGroup", .label = "Millimoles per Liter, mmol/L:",
     .labelRect = {10, 24, 220, 20}, .rect = {10, 52, 150, 24}, .decimals = BloodSugarDecimals,
     .hint = "Enter European blood sugar level", .min = 0, .max = 277, .what = "The European blood sugar level"},
};

constexpr Note Notes[] = {
    {.name = "BloodSugarNote", .text = "Enter blood sugar level in one unit to convert to the other unit.",
     .rect = {8, 156, 484, 36}, .colour = Colour::Blue, .align = Align::Centre},
};

// Each conversion reads the other field as it shows it: 100 mg/dL shows
// 5.55556 mmol/L, which converts back to 100.00008.
constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .readsRounded = true};

} // namespace blood_sugar_design

const design::Design &bloodSugarDesign()
{
    return blood_sugar_design::Table;
}
// [docs end]

} // namespace velmar::household
