#pragma once
// Meteorological formulas (relative humidity from a psychrometer, dew point,
// heat index and summer simmer index, wind chill, cloud base height) and the
// reports of the Meteorology window's five pages.

#include "core/report.h"

#include <optional>

namespace velmar {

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

// Cloud base from the air temperature and dew point in °C as shown, each result
// rounded as its field shows it before the next reads it.
struct CloudBase {
    long double metres = 0, kilometres = 0, feet = 0, miles = 0;
};
CloudBase calcCloudBase(long double airCelsius, long double dewPointCelsius);

inline constexpr long double FahrenheitPerCelsius = 1.8L;
inline constexpr long double FiveNinths = 0.55555555555555555556L;
long double celsiusToFahrenheit(long double c);
long double fahrenheitToCelsius(long double f);

// The pressure in the other unit when the Humidity page's temperature unit changes.
inline constexpr long double InHgToHectopascal = 33.86350724L;
inline constexpr long double HectopascalToInHg = 0.0295303139L;

inline const QString PressureBelowZeroMessage = QStringLiteral("Barometric pressure cannot be less than 0.");
inline const QString HumidityWarning = QStringLiteral("Valid relative humidity is between 0.0% and 100.0%");

// The wind-chill cautions for the chosen units.
QString windSpeedCaution(WindSpeedUnit unit);
QString windTemperatureCaution(WindTemperatureUnit unit);

// The report of the shown page (MetroPageControl: CloudBase, DewPoint, HeatIndex,
// Humidity or WindChill). The Humidity page's title differs between Copy
// (" HUMIDITY") and Print (" RELATIVE HUMIDITY").
Report meteorologyReport(const FieldTexts &t);

} // namespace velmar
