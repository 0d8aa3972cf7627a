#pragma once
// Atmospheric sound absorption: the attenuation of a pure tone by absorption in
// the open air (ISO 9613-1: oxygen and nitrogen relaxation and the classical and
// rotational term), in decibels per kilometre and per mile, from the air
// pressure, temperature, relative humidity and frequency. Each input can be
// typed in several units; the others of its group follow.

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

enum AtmosField {
    AtmosPascals, AtmosPSI, AtmosNewton, AtmosStandardAtm, AtmosMetricAtm, AtmosBar,
    AtmosCelsius, AtmosFahrenheit, AtmosKelvin, AtmosRankine,
    AtmosRH,
    AtmosHz, AtmosGHz, AtmosMHz,
    AtmosDbPerKm, AtmosDbPerMi,
    AtmosFieldCount
};

inline constexpr std::array<const char *, AtmosFieldCount> AtmosFieldNames = {
    "Pascals", "PSI", "Newton", "StandardAtm", "MetricAtm", "Bar", "Celsius", "Fahrenheit", "Kelvin", "Rankine",
    "RH", "Hz", "GHz", "MHz", "dBperKm", "dBperMi"};
inline constexpr std::array<int, AtmosFieldCount> AtmosDecimals = {2, 2, 2, 6, 6, 6, 1, 1, 1, 1, 2, 1, 9, 6, 8, 8};

// Kilometres per international mile (the statute mile of 5280 ft).
inline constexpr long double AtmosKmPerMile = 1.609344L;

using AtmosValues = std::array<long double, AtmosFieldCount>;

// The ISO 9613-1 absorption coefficient in dB per metre: T in kelvin, p the
// pressure relative to 101.325 kPa, hr the relative humidity in percent, f the
// frequency in hertz. T and p must be above zero.
long double absorptionDbPerMetre(long double kelvin, long double relativePressure, long double humidity,
                                 long double hertz);

// A key release in `typed` (showing its value in v): the other fields of its
// group follow, then the attenuation is computed. Returns why the results were
// emptied, or an empty text.
QString atmosKeyUp(AtmosValues &v, AtmosField typed);
// The attenuation from Kelvin, StandardAtm, RH and Hz as shown.
QString atmosCalc(AtmosValues &v);

Report atmosSoundReport(const FieldTexts &t);

} // namespace velmar
