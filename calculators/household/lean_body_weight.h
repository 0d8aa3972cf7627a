#pragma once
// Lean body weight of a man or a woman from height and weight, and the weight
// or the height that gives a lean body weight (stepwise searches).

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

enum class Sex { None = -1, Male = 0, Female = 1 };

// The sex list's items, by index.
inline constexpr const char *SexNames[] = {"Male", "Female"};

// L(W, H) = a W - c W² / H² (kilograms, centimetres): men a = 1.1, c = 128;
// women a = 1.07, c = 148.
long double leanBodyWeight(Sex sex, long double kilograms, long double centimeters);

inline constexpr int LbwMaxSearchSteps = 1000000;

inline constexpr const char *LbwNoWeightText = "No body weight gives this lean body weight at this height!";
inline constexpr const char *LbwNoHeightText = "No body height gives this lean body weight at this weight!";
// The formula gives more than the whole weight for a weight far too low for the
// height (below H² / 1280 kg for men, 0.07 H² / 148 kg for women): no lean
// weight is shown.
inline constexpr const char *LbwAboveWeightText =
    "The lean body weight cannot be above the body weight (Kilograms): this weight is too low for this height!";

// The window's handlers on its sheet (FtEdit, InEdit, cmEdit, lbEdit, kgEdit,
// LBWlbEdit, LBWkgEdit, the list Sex and the label NoSolutionLabel).
// A key released in a field (not Tab or Shift): its partner fields, then the
// lean weight from height and weight, or the weight (or the height) that
// gives the lean weight typed; a target no body reaches gets the message.
void lbwKeyUp(Sheet &s, const QString &field);
// The same without a key: a change of the sex.
void lbwRecompute(Sheet &s);
// After Clear: no message.
void lbwCleared(Sheet &s);

// Copy and Print lines from the shown texts of lbEdit, kgEdit, FtEdit, InEdit,
// cmEdit, LBWlbEdit, LBWkgEdit and Sex.
Report leanBodyWeightReport(const FieldTexts &t);

// The window's design table.
const design::Design &leanBodyWeightDesign();

} // namespace velmar::household
