#pragma once
// Altitude and atmospheric pressure: a pressure in seven units and an altitude in
// four, linked through the U.S. Standard Atmosphere 1976 (the pressure at an
// altitude, the altitude of a pressure, the air temperature there), and the
// altimeter setting of a station from its pressure and altitude.
//
// The handlers work on the window's sheet (altitudeDesign()): every field typed
// in gives the others of its group and what follows from them, all from the
// value typed. A field the window computed is read back as it shows it (the
// design reads rounded): the Fahrenheit temperature comes from the Celsius shown,
// as the printed example has it (-4.8 gives 23.4, not 23.3 from -4.812), and the
// altimeter setting from the station's millibars and whole metres as shown.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

// The standard atmosphere's defining constants: sea-level pressure (millibars)
// and temperature (K), standard gravity (m/s2), the molar mass of air (kg/mol),
// the gas constant (J/(mol K)) and the lapse rate of the lowest layer (K/m).
inline constexpr long double SeaLevelPressure = 1013.25L;
inline constexpr long double SeaLevelKelvin = 288.15L;
inline constexpr long double StandardGravity = 9.80665L;
inline constexpr long double MolarMassOfAir = 0.0289644L;
inline constexpr long double GasConstant = 8.31432L;
inline constexpr long double LapseRate = 0.0065L;
// The exponent of the lowest layer's pressure law, g0 M / (R L) = 5.2558761.
inline constexpr long double PressureExponent = StandardGravity * MolarMassOfAir / (GasConstant * LapseRate);

enum class PressureUnit { InHg, MmHg, Mb, Pa, Psi, HPa, Atm };
enum class AltitudeUnit { Feet, Meters, Miles, Kilometers };
enum class StationPressureUnit { InHg, HPa, Mb };
enum class StationAltitudeUnit { Feet, Meters, Miles };

inline constexpr int PressureCount = 7;
inline constexpr int AltitudeCount = 4;
// The fields of each group in unit order, and their decimals.
inline constexpr std::array<const char *, PressureCount> PressureFields = {"PreInHg", "PreMmHg", "PreMb", "PrePa",
                                                                           "PrePsi",  "PreHpa",  "PreAtm"};
inline constexpr std::array<int, PressureCount> PressureDecimals = {5, 1, 3, 1, 5, 3, 2};
inline constexpr std::array<const char *, AltitudeCount> AltitudeFields = {"AltFt", "AltMet", "AltMil", "AltKil"};
inline constexpr std::array<int, AltitudeCount> AltitudeDecimals = {0, 0, 4, 4};
inline constexpr std::array<const char *, 3> StationPressureFields = {"PreCorrInHg", "PreCorrHPa", "PreCorrMb"};
inline constexpr std::array<int, 3> StationPressureDecimals = {5, 3, 3};
inline constexpr std::array<const char *, 3> StationAltitudeFields = {"AltCorrFt", "AltCorrM", "AltCorrMil"};
inline constexpr std::array<int, 3> StationAltitudeDecimals = {0, 0, 4};
inline constexpr int TemperatureDecimals = 1;
inline constexpr int AltimeterDecimals = 3;

// Pascals in one unit of each pressure field, in unit order (exact by the units'
// definitions: the inch and millimetre of mercury at 13.5951 g/cm3 and standard
// gravity, the pound-force per square inch, the standard atmosphere).
inline constexpr std::array<long double, PressureCount> PascalsPer = {
    3386.388640341L, 133.322387415L, 100, 1, 6894.757293168361L, 100, 101325};
// Feet in one unit of each altitude field (the international foot and mile).
inline constexpr std::array<long double, AltitudeCount> FeetPer = {1, 1 / 0.3048L, 5280, 1000 / 0.3048L};

// The altitudes the window covers: from the standard atmosphere's lowest level,
// -5 km, to the top of the layer whose temperature it gives, 32 km (geopotential
// metres). Up to 20 km the pressure is the standard's; above, the isothermal
// layer's law is carried on (it falls short of the standard by up to 5 % at 32 km).
inline constexpr long double LowestMeters = -5000;
inline constexpr long double HighestMeters = 32000;

// Standard atmosphere. Pressure in millibars at an altitude in feet: the power law
// up to 36089.24 ft (11 km), the exponential above.
long double pressureAtAltitude(long double feet);
// Altitude in feet of a pressure in millibars; not finite for a pressure of 0 or
// less.
long double altitudeOfPressure(long double millibars);
// Air temperature in degrees Celsius at an altitude in feet (and the same in
// kilometres, used above 65616.8 ft).
long double temperatureAt(long double feet, long double kilometers);
// Altimeter setting in millibars from the station pressure (mb) and the station
// altitude (metres). Not finite where the formula has no value.
long double altimeterSetting(long double stationMillibars, long double stationMeters);

// The key-up handlers: a pressure, an altitude, a station pressure or a station
// altitude typed into the field of `unit`.
void pressureTyped(Sheet &s, PressureUnit unit);
void altitudeTyped(Sheet &s, AltitudeUnit unit);
void stationPressureTyped(Sheet &s, StationPressureUnit unit);
void stationAltitudeTyped(Sheet &s, StationAltitudeUnit unit);

// The report of the twenty fields' texts (PreInHg ... AltSet).
Report altitudeReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &altitudeDesign();

} // namespace velmar::science
