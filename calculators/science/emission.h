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

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

struct EmissionUnit {
    const char16_t *text;   // the list's item text ("ó" draws as a raised 3 in the Chemical font)
    long double v;
    long double f;
};
inline constexpr int EmissionUnitCount = 13;
extern const std::array<EmissionUnit, EmissionUnitCount> EmissionUnits;
// The item the list shows when the window opens: micrograms per cubic metre.
inline constexpr int EmissionStartUnit = 4;

inline constexpr int ForWtDecimals = 6;
inline constexpr int WtConcDecimals = 9;
inline constexpr int PphDecimals = 9;
inline constexpr int PptDecimals = 8;
inline constexpr int PpmDecimals = 5;
inline constexpr int PpbDecimals = 2;

struct EmissionValues {
    long double mw = 0;     // ForWtEdit
    long double conc = 0;   // WtConcEdit
    long double pph = 0, ppt = 0, ppm = 0, ppb = 0;
    int unit = EmissionStartUnit;   // selected item of WtConcCombo, -1 for none
    // True: the volume side was edited last, the weight concentration follows it.
    bool tableFlag = false;
};

enum class VolumeField { Pph, Ppt, Ppm, Ppb };

// The conversion step in the direction of tableFlag, from the shown values.
void emissionConvert(EmissionValues &e);
// The formula, the molecular weight or the weight concentration was edited.
void emissionWeightSideEdited(EmissionValues &e);
// A volume field now shows v: the other three follow it, then the weight
// concentration.
void emissionVolumeEdited(EmissionValues &e, VolumeField field, long double v);

Report emissionReport(const FieldTexts &t);

} // namespace velmar
