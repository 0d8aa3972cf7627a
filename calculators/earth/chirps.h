#pragma once
// Cricket chirps: the air temperature from the chirps counted in 15 seconds
// (degrees Fahrenheit = count + 40), also in Celsius, kelvin, Rankine and Réaumur.

#include "core/report.h"

#include <QString>

namespace velmar {

inline constexpr int ChirpStart = 5;
inline constexpr int ChirpMaximum = 9999;   // the spin field's upper end

struct ChirpTemperatures {
    int count = 0;   // the count after the lower limit (no fewer than 0 chirps)
    long double fahrenheit = 0, celsius = 0, kelvin = 0, rankine = 0, reaumur = 0;   // as the fields show them
    QString warning;                                                              // empty: hidden
};

ChirpTemperatures chirpTemperatures(int count);

// Reads ChirpSpin, DF, DC, DK, DR, DRm.
Report chirpReport(const FieldTexts &t);

} // namespace velmar
