#pragma once
// Air properties: the U.S. Standard Atmosphere 1976 in its English-unit form (six
// altitude bands up to 232940 ft, 71 km) at an altitude, and for a speed and a
// reference length the Mach number, dynamic pressure, critical and vacuum
// pressure coefficients, laminar and turbulent skin friction, Reynolds number
// and a true airspeed. The computation works in feet, feet per second and
// slugs; the other units only feed and mirror it.

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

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

inline constexpr long double AirMetersLimit = 70000;    // the metres field's limit
inline constexpr long double AirTopOfBands = 232940;    // feet: no band above
inline constexpr const char *AirMetersLimitMessage = "The Air Properties calculator is accurate to only 70,000 meters.";
inline constexpr const char *AirTopMessage =
    "The Air Properties calculator is accurate to only 232,940 feet (71 km).";
inline constexpr const char *AirNoSpeedOrLength =
    "Enter a speed and a reference length greater than zero to compute the air properties.";

struct AirState {
    std::array<long double, AirFieldCount> value{};   // as the fields show; NaN for an empty field
    QString turbulent = QStringLiteral("0  ");          // the static text TCf
};

struct AirOutcome {
    QString message;   // a message box to show first, or empty
    QString problem;   // why the results are empty, or empty
};

// Sea-level-relative temperature, density and pressure of the standard
// atmosphere at h feet; false above the bands.
struct AtmosphereRatios {
    long double theta, sigma, delta;
};
bool standardAtmosphere(long double feet, AtmosphereRatios &r);

// A key release in the input field `typed` (showing its value): the other
// units of its group follow, then everything is recomputed.
AirOutcome airKeyUp(AirState &s, AirField typed);
// The results from AFt, Sftpersec and RLFt as shown.
QString airCalc(AirState &s);
// Clear: every field 0 and TCf "0  ".
void airClear(AirState &s);

// The report from the shown texts. The file version names VPas "Viscosity".
Report airPropertiesReport(const FieldTexts &t);

} // namespace velmar
