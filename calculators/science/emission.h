#pragma once
// Emission factors: the concentration of an air pollutant as a weight
// concentration in one of thirteen units and as a volume concentration at 20 °C
// (parts per hundred, thousand, million, billion), through its molecular
// weight MW:
//   ppb (by volume) = C x V / MW / f
// where, for a weight per volume unit, V = 24.04 L/mol (the molar volume of an
// ideal gas at 20 °C and 1 atm) and f = 0.001 / (mg/m3 in one unit); for a
// weight ratio, V = 28.9644 g/mol (the mean molar mass of dry air) and f the
// ratio's size against parts per billion.
//
// The side the user typed (the weight concentration or a volume field) gives
// the other; a new molecular weight or unit recomputes the other side from it.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

struct EmissionUnit {
    const char *text;   // the list's item text, UTF-8 ("ó" draws as a raised 3 in the Chemical font)
    long double v;
    long double f;
};
inline constexpr int EmissionUnitCount = 13;
extern const std::array<EmissionUnit, EmissionUnitCount> EmissionUnits;
// The items of the unit list, in the table's order.
extern const std::array<const char *, EmissionUnitCount> EmissionUnitTexts;
// The item the list shows when the window opens: micrograms per cubic metre.
inline constexpr int EmissionStartUnit = 4;

inline constexpr int ForWtDecimals = 6;
inline constexpr int WtConcDecimals = 9;
inline constexpr int PphDecimals = 9;
inline constexpr int PptDecimals = 8;
inline constexpr int PpmDecimals = 5;
inline constexpr int PpbDecimals = 2;
// The volume fields, and parts per billion in one of each.
inline constexpr std::array<const char *, 4> VolumeFields = {"pphEdit", "pptEdit", "ppmEdit", "ppbEdit"};
inline constexpr std::array<long double, 4> PpbPer = {10000000, 1000000, 1000, 1};
// A molecular weight from hydrogen's atom up to far beyond any gas or vapour's;
// a weight concentration up to a billion of the unit (a kilogram per litre in
// micrograms per cubic metre: more than any gas holds).
inline constexpr double LightestMolecule = 1;
inline constexpr double HeaviestMolecule = 10000;
inline constexpr double MostConcentration = 1e9;

enum class VolumeField { Pph, Ppt, Ppm, Ppb };

// The handlers. The formula (FormulaEdit) typed: its weight into ForWtEdit;
// returns the message of a formula run that stopped (nothing changes then), or
// of a formula naming something that is no element (it has no weight then).
QString emissionFormulaTyped(Sheet &s);
// The molecular weight typed by hand: the formula is emptied.
void emissionWeightTyped(Sheet &s);
// The weight concentration typed: the volume fields from it.
void emissionConcentrationTyped(Sheet &s);
// A volume field typed: the other three and the weight concentration.
void emissionVolumeTyped(Sheet &s, VolumeField field);
// Another unit chosen: the side not typed follows the side typed.
void emissionUnitChosen(Sheet &s);

Report emissionReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &emissionDesign();

} // namespace velmar::science
