#pragma once
// Metal hardness conversion: ten metal types, each with its list of hardness
// scales. Every scale carries a fitted formula to the metal's reference scale;
// a number goes to the reference scale by the input scale's formula and from
// there to the target scale by an upward search of the target's formula on the
// target's grid (search start + n · step).

#include <QString>
#include <QStringList>

#include "core/field_sheet.h"
#include "core/report.h"

#include <span>

namespace velmar::materials {

enum class HardnessFormula {
    Reference,    // the reference scale itself: R(x) = x
    Sum,          // R(x) = c0 + c1·x + c2·x² + c3·x³ + cInv / x
    Reciprocal,   // R(x) = 1 / (c0 + c1·x + c2·x² + c3·x³)
};

// The name is held in the table, not pointed to: a table of pointers is written
// over by the loader at every start of the program, read or not. A longer name
// does not compile.
struct HardnessScale {
    char name[64];
    long double inputLow, inputHigh;   // accepted input, both included
    HardnessFormula formula;
    long double c0, c1, c2, c3, cInv;
    long double searchStart, step;
    bool hasResultRange;
    long double resultLow, resultHigh;   // accepted result, both included
};

struct HardnessMetal {
    const char *name;
    std::span<const HardnessScale> scales;
};

inline constexpr int HardnessMetalCount = 10;

std::span<const HardnessMetal> hardnessMetals();

// The metal names in list order, and the most scales a metal has.
std::span<const char *const> hardnessMetalNames();
int mostHardnessScales();
// The largest number any scale accepts (White Iron's Vickers 1000): no
// hardness number of the window lies above it.
long double largestHardnessInput();

// The value on the metal's reference scale of x on `scale`; false when the
// formula has no value there (its denominator is not positive, or x is 0 in a
// term cInv / x).
bool referenceValue(const HardnessScale &scale, long double x, long double &value);

// No search runs longer than this many steps.
inline constexpr int MaxHardnessSearchSteps = 200000;

struct HardnessResult {
    bool warning = false;   // both warnings show; the result field keeps its number
    long double value = 0;
};

// The conversion of x from scale `from` to scale `to` (0-based) of metal `metal`
// (0-based).
HardnessResult convertHardness(int metal, int from, int to, long double x);

// The search of `scale` for the reference value v: the first grid value whose
// reference value reaches v. A v more than one step below the search start lies
// below the scale and warns, as does a search that passes the result range.
HardnessResult searchScale(const HardnessScale &scale, long double v);

// The handlers of the window's sheet (MetalTypeCombo, HardFromUnit, HardToUnit,
// HardFromEdit, HardToEdit, FromWarning, ToWarning).
// The window opens: the scale lists of the chosen metal, the scales chosen kept.
void hardnessOpened(Sheet &s);
// Another metal chosen: its scales, the first chosen in both lists, the number
// back to its start and no result.
void metalTypeChosen(Sheet &s);
// A key in the number or another scale: the conversion, or both warnings and
// no result.
void hardnessCalculate(Sheet &s);

// The report (MetalTypeCombo, HardFromEdit, HardFromUnit, HardToEdit, HardToUnit).
Report hardnessReport(const FieldTexts &t);

// The window's design table.
const design::Design &hardnessDesign();

} // namespace velmar::materials
