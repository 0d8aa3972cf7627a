#pragma once
// Cricket chirps: the air temperature from the chirps counted in 15 seconds
// (degrees Fahrenheit = count + 40), also in Celsius, kelvin, Rankine and Réaumur.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

namespace velmar::earth {

inline constexpr int ChirpStart = 5;
inline constexpr int ChirpMaximum = 9999;   // the spin field's upper end

struct ChirpTemperatures {
    int count = 0;   // the count after the lower limit (no fewer than 0 chirps)
    long double fahrenheit = 0, celsius = 0, kelvin = 0, rankine = 0, reaumur = 0;
    QString warning;   // empty: hidden
};

ChirpTemperatures chirpTemperatures(int count);

// A change of the count (the spin box ChirpSpin): the five temperatures DF, DC,
// DK, DR, DRm and the warning line WarningLabel; a count below 0 goes back to 0.
void chirpCountChanged(Sheet &s);

// Reads ChirpSpin, DF, DC, DK, DR, DRm.
Report chirpReport(const FieldTexts &t);

// The window's design table.
const design::Design &chirpDesign();

} // namespace velmar::earth
