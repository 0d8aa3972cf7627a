#pragma once
// Mixing densities: a mixture of two materials by weight. With fractions p1
// and p2 (p1 + p2 = 1) of densities D1 and D2 the mixture has the density
//   M = 1 / (p1 / D1 + p2 / D2)
// (the volumes add up), and from D1, D2 and M the fraction of the denser one
// follows by solving that relation.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

inline constexpr const char *MixDenInfinite =
    "Cannot calculate individual densities from % and mixed density. The possible results are infinite!";
inline constexpr const char *MixDenNegative = "Error! a percent concentration is less than 0.";

// A mixture of two materials is no denser than the denser one and no lighter
// than the lighter: a typed mixture density outside them would give a
// concentration below 0 and one above 100. (A density at 0 is none entered yet;
// a mixture density the window computed always lies between.)
inline constexpr const char *MixDenOutsideMessage =
    "The density of the mixture must lie between the density of material no. 1 and that of material no. 2.";
bool mixtureBetweenDensities(const Sheet &s);

// The status line under the percentages.
struct PercentStatus {
    QString text;
    bool green = false;        // Label13's colour
    bool fieldsGreen = false;  // ConcGroup and the two percent fields
};

// The percent check on the percentages as shown.
PercentStatus percentStatus(long double percent1, long double percent2);

// The status line Label13 as the window opens and after Clear.
inline constexpr const char *MixDenStartStatus =
    "Total of percent concentrations should equal 100 and now equals 0 percent.";

// The handlers on the window's sheet. A density, percentage or mixture density
// counts as keyed in when the user typed into its field (a value the window
// computed does not count).
// A key released in one of the five numeric fields: the mixture density from
// the densities and the percentages, or the percentages from the densities and
// the mixture density, then the status line. Returns the error message to show
// (percentages and a mixture density typed without both densities), or empty.
QString mixedDensitiesKeyUp(Sheet &s);
// A key in a unit field: the other two take its text.
void mixedDensitiesUnitKeyUp(Sheet &s);
// The status line from the percentages as the fields show them.
PercentStatus mixedDensitiesStatus(const Sheet &s);
// Shows it: Label13's text and colour, and the colour of the concentrations'
// group and fields (green while they add up to 100, red otherwise).
void showPercentStatus(Sheet &s);
// Clear (after the fields are back at 0): the units empty, the status line as at the start.
void mixedDensitiesClear(Sheet &s);

// The report from the texts exactly as shown (numbers not reformatted).
Report mixedDensitiesReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &mixedDensitiesDesign();

} // namespace velmar::engineering
