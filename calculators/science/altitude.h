#pragma once
// Altitude and atmospheric pressure: a pressure in seven units and an altitude in
// four, linked through the standard atmosphere (pressure at an altitude,
// altitude of a pressure, the air temperature there), and the altimeter setting
// of a station from its pressure and altitude.
//
// The window's fields show rounded values and every step reads the value a field
// shows, so the computations here work on shown values: each result is rounded
// to its field's decimals before the next step uses it (shownValue).

#include "core/report.h"
#include "platform/number_format.h"

#include <QString>

#include <array>

namespace velmar {

// Standard sea-level pressure, millibars.
inline constexpr long double SeaLevelPressure = 1013.25L;

enum class PressureUnit { InHg, MmHg, Mb, Pa, Psi, HPa, Atm };
enum class AltitudeUnit { Feet, Meters, Miles, Kilometers };
enum class StationPressureUnit { InHg, HPa, Mb };
enum class StationAltitudeUnit { Feet, Meters, Miles };

inline constexpr int PressureCount = 7;
inline constexpr int AltitudeCount = 4;
// Decimals of the fields, in unit order.
inline constexpr std::array<int, PressureCount> PressureDecimals = {5, 1, 3, 1, 5, 3, 2};
inline constexpr std::array<int, AltitudeCount> AltitudeDecimals = {0, 0, 4, 4};
inline constexpr int TemperatureDecimals = 1;
inline constexpr std::array<int, 3> StationPressureDecimals = {5, 3, 3};
inline constexpr std::array<int, 3> StationAltitudeDecimals = {0, 0, 4};
inline constexpr int AltimeterDecimals = 3;


// The pressure in every unit from one entered in `unit` (unrounded; the entered
// unit keeps v).
std::array<long double, PressureCount> pressuresFrom(PressureUnit unit, long double v);
// The altitude in every unit from one entered in `unit` (unrounded).
std::array<long double, AltitudeCount> altitudesFrom(AltitudeUnit unit, long double v);

// Standard atmosphere. Pressure in millibars at an altitude in feet: the power law
// up to 36089.24 ft, the exponential above.
long double pressureAtAltitude(long double feet);
// Altitude in feet of a pressure in millibars (not zero): the power law from
// 226.32 mb up, the exponential below. Not finite for a negative pressure.
long double altitudeOfPressure(long double millibars);
// Air temperature in degrees Celsius at an altitude in feet (and the same in
// kilometres, used above 65616.8 ft).
long double temperatureAt(long double feet, long double kilometers);

// All pressure, altitude and temperature fields after an entry, as shown. The
// entered field keeps its own text, except after `cleared`.
struct AtmosphereFields {
    std::array<long double, PressureCount> pressure{};
    std::array<long double, AltitudeCount> altitude{};
    long double tempF = 0;
    long double tempC = 0;
    // A pressure of 0 gives no altitude: every one of these fields, the entered
    // one too, becomes 0.
    bool cleared = false;
};

// A pressure typed into the field of `unit` (v is the value it shows).
AtmosphereFields enterPressure(PressureUnit unit, long double v);
// An altitude typed into the field of `unit`.
AtmosphereFields enterAltitude(AltitudeUnit unit, long double v);

// The station pressure fields (inHg, hPa, mb) and station altitude fields (ft, m,
// mi) after an entry, as shown; the entered one keeps v.
std::array<long double, 3> enterStationPressure(StationPressureUnit unit, long double v);
std::array<long double, 3> enterStationAltitude(StationAltitudeUnit unit, long double v);
// Altimeter setting in millibars from the station pressure (mb) and the station
// altitude (whole metres). Not finite where the formula has no value.
long double altimeterSetting(long double stationMillibars, long double stationMeters);

// The report of the twenty fields' texts (PreInHg ... AltSet).
Report altitudeReport(const FieldTexts &t);

} // namespace velmar
