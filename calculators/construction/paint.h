#pragma once
// Paint: the area to be painted, the wet film thickness and the quantity of
// paint, each in imperial and metric units side by side, and the dry film
// thickness from the wet one and the paint's percentage of volume solids.
//
// Three check-box groups choose which of area, thickness and quantity is
// computed from the other two; only the first box of a group counts.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::construction {

// Defined values of the units (the inch is 25.4 mm, the US gallon 231 cubic
// inches, the UK gallon 4.54609 litres).
inline constexpr long double SquareMetersPerSquareFoot = 0.09290304L;
inline constexpr long double MillimetersPerMil = 0.0254L;
inline constexpr long double FeetPerMil = 1.0L / 12000;
inline constexpr long double USGallonsPerCubicFoot = 1728.0L / 231;
inline constexpr long double LitersPerUSGallon = 3.785411784L;
inline constexpr long double LitersPerUKGallon = 4.54609L;
inline constexpr long double UKGallonsPerUSGallon = LitersPerUSGallon / LitersPerUKGallon;

// US gallons of paint for an area in square feet and a wet film in mils.
long double paintGallons(long double squareFeet, long double mils);
// Square feet that one US gallon covers at a film of `mils`: 1604.17 at 1 mil.
long double coveragePerGallon(long double mils);

// The groups of check boxes, and what a click on a box of one does: its boxes
// ticked, the boxes of each other group whose first box was ticked cleared.
// (The window then clears every field.)
enum class PaintGroup { Area, Thickness, Quantity };
PaintGroup paintGroupOf(const QString &checkBox);
void choosePaintGroup(Sheet &s, PaintGroup group);

// A key released in the field `typed` (SqFtEdit ... VolumeSolidsEdit): the
// fields that follow from it, and the group whose first box is ticked from
// the other two.
void paintKeyUp(Sheet &s, const QString &typed);

// The report of the texts the fields show.
Report paintReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &paintDesign();

} // namespace velmar::construction
