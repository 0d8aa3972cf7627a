#pragma once
// Body surface area by one of five published formulas: the area from height
// and weight, the weight from height and area, the height from weight and area.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

enum class BsaFormula { Boyd = 0, DuBois = 1, GehanGeorge = 2, Haycock = 3, Mosteller = 4 };

inline constexpr int BsaFormulaCount = 5;
// The formula list's items, by index.
inline constexpr const char *BsaFormulaNames[BsaFormulaCount] = {
    "Boyd formula", "DuBois formula", "Gehan and George formula", "Haycock formula", "Mosteller formula"};
QString bsaFormulaName(int index);

// Area in square metres of a height in centimetres and a weight in kilograms
// (NaN where the formula has no real value).
long double bodySurfaceArea(BsaFormula formula, long double centimeters, long double kilograms);

// The real power of the inverse formulas: b^p for b > 0, 0 for b = 0, and for
// b < 0: 1 when p = 0, else |b|^p x cos(2 pi x frac(p / 2)).
long double realPower(long double base, long double exponent);

// Boyd's searches give up after this many steps (an area they cannot reach).
inline constexpr int BsaMaxSearchSteps = 100000;

// The largest body surface area on record is about 5 m² (the heaviest person):
// an area beyond 10 m² is a typing error.
inline constexpr double MostSquareMeters = 10;
inline constexpr double MostSquareFeet = 107;

// The window's handlers on its sheet (FtEdit, InEdit, cmEdit, lbEdit, kgEdit,
// BSAftEdit, BSAmEdit, the formula list Formula and the label Label8).
// A key released in a field (not Tab or Shift): its partner fields, then the
// area from height and weight, the weight from height and area or the height
// from weight and area, by the formula chosen.
void bsaKeyUp(Sheet &s, const QString &field);
// The same without a key: a change of the formula.
void bsaRecompute(Sheet &s);
// After Clear: the label hidden.
void bsaCleared(Sheet &s);

inline constexpr const char *BsaImprobableText = "Data calculates to an improbable value!";

// Copy and Print lines from the shown texts of lbEdit, kgEdit, FtEdit, InEdit,
// cmEdit, BSAftEdit, BSAmEdit and Formula.
Report bodySurfaceAreaReport(const FieldTexts &t);

// The window's design table.
const design::Design &bodySurfaceAreaDesign();

} // namespace velmar::household
