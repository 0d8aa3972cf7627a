#pragma once
// Atmospheric sound absorption: the attenuation of a pure tone by absorption in
// the open air (ISO 9613-1: oxygen and nitrogen relaxation and the classical and
// rotational term), in decibels per kilometre and per mile, from the air
// pressure, temperature, relative humidity and frequency. Each input can be
// typed in several units; the others of its group follow.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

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

// Pascals in one of each pressure unit (the pound-force per square inch and the
// metric (technical) atmosphere exact by their definitions).
inline constexpr std::array<long double, 6> AtmosPascalsPer = {1, 6894.757293168361L, 1, 101325, 98066.5L, 100000};
// The ranges the window takes: pressures up to 200 kPa (ISO 9613-1 states its
// equations below it), temperatures from absolute zero up to water's boiling
// point (the humidity is that of water vapour), humidities 0 to 100 % and
// frequencies up to 1 MHz (beyond airborne ultrasound).
inline constexpr long double AtmosMostPascals = 200000;
inline constexpr long double AtmosMostKelvin = 373.15L;
inline constexpr long double AtmosMostHertz = 1e6L;

// The ISO 9613-1 absorption coefficient in dB per metre: T in kelvin, p the
// pressure relative to 101.325 kPa, hr the relative humidity in percent, f the
// frequency in hertz. T and p must be above zero.
long double absorptionDbPerMetre(long double kelvin, long double relativePressure, long double humidity,
                                 long double hertz);

// The key-up handler of every input field: the other fields of its group
// follow the one typed, then the attenuation is computed from Kelvin,
// StandardAtm, RH and Hz (empty while one of them is empty, or the temperature
// or the pressure is not above zero).
void atmosTyped(Sheet &s, AtmosField typed);

Report atmosSoundReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &atmosSoundDesign();

} // namespace velmar::science
