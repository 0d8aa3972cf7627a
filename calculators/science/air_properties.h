#pragma once
// Air properties: the U.S. Standard Atmosphere 1976 in its English-unit form (six
// altitude bands up to 232940 ft, 71 km) at an altitude, and for a speed and a
// reference length the Mach number, dynamic pressure, critical and vacuum
// pressure coefficients, laminar and turbulent skin friction, Reynolds number
// and a true airspeed. The computation works in feet, feet per second and
// slugs; the other units only feed and mirror it.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

enum AirField {
    AirAM, AirAFt, AirAKm, AirAMi,
    AirRLm, AirRLFt, AirRLKm, AirRLMi,
    AirSmpers, AirSftpersec, AirSKmperHr, AirSMiperHr, AirSKnot,
    AirCelsius, AirFahrenheit, AirKelvin, AirRankine, AirDKgperm, AirDSlperFt, AirPpsi, AirPlbperft, AirPNperm,
    AirSSmpers, AirSSftpers, AirVNsperm, AirVlbsperft, AirVPas, AirDPNperm, AirDPlbperft, AirMN, AirCCp, AirVCp,
    AirLCf, AirRN, AirTAmpers, AirTAftpers,
    AirFieldCount
};
inline constexpr int AirFirstResult = AirCelsius;

inline constexpr std::array<const char *, AirFieldCount> AirFieldNames = {
    "AM", "AFt", "AKm", "AMi", "RLm", "RLFt", "RLKm", "RLMi",
    "Smpers", "Sftpersec", "SKmperHr", "SMiperHr", "SKnot",
    "Celsius", "Fahrenheit", "Kelvin", "Rankine", "DKgperm", "DSlperFt", "Ppsi", "Plbperft", "PNperm",
    "SSmpers", "SSftpers", "VNsperm", "Vlbsperft", "VPas", "DPNperm", "DPlbperft", "MN", "CCp", "VCp",
    "LCf", "RN", "TAmpers", "TAftpers"};
inline constexpr std::array<int, AirFieldCount> AirDecimals = {
    4, 4, 5, 5, 4, 4, 5, 5, 5, 5, 5, 5, 5,
    3, 3, 3, 3, 5, 5, 2, 2, 2, 3, 3, 9, 9, 9, 5, 5, 4, 0, 0, 5, 0, 4, 4};

// The altitudes the window takes: from the standard atmosphere's lowest level,
// -5 km, to the 70 km it is accurate to (its bands end at 232940 ft, 71 km).
inline constexpr long double AirLowestMeters = -5000;
inline constexpr long double AirMetersLimit = 70000;
inline constexpr const char *AirAltitudeMessage =
    "The Air Properties calculator is accurate from -5,000 to 70,000 meters.";
// Reference lengths up to 1 km (longer than any airship) and speeds up to
// 3000 m/s (about Mach 9, beyond which the ideal-gas relations used here no
// longer describe air).
inline constexpr long double AirLongestMeters = 1000;
inline constexpr long double AirFastestMps = 3000;
// Metres (or metres per second) in one unit of each input field, in field order.
inline constexpr std::array<long double, AirFirstResult> AirMetersPer = {
    1, 1 / 3.28083989501312L, 1000, 1 / 0.000621371192237L,
    1, 1 / 3.28083989501312L, 1000, 1 / 0.000621371192237L,
    1, 1 / 3.28083989501302L, 1 / 3.6L, 1 / 2.2369362920539L, 1852 / 3600.0L};
inline constexpr long double AirTopOfBands = 232940;    // feet: no band above

// Sea-level-relative temperature, density and pressure of the standard
// atmosphere at h feet; false above the bands.
struct AtmosphereRatios {
    long double theta, sigma, delta;
};
bool standardAtmosphere(long double feet, AtmosphereRatios &r);

// The key-up handler of every input field: the other units of its group
// follow the one typed, then every result from AFt, Sftpersec and RLFt (empty
// while one of them is empty, or the speed or the length is not above zero).
// The turbulent friction coefficient is the text TCf.
void airTyped(Sheet &s, AirField typed);

// The report from the shown texts. The file version names VPas "Viscosity".
Report airPropertiesReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &airPropertiesDesign();

} // namespace velmar::science
