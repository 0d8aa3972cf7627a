#pragma once
// Resistance and conductance of conductors: R = rho L / A for a uniform
// conductor. From any three of resistivity, cross-sectional area, length and
// resistance the fourth is computed; the conductance is 1 / R.
//
// Units: resistivity in 1e-8 ohm-metre, area in circular mils (one circular
// mil is pi/4 square mil, 5.0670748e-10 m2, 7.854e-7 in2), length in metres,
// feet and inches, resistance in ohms, conductance in siemens.

#include "core/field_sheet.h"
#include "core/report.h"

#include <span>

namespace velmar::engineering {

struct ConductorMaterial {
    const char *name;
    long double resistivity;   // 1e-8 ohm-metre
};
struct WireGauge {
    const char *name;          // A.W.G. ("0000" .. "44", "1 mil")
    long double circularMils;
    long double squareInches;  // as tabled, not computed from the circular mils
};
std::span<const ConductorMaterial> conductorMaterials();   // 34, sorted by name
std::span<const WireGauge> wireGauges();                   // 49, thickest first
// Their names, the items of the two lists.
std::span<const char *const> conductorMaterialNames();
std::span<const char *const> wireGaugeNames();

// A circular mil is the area of a circle one mil (0.001 in, 0.0000254 m) across;
// the foot is 0.3048 m and the inch 0.0254 m exactly. Shortened factors
// (7.854e-7 sq in, 3.2808399 ft, 39.370079 in) would show wrong last digits.
inline constexpr long double CircularMilPi = 3.14159265358979323846264338327950288L;
inline constexpr long double SquareMetersPerCircularMil = CircularMilPi / 4 * 0.0254L * 0.0254L * 1e-6L;
inline constexpr long double ResistivityUnit = 1e-8L;
inline constexpr long double SquareInchesPerCircularMil = CircularMilPi / 4 * 1e-6L;
inline constexpr long double FeetPerMeter = 1 / 0.3048L;
inline constexpr long double InchesPerMeter = 1 / 0.0254L;

// The texts the two lists show beyond their items: "None" (nothing picked, or
// the quantity computed), "none" (an area typed), "User Defined" (a resistivity
// typed).
inline constexpr const char *ListNone = "None";
inline constexpr const char *ListNoneTyped = "none";
inline constexpr const char *ListUserDefined = "User Defined";

// The handlers on the window's sheet (the lists ConductorDropDown and
// GaugeCombo, the eight fields). A quantity counts as entered when it was picked
// from its list or typed into one of its fields; a value the window computed or
// the field's start does not count. When three of resistivity, area, length and
// resistance are entered the fourth follows; one that is not entered and cannot
// follow is emptied (unless it still shows its start), so no figure stands from
// values no longer there.
// A material or gauge picked: its values, then conductorsCalculate.
void conductorMaterialPicked(Sheet &s);
void conductorGaugePicked(Sheet &s);
// A key in a field: the list shows what the field means ("User Defined",
// "none"), the field's twins follow (the area in both units, the length in
// metres, feet and inches, resistance and conductance), then conductorsCalculate.
void conductorKeyUp(Sheet &s, const QString &field);
void conductorsCalculate(Sheet &s);
// Clear (after the fields are back at 0): both lists show "None".
void conductorsClear(Sheet &s);

// The report from the shown texts: the two lists ("ConductorDropDown",
// "GaugeCombo") and the numeric fields.
Report conductorsReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &conductorsDesign();

} // namespace velmar::engineering
