#pragma once
// Paint: the area to be painted, the wet film thickness and the quantity of
// paint, each in imperial and metric units side by side, and the dry film
// thickness from the wet one and the paint's percentage of volume solids.
//
// Three check-box groups choose which of area, thickness and quantity is
// computed from the other two; only the first box of a group counts.

#include "calculators/construction/construction_fields.h"
#include "core/report.h"

namespace velmar {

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

// The fields of the window with their decimals, volume solids at 100.
construction::ConstructionSheet paintSheet();
// Clear: every field 0, volume solids 100.
void clearPaint(construction::ConstructionSheet &s);

// The first box of each group: which quantity is computed.
struct PaintChecks {
    bool area = false;        // SqFtBut
    bool thickness = false;   // MilsBut
    bool quantity = true;     // GallonsBut
};

// The group a check box belongs to, and the check boxes of each group.
enum class PaintGroup { Area, Thickness, Quantity };

// A key released in the field `typed` (SqFtEdit ... VolumeSolidsEdit). Returns
// true when the volume solids read 0: the window shows ZeroSolidsWarning and
// the field is set back to 100.
bool paintKeyUp(construction::ConstructionSheet &s, const QString &typed, PaintChecks checks);

inline constexpr const char *ZeroSolidsWarning = "WARNING: Cannot have 0% volume solids! Enter another value...";

// The report of the texts the fields show.
Report paintReport(const FieldTexts &t);

} // namespace velmar
