#pragma once
// Meteorological formulas (relative humidity from a psychrometer, dew point,
// heat index and summer simmer index, wind chill, cloud base height) and the
// reports of the Meteorology window's five pages.

#include "core/field_sheet.h"
#include "core/report.h"

#include <optional>

namespace velmar::earth {

// Power as the pop-up calculator computes it: exp(e ln b) for b > 0, 0 for b = 0,
// and for b < 0 the real part of the principal value.
long double raiseToPower(long double base, long double exponent);

enum class PsychrometerUnits { CelsiusHectopascal, FahrenheitInchesOfMercury };

// Relative humidity in percent (not clipped: may lie below 0 or above 100);
// nothing where the formula has no value (a temperature of -237.3 °C).
std::optional<double> calcRelativeHumidity(double dryBulb, double wetBulb, double pressure, PsychrometerUnits units);

struct DewPoint {
    double celsius = 0;
    double fahrenheit = 0;
};
// From the air temperature in °C and the relative humidity in percent; nothing for
// a negative humidity (no logarithm) or a temperature of -237.7 °C.
std::optional<DewPoint> calcDewPoint(double airCelsius, double relativeHumidity);

struct HeatIndex {
    double heatIndexF = 0, heatIndexC = 0;
    double simmerF = 0, simmerC = 0;
};
// Rothfusz regression for the heat index; the summer simmer index by its published
// formula 1.98 (T - (0.55 - 0.0055 RH)(T - 58)) - 56.83 (°F).
HeatIndex calcHeatIndex(double temperatureF, double relativeHumidity);

enum class WindSpeedUnit { KilometresPerHour, MilesPerHour };
enum class WindTemperatureUnit { Celsius, Fahrenheit };
// The North American wind chill index (2001), in the temperature's unit; nothing
// for a speed of exactly 0 (the window shows the air temperature then).
std::optional<double> calcWindChill(double speed, double temperature, WindSpeedUnit speedUnit,
                                    WindTemperatureUnit temperatureUnit);

// Cloud base in metres from the air temperature and the dew point in °C: 125 m
// per degree of spread.
inline constexpr long double CloudBaseMetresPerDegree = 125;

inline constexpr long double FahrenheitPerCelsius = 1.8L;
inline constexpr long double FiveNinths = 0.55555555555555555556L;
long double celsiusToFahrenheit(long double c);
long double fahrenheitToCelsius(long double f);

// The pressure in the other unit when the Humidity page's temperature unit changes.
inline constexpr long double InHgToHectopascal = 33.86350724L;
inline constexpr long double HectopascalToInHg = 0.0295303139L;

inline const QString HumidityWarning = QStringLiteral("Valid relative humidity is between 0.0% and 100.0%");

// The wind-chill cautions for the chosen units.
QString windSpeedCaution(WindSpeedUnit unit);
QString windTemperatureCaution(WindTemperatureUnit unit);

// The inputs' start values (and what Clear puts back on the page shown).
inline constexpr double StartDewPointC = -9.2, StartDewPointF = 15.5, StartAirC = 0, StartAirF = 32;
inline constexpr double StartHumidity = 50, StartHeatHumidity = 0, StartHeatC = 26.7, StartHeatF = 80;
inline constexpr double StartHectopascals = 1013.23, StartInchesOfMercury = 29.921;
inline constexpr int StartWindSpeed = 5, StartWindTemperature = 0;

// The limits of the inputs. Air temperatures lie above -100 °C (-148 °F), below
// the coldest air measured on earth (-89.2 °C); the hottest air measured, 56.7
// °C, lies below 60 °C. The window's own limits where it gives them: dew point
// and cloud-base air up to 100 (°C and °F), dew-point air 32 to 212 °F (0 to
// 100 °C), heat-index air 80 to 140 °F (26.7 to 50 °C, 26.7 being 80 °F as
// shown; the heat-index regression holds from 80 °F on), humidities up to 100 %.
// A dew point needs some water vapour: its humidity starts at 0.1 %.
// Barometric pressure lies from 0 to 1,100 hPa (the highest measured at sea
// level is 1,084.8 hPa), which also takes any pressure in inches of mercury.
inline constexpr double ColdestAirC = -100, ColdestAirF = -148, HottestAirC = 60;
inline constexpr double LeastDewHumidity = 0.1;
inline constexpr double MostPressure = 1100;

// The handlers of the window, on its sheet (the pages' fields, the unit lists
// TempUnits, WindTempUnits and WindSpeedUnits, the labels HumidityBPressLabel, Caution, Caution2 and
// HumidityWarningLabel and the page control MetroPageControl). The design reads
// computed values back as they are shown.
// A key released in a Cloud Base field: its partner, then the cloud base.
void cloudBaseKeyUp(Sheet &s, const QString &field);
// A key released in a Dew Point field: the other temperature, then the dew point.
void dewPointKeyUp(Sheet &s, const QString &field);
// A key released in a Heat Index field: the other temperature, then the indices.
void heatIndexKeyUp(Sheet &s, const QString &field);
// The relative humidity from the bulbs and the pressure (a key in one of them).
void relativeHumidityStep(Sheet &s);
// The Humidity page's unit chosen: the pressure in the other unit, its label,
// then the relative humidity.
void humidityUnitChanged(Sheet &s);
// The pressure's label for the unit chosen, and its standard value when the
// unit is inches of mercury (the window's opening, after the units kept).
void humidityUnitShown(Sheet &s);
// The wind chill (a change of a speed, a temperature or a unit) and the cautions.
void windChillStep(Sheet &s);
void windCautions(Sheet &s);
// Clear: the inputs of the page shown back to their start, its results empty.
void meteorologyPageCleared(Sheet &s);

// The report of the shown page (MetroPageControl: CloudBase, DewPoint, HeatIndex,
// Humidity or WindChill). The Humidity page's title differs between Copy
// (" HUMIDITY") and Print (" RELATIVE HUMIDITY").
Report meteorologyReport(const FieldTexts &t);

// The window's design table.
const design::Design &meteorologyDesign();

} // namespace velmar::earth
