#pragma once
// Volatile organic compounds: the VOC content of a coating less water and
// exempt compounds, and the yearly emissions from the coating used.
//
// One relation ties the six quantities together:
//   V (100 - W P / 8.32 - E P / R) = P (100 - S - W - E)
// with S % solids by weight, P lb/gal of the coating, E % exempt compounds by
// weight, R lb/gal of the exempt reducer, W % water by weight (water at
// 8.32 lb/gal) and V the VOC content in lb/gal less water and exempt
// compounds. The window solves it for the one quantity chosen.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

enum class VocChoice { None = -1, VOC = 0, Solids, WeightCoating, WeightReducer, Exempt, Water };

inline constexpr long double PoundsPerGallonWater = 8.32L;
inline constexpr long double LitersPerGallon = 3.785411784L;
inline constexpr long double KilogramsPerPound = 0.45359237L;
// 1 lb/gal is 0.45359237 kg in 3.785411784 L: 0.1198264 kg/L (0.11982976 would
// show 12.5 lb/gal as 1.4979 kg/L instead of 1.4978).
inline constexpr long double KgPerLiterFromLbPerGal = KilogramsPerPound / LitersPerGallon;
inline constexpr long double LbPerGalFromKgPerLiter = LitersPerGallon / KilogramsPerPound;

inline constexpr const char *VocCannotCalculate = "Data entered will not calculate!  Check your data and retry.";
inline constexpr const char *VocNonsenseLong =
    "Data entered calculates to nonsense value.  You may show more water in paint than allowed by solids "
    "content and weight per gallon of paint or you may show a % exempt content of coating that is greater "
    "than the % volatile content. Check your data and retry.";
inline constexpr const char *VocNonsense = "Data entered calculates to nonsense value. Check your data and retry.";

// The check boxes that choose the quantity solved for, in the order of VocChoice
// (the order in which Solve runs the blocks of the boxes ticked).
inline constexpr const char *VocChoiceBoxes[] = {"VOCCk", "SolidsCk", "WpGBPCk", "WpGERedCk", "NECCk", "WinPCk"};

// The handlers on the window's sheet.
// Solve: the block of each box ticked, in order, then the emissions. A block
// whose result has no value (a divisor of 0, an input empty or out of range)
// ends the solve with its message. Returns the messages to show, in order.
QStringList vocSolve(Sheet &s);
// A key in a pound-per-gallon field or its kilogram-per-litre twin: the twin follows.
void vocTwinKeyUp(Sheet &s, const QString &field);
// A key in the gallons or litres used per year: the other follows, then the emissions.
void vocUsageKeyUp(Sheet &s, const QString &field);
// A key in the pounds or kilograms emitted per year: the solve, the other
// emission field, then the gallons and litres from the emissions. Returns the
// solve's messages.
QStringList vocEmissionsKeyUp(Sheet &s, const QString &field);

Report vocReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &vocDesign();

} // namespace velmar::engineering
