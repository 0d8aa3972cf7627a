#include "calculators/earth/meteorology.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace velmar::earth {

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

namespace {

const QString Fahrenheit = QStringLiteral("Fahrenheit");

bool fahrenheitChosen(const Sheet &s, const char *list)
{
    return s.index(QString::fromLatin1(list)) == 1;
}

void calcCloudBase(Sheet &s)
{
    s.set("CBMEnter", (s["CBATCEnter"] - s["CBDPCEnter"]) * CloudBaseMetresPerDegree);
    s.set("CBKmEnter", s["CBMEnter"] / 1000);
    s.set("CBFtEnter", s["CBMEnter"] * 3.28084L);
    s.set("CBMiEnter", s["CBFtEnter"] / 5280);
}

Number fahrenheitOf(const Number &c)
{
    return apply(celsiusToFahrenheit, c);
}

Number celsiusOf(const Number &f)
{
    return apply(fahrenheitToCelsius, f);
}

// The Dew Point page's air temperature in °C as last typed: from the
// Fahrenheit field when that was typed (unrounded), else from the Celsius field.
Number dewAirCelsius(const Sheet &s)
{
    if (s.isTyped("AirTempFEnter"))
        return celsiusOf(s["AirTempFEnter"]);
    return s["AirTempCEnter"];
}

void dewPointStep(Sheet &s)
{
    const Number air = dewAirCelsius(s);
    const Number humidity = s["DewHumidityEnter"];
    std::optional<DewPoint> d;
    if (air.known() && humidity.known())
        d = calcDewPoint(double(*air), double(*humidity));
    s.set("DewPointCEnter", d ? Number(d->celsius) : Number());
    s.set("DewPointFEnter", d ? Number(d->fahrenheit) : Number());
}

void heatIndexStep(Sheet &s)
{
    const Number t = s["HeatIndexTempFEnter"];
    const Number r = s["HeatIndexHumidityEnter"];
    if (!t.known() || !r.known()) {
        s.clear({"HeatIndexFEnter", "SSIndexFEnter", "HeatIndexCEnter", "SSIndexCEnter"});
        return;
    }
    const HeatIndex h = calcHeatIndex(double(*t), double(*r));
    s.set("HeatIndexFEnter", h.heatIndexF);
    s.set("SSIndexFEnter", h.simmerF);
    s.set("HeatIndexCEnter", h.heatIndexC);
    s.set("SSIndexCEnter", h.simmerC);
}

WindSpeedUnit speedUnitOf(const Sheet &s)
{
    // A typed unit that matches no item counts as kilometres per hour.
    return s.index("WindSpeedUnits") == 1 ? WindSpeedUnit::MilesPerHour
                                                          : WindSpeedUnit::KilometresPerHour;
}

WindTemperatureUnit temperatureUnitOf(const Sheet &s)
{
    return fahrenheitChosen(s, "WindTempUnits") ? WindTemperatureUnit::Fahrenheit : WindTemperatureUnit::Celsius;
}

} // namespace

void cloudBaseKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("CBDPCEnter"))
        s.set("CBDPFEnter", fahrenheitOf(s["CBDPCEnter"]));
    else if (field == QLatin1String("CBDPFEnter"))
        s.set("CBDPCEnter", celsiusOf(s["CBDPFEnter"]));
    else if (field == QLatin1String("CBATCEnter"))
        s.set("CBATFEnter", fahrenheitOf(s["CBATCEnter"]));
    else
        s.set("CBATCEnter", celsiusOf(s["CBATFEnter"]));
    // A twin left empty while its temperature went against the other one (a
    // dew point above the air) follows it again once the two go together.
    for (const auto &[celsius, fahrenheit] : {std::pair{"CBDPCEnter", "CBDPFEnter"}, std::pair{"CBATCEnter", "CBATFEnter"}}) {
        if (s.state(QString::fromLatin1(fahrenheit)) == FieldState::Empty && s[celsius].known())
            s.set(fahrenheit, fahrenheitOf(s[celsius]));
        else if (s.state(QString::fromLatin1(celsius)) == FieldState::Empty && s[fahrenheit].known())
            s.set(celsius, celsiusOf(s[fahrenheit]));
    }
    calcCloudBase(s);
}

void dewPointKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("AirTempCEnter"))
        s.set("AirTempFEnter", fahrenheitOf(s["AirTempCEnter"]));
    else if (field == QLatin1String("AirTempFEnter"))
        s.set("AirTempCEnter", celsiusOf(s["AirTempFEnter"]));
    dewPointStep(s);
}

void heatIndexKeyUp(Sheet &s, const QString &field)
{
    // The indices come from the Fahrenheit temperature as shown (32.2 °C shows
    // 90.0 °F, and the indices are those of 90.0).
    if (field == QLatin1String("HeatIndexTempCEnter"))
        s.set("HeatIndexTempFEnter", fahrenheitOf(s["HeatIndexTempCEnter"]));
    else if (field == QLatin1String("HeatIndexTempFEnter"))
        s.set("HeatIndexTempCEnter", celsiusOf(s["HeatIndexTempFEnter"]));
    heatIndexStep(s);
}

void relativeHumidityStep(Sheet &s)
{
    const PsychrometerUnits units = fahrenheitChosen(s, "TempUnits") ? PsychrometerUnits::FahrenheitInchesOfMercury
                                                                     : PsychrometerUnits::CelsiusHectopascal;
    const Number dry = s["DryBulbEnter"], wet = s["WetBulbEnter"], pressure = s["PressureEnter"];
    std::optional<double> rh;
    if (dry.known() && wet.known() && pressure.known())
        rh = calcRelativeHumidity(double(*dry), double(*wet), double(*pressure), units);
    s.set("HumidityEnter", rh ? Number(*rh) : Number());
    // The warning stands beside a humidity outside 0 to 100 %.
    s.setText("HumidityWarningLabel", rh && (*rh < 0 || *rh > 100) ? HumidityWarning : QString());
}

void humidityUnitShown(Sheet &s)
{
    const bool inches = fahrenheitChosen(s, "TempUnits");
    s.setText("HumidityBPressLabel", inches
                                                         ? QStringLiteral("Barometric Pressure, inches of mercury (in. Hg)")
                                                         : QStringLiteral("Barometric Pressure, hectoPascal (hPa)"));
    if (inches && s.state("PressureEnter") != FieldState::Typed)
        s.set("PressureEnter", StartInchesOfMercury);
}

void humidityUnitChanged(Sheet &s)
{
    const bool inches = fahrenheitChosen(s, "TempUnits");
    s.set("PressureEnter", s["PressureEnter"] * (inches ? HectopascalToInHg : InHgToHectopascal));
    humidityUnitShown(s);
    relativeHumidityStep(s);
}

void windCautions(Sheet &s)
{
    s.setText("Caution", windSpeedCaution(speedUnitOf(s)));
    s.setText("Caution2", windTemperatureCaution(temperatureUnitOf(s)));
}

void windChillStep(Sheet &s)
{
    windCautions(s);
    const Number speed = s["WindSpeedEnter"];
    const Number temperature = s["WindTempEnter"];
    if (!speed.known() || !temperature.known()) {
        s.clear("WindChillEnter");
        return;
    }
    // No wind: the wind chill is the air temperature itself.
    if (*speed == 0) {
        s.set("WindChillEnter", temperature);
        return;
    }
    const std::optional<double> wc =
        calcWindChill(double(*speed), double(*temperature), speedUnitOf(s), temperatureUnitOf(s));
    s.set("WindChillEnter", wc ? Number(*wc) : Number());
}

void meteorologyPageCleared(Sheet &s)
{
    const QString page = s.text("MetroPageControl");
    if (page == QLatin1String("DewPoint")) {
        s.set("DewHumidityEnter", StartHumidity);
        s.set("AirTempCEnter", StartAirC);
        s.set("AirTempFEnter", StartAirF);
        s.clear({"DewPointCEnter", "DewPointFEnter"});
    } else if (page == QLatin1String("HeatIndex")) {
        s.set("HeatIndexHumidityEnter", StartHeatHumidity);
        s.set("HeatIndexTempCEnter", StartHeatC);
        s.set("HeatIndexTempFEnter", StartHeatF);
        s.clear({"HeatIndexCEnter", "HeatIndexFEnter", "SSIndexCEnter", "SSIndexFEnter"});
    } else if (page == QLatin1String("Humidity")) {
        s.set("DryBulbEnter", 0);
        s.set("WetBulbEnter", 0);
        s.set("PressureEnter", fahrenheitChosen(s, "TempUnits") ? StartInchesOfMercury : StartHectopascals);
        s.clear("HumidityEnter");
        s.setText("HumidityWarningLabel", QString());
    } else if (page == QLatin1String("WindChill")) {
        s.set("WindSpeedEnter", StartWindSpeed);
        s.set("WindTempEnter", StartWindTemperature);
        s.clear("WindChillEnter");
    } else {
        s.set("CBDPCEnter", StartDewPointC);
        s.set("CBDPFEnter", StartDewPointF);
        s.set("CBATCEnter", StartAirC);
        s.set("CBATFEnter", StartAirF);
        s.clear({"CBMEnter", "CBKmEnter", "CBFtEnter", "CBMiEnter"});
    }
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
        const bool celsius = t["TempUnits"] != Fahrenheit;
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

} // namespace velmar::earth
