#include "calculators/earth/meteorology.h"

#include "calculators/earth/earth_fields.h"

#include <cmath>
#include <numbers>

namespace velmar {

long double raiseToPower(long double base, long double exponent)
{
    if (base > 0)
        return std::exp(exponent * std::log(base));
    if (base == 0)
        return 0;
    if (exponent == 0)
        return 1;
    const long double half = exponent / 2;
    const long double frac = half - std::trunc(half);
    return std::exp(exponent * std::log(-base)) * std::cos(2 * std::numbers::pi_v<long double> * frac);
}

long double celsiusToFahrenheit(long double c)
{
    return c * FahrenheitPerCelsius + 32;
}

long double fahrenheitToCelsius(long double f)
{
    return (f - 32) * FiveNinths;
}

std::optional<double> calcRelativeHumidity(double dryBulb, double wetBulb, double pressure, PsychrometerUnits units)
{
    double td = dryBulb, tw = wetBulb, p = 0;
    if (units == PsychrometerUnits::FahrenheitInchesOfMercury) {
        td = double(fahrenheitToCelsius(dryBulb));
        tw = double(fahrenheitToCelsius(wetBulb));
        p = double(pressure * 3.386350724L);
    } else {
        p = double(pressure * 0.1L);
    }
    if (tw + 237.3 == 0 || td + 237.3 == 0)
        return std::nullopt;
    const double a = double((tw * 0.00115L + 1) * 6.6e-4L);
    const double ew = double(std::exp((16.78L * tw - 116.9L) / (tw + 237.3L)));
    const double e = double(ew - a * p * (td - tw));
    const double es = double(std::exp((16.78L * td - 116.9L) / (td + 237.3L)));
    const double rh = 100 * e / es;
    if (!std::isfinite(rh))
        return std::nullopt;
    return rh;
}

std::optional<DewPoint> calcDewPoint(double airCelsius, double relativeHumidity)
{
    if (airCelsius + 237.7 == 0 || relativeHumidity < 0)
        return std::nullopt;
    const double es = double(raiseToPower(10, 7.5L * airCelsius / (237.7L + airCelsius)) * 6.11L);
    double e = relativeHumidity * es / 100;
    if (e == 0)
        e = 1e-8;
    if (!(e > 0) || !std::isfinite(e))
        return std::nullopt;
    const long double lnE = std::log(static_cast<long double>(e));
    if (19.08L - lnE == 0)
        return std::nullopt;
    const double td = double((237.7L * lnE - 430.22L) / (19.08L - lnE));
    if (!std::isfinite(td))
        return std::nullopt;
    return DewPoint{td, double(celsiusToFahrenheit(td))};
}

HeatIndex calcHeatIndex(double temperatureF, double relativeHumidity)
{
    const long double t = temperatureF, r = relativeHumidity;
    double hi = -42.379;
    hi += double(2.04901523L * t);
    hi += double(10.143331L * r);
    hi -= double(0.22475541L * t * r);
    hi -= double(raiseToPower(10, -3) * 6.83783L * raiseToPower(t, 2));
    hi -= double(raiseToPower(10, -2) * 5.481717L * raiseToPower(r, 2));
    hi += double(raiseToPower(10, -3) * 1.22874L * raiseToPower(t, 2) * r);
    hi += double(raiseToPower(10, -4) * 8.5282L * t * raiseToPower(r, 2));
    hi -= double(raiseToPower(10, -6) * 1.99L * raiseToPower(t, 2) * raiseToPower(r, 2));
    const double ssi = double(1.98L * (t - (0.55L - 0.0055L * r) * (t - 58)) - 56.83L);
    return HeatIndex{hi, double(fahrenheitToCelsius(hi)), ssi, double(fahrenheitToCelsius(ssi))};
}

std::optional<double> calcWindChill(double speed, double temperature, WindSpeedUnit speedUnit,
                                    WindTemperatureUnit temperatureUnit)
{
    if (speed == 0)
        return std::nullopt;
    long double t = temperature;
    if (temperatureUnit == WindTemperatureUnit::Celsius)
        t = t * 9 / 5 + 32;
    const long double v = speedUnit == WindSpeedUnit::KilometresPerHour ? speed / 1.609344L : speed;
    const double p = double(raiseToPower(v, 0.16L));
    const double w = double((0.6215L * t + 35.74L) - 35.75L * p);
    const double wc = double(w + p * (0.4275L * t));
    const double result = temperatureUnit == WindTemperatureUnit::Celsius ? double((wc - 32) * 5 / 9.0L) : wc;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

CloudBase calcCloudBase(long double airCelsius, long double dewPointCelsius)
{
    CloudBase c;
    c.metres = shownFieldValue((airCelsius - dewPointCelsius) * 125, 1);
    c.kilometres = shownFieldValue(c.metres / 1000, 2);
    c.feet = shownFieldValue(c.metres * 3.28084L, 1);
    c.miles = shownFieldValue(c.feet / 5280, 2);
    return c;
}

QString windSpeedCaution(WindSpeedUnit unit)
{
    return unit == WindSpeedUnit::MilesPerHour
               ? QStringLiteral("CAUTION: Wind speeds below 0 or above 60 mph give meaningless results!")
               : QStringLiteral("CAUTION: Wind speeds below 0 or above 96 kph give meaningless results!");
}

QString windTemperatureCaution(WindTemperatureUnit unit)
{
    return unit == WindTemperatureUnit::Fahrenheit
               ? QStringLiteral("CAUTION: Temperatures above 40 Fahrenheit give meaningless results!")
               : QStringLiteral("CAUTION: Temperatures above 4 Celsius give meaningless results!");
}

Report meteorologyReport(const FieldTexts &t)
{
    const QString page = t["MetroPageControl"];
    const QString deg = QString(QChar(0xB0));
    Report r;
    if (page == QLatin1String("DewPoint")) {
        r.clipboard = {QStringLiteral(" DEW POINT"),
                       QStringLiteral(" Relative Humidity, %: ") + t["DewHumidityEnter"],
                       QStringLiteral(" Air Temperature, ") + deg + QStringLiteral("C: ") + t["AirTempCEnter"],
                       QStringLiteral(" Dew Point, ") + deg + QStringLiteral("C: ") + t["DewPointCEnter"],
                       QStringLiteral(" Air Temperature, ") + deg + QStringLiteral("F: ") + t["AirTempFEnter"],
                       QStringLiteral(" Dew Point, ") + deg + QStringLiteral("F: ") + t["DewPointFEnter"]};
    } else if (page == QLatin1String("HeatIndex")) {
        r.clipboard = {QStringLiteral(" HEAT INDEX"),
                       QStringLiteral(" Relative Humidity, %: ") + t["HeatIndexHumidityEnter"],
                       QStringLiteral(" Air Temperature, ") + deg + QStringLiteral("C: ") + t["HeatIndexTempCEnter"],
                       QStringLiteral(" Heat Index, ") + deg + QStringLiteral("C: ") + t["HeatIndexCEnter"],
                       QStringLiteral(" Summer Simmer Index, ") + deg + QStringLiteral("C: ") + t["SSIndexCEnter"],
                       QStringLiteral(" Air Temperature, ") + deg + QStringLiteral("F: ") + t["HeatIndexTempFEnter"],
                       QStringLiteral(" Heat Index, ") + deg + QStringLiteral("F: ") + t["HeatIndexFEnter"],
                       QStringLiteral(" Summer Simmer Index, ") + deg + QStringLiteral("F: ") + t["SSIndexFEnter"]};
    } else if (page == QLatin1String("Humidity")) {
        const bool celsius = t["TempUnits"] != QLatin1String("Fahrenheit");
        const QStringList body = {
            QStringLiteral(" Temperature Units: ") + t["TempUnits"],
            (celsius ? QStringLiteral(" Barometric Pressure, hPa: ") : QStringLiteral(" Barometric Pressure, in. Hg: ")) +
                t["PressureEnter"],
            QStringLiteral(" Dry Bulb Temperature: ") + t["DryBulbEnter"],
            QStringLiteral(" Wet Bulb Temperature: ") + t["WetBulbEnter"],
            QStringLiteral(" Relative Humidity, %: ") + t["HumidityEnter"]};
        r.clipboard = QStringList{QStringLiteral(" HUMIDITY")} + body;
        r.printer = QStringList{QStringLiteral(" RELATIVE HUMIDITY")} + body;
    } else if (page == QLatin1String("WindChill")) {
        const bool kph = t["WindSpeedUnits"] == QLatin1String("Kilometers per hour");
        r.clipboard = {QStringLiteral(" WIND CHILL"),
                       QStringLiteral(" Temperature Units: ") + t["WindTempUnits"],
                       QStringLiteral(" Wind Speed Units: ") + t["WindSpeedUnits"],
                       (kph ? QStringLiteral(" Wind Speed, kph: ") : QStringLiteral(" Wind Speed, mph: ")) +
                           t["WindSpeedEnter"],
                       QStringLiteral(" Temperature: ") + t["WindTempEnter"],
                       QStringLiteral(" Wind Chill: ") + t["WindChillEnter"]};
    } else {
        r.clipboard = {QStringLiteral(" APPROXIMATE CLOUD BASE HEIGHT"),
                       QStringLiteral(" Dew Point, ") + deg + QStringLiteral("C: ") + t["CBDPCEnter"],
                       QStringLiteral(" Dew Point, ") + deg + QStringLiteral("F: ") + t["CBDPFEnter"],
                       QStringLiteral(" Surface Air Temperature, ") + deg + QStringLiteral("C: ") + t["CBATCEnter"],
                       QStringLiteral(" Surfact Air Temperature, ") + deg + QStringLiteral("F: ") + t["CBATFEnter"],
                       QStringLiteral(" Approximate Cloud Base Height, m: ") + t["CBMEnter"],
                       QStringLiteral(" Approximate Cloud Base Height, km: ") + t["CBKmEnter"],
                       QStringLiteral(" Approximate Cloud Base Height, ft.: ") + t["CBFtEnter"],
                       QStringLiteral(" Approximate Cloud Base Height, mi.: ") + t["CBMiEnter"]};
    }
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar
