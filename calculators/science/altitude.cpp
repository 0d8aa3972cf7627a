#include "calculators/science/altitude.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace {

constexpr long double PowerLawTop = 36089.24L;      // feet: top of the power-law layer
constexpr long double IsothermalTop = 65616.8L;     // feet: top of the layer at -56.5 degrees
constexpr long double PowerLawLowest = 226.32L;     // millibars: lowest pressure of the power law
constexpr long double LapsePerFoot = 0.0000068755856L;
constexpr long double PowerExponent = 5.2558797L;
constexpr long double InverseExponent = 0.190263107L;
constexpr long double TopPressureRatio = 0.2233609L;
constexpr long double DecayPerFoot = 0.00004806346L;

// Pascals per unit, exact by the units' definitions (inch and millimetre of
// mercury at 13.5951 g/cm3 and standard gravity, pound-force per square inch,
// standard atmosphere).
constexpr long double AltPaPerInHg = 3386.388640341L;
constexpr long double AltPaPerMmHg = 133.322387415L;
constexpr long double AltPaPerPsi = 6894.757293168361L;
constexpr long double AltPaPerAtm = 101325;

long double nan()
{
    return std::numeric_limits<long double>::quiet_NaN();
}

// Every pressure unit from pascals.
std::array<long double, PressureCount> altitudePressuresFromPascals(long double pa)
{
    return {pa / AltPaPerInHg, pa / AltPaPerMmHg, pa / 100, pa, pa / AltPaPerPsi, pa / 100, pa / AltPaPerAtm};
}

// The six other pressures from the millibars a field shows.
std::array<long double, PressureCount> pressuresFromMillibars(long double p)
{
    return altitudePressuresFromPascals(p * 100);
}

std::array<long double, PressureCount> shownPressures(const std::array<long double, PressureCount> &p)
{
    std::array<long double, PressureCount> s{};
    for (int i = 0; i < PressureCount; ++i)
        s[i] = shownValue(p[i], PressureDecimals[i]);
    return s;
}

std::array<long double, AltitudeCount> shownAltitudes(const std::array<long double, AltitudeCount> &a)
{
    std::array<long double, AltitudeCount> s{};
    for (int i = 0; i < AltitudeCount; ++i)
        s[i] = shownValue(a[i], AltitudeDecimals[i]);
    return s;
}

// Temperature fields from the shown feet and kilometres: Celsius first, then
// Fahrenheit from the Celsius shown.
void setTemperatures(AtmosphereFields &f)
{
    f.tempC = shownValue(temperatureAt(f.altitude[0], f.altitude[3]), TemperatureDecimals);
    f.tempF = shownValue(f.tempC * 9 / 5 + 32, TemperatureDecimals);
}

} // namespace

std::array<long double, PressureCount> pressuresFrom(PressureUnit unit, long double v)
{
    switch (unit) {
    case PressureUnit::InHg:
        return altitudePressuresFromPascals(v * AltPaPerInHg);
    case PressureUnit::MmHg:
        return altitudePressuresFromPascals(v * AltPaPerMmHg);
    case PressureUnit::Mb:
    case PressureUnit::HPa:
        return pressuresFromMillibars(v);
    case PressureUnit::Pa:
        return altitudePressuresFromPascals(v);
    case PressureUnit::Psi:
        return altitudePressuresFromPascals(v * AltPaPerPsi);
    case PressureUnit::Atm:
        return altitudePressuresFromPascals(v * AltPaPerAtm);
    }
    return {};
}

std::array<long double, AltitudeCount> altitudesFrom(AltitudeUnit unit, long double v)
{
    switch (unit) {
    case AltitudeUnit::Feet:
        return {v, v * 0.3048L, v * 0.0001893939L, v * 0.3048L / 1000};
    case AltitudeUnit::Meters:
        return {v * 3.280839895L, v, v * 0.0006213712L, v / 1000};
    case AltitudeUnit::Miles:
        return {v * 5280, v * 1609.344L, v, v * 1.609344L};
    case AltitudeUnit::Kilometers:
        return {v * 3280.84L, v * 1000, v * 0.621371192L, v};
    }
    return {};
}

long double pressureAtAltitude(long double feet)
{
    if (feet <= PowerLawTop)
        return SeaLevelPressure * std::pow(1 - LapsePerFoot * feet, PowerExponent);
    return SeaLevelPressure * TopPressureRatio * std::exp(-DecayPerFoot * (feet - PowerLawTop));
}

long double altitudeOfPressure(long double millibars)
{
    if (millibars >= PowerLawLowest)
        return (std::pow(millibars / SeaLevelPressure, InverseExponent) - 1) / -LapsePerFoot;
    if (millibars <= 0)
        return nan();   // no altitude has a negative pressure
    return std::log(millibars / (SeaLevelPressure * TopPressureRatio)) / -DecayPerFoot + PowerLawTop;
}

long double temperatureAt(long double feet, long double kilometers)
{
    if (feet <= PowerLawTop)
        return 15 - 0.0019812L * feet;
    if (feet < IsothermalTop)
        return -56.5L;
    return (kilometers - 20) * 1 - 56.5L;
}

AtmosphereFields enterPressure(PressureUnit unit, long double v)
{
    AtmosphereFields f;
    f.pressure = shownPressures(pressuresFrom(unit, v));
    f.pressure[int(unit)] = v;
    const long double p = f.pressure[int(PressureUnit::Mb)];
    if (p == 0) {
        f = AtmosphereFields{};
        f.cleared = true;
        return f;
    }
    // Feet as shown, then the other altitudes from the shown feet.
    const long double feet = shownValue(altitudeOfPressure(p), AltitudeDecimals[0]);
    f.altitude = shownAltitudes({feet, feet * 0.3048L, feet * 0.0001893939L, feet * 0.3048L / 1000});
    setTemperatures(f);
    return f;
}

AtmosphereFields enterAltitude(AltitudeUnit unit, long double v)
{
    AtmosphereFields f;
    f.altitude = shownAltitudes(altitudesFrom(unit, v));
    f.altitude[int(unit)] = v;
    const long double millibars = shownValue(pressureAtAltitude(f.altitude[0]), PressureDecimals[int(PressureUnit::Mb)]);
    setTemperatures(f);
    f.pressure = shownPressures(pressuresFromMillibars(millibars));
    return f;
}

std::array<long double, 3> enterStationPressure(StationPressureUnit unit, long double v)
{
    std::array<long double, 3> p{};
    switch (unit) {
    case StationPressureUnit::InHg:
        p = {v, v * AltPaPerInHg / 100, v * AltPaPerInHg / 100};
        break;
    case StationPressureUnit::HPa:
    case StationPressureUnit::Mb:
        p = {v * 100 / AltPaPerInHg, v, v};
        break;
    }
    for (int i = 0; i < 3; ++i)
        p[i] = i == int(unit) ? v : shownValue(p[i], StationPressureDecimals[i]);
    return p;
}

std::array<long double, 3> enterStationAltitude(StationAltitudeUnit unit, long double v)
{
    std::array<long double, 3> a{};
    switch (unit) {
    case StationAltitudeUnit::Feet:
        a = {v, v * 0.3048L, v * 0.0001893939L};
        break;
    case StationAltitudeUnit::Meters:
        a = {v * 3.280839895L, v, v * 0.0006213712L};
        break;
    case StationAltitudeUnit::Miles:
        a = {v * 5280, v * 1609.344L, v};
        break;
    }
    for (int i = 0; i < 3; ++i)
        a[i] = i == int(unit) ? v : shownValue(a[i], StationAltitudeDecimals[i]);
    return a;
}

long double altimeterSetting(long double ps, long double h)
{
    constexpr long double Exponent = 0.190284L;
    if (ps <= 0.3L)
        return ps + ps * 0.0000333L;
    const long double c = std::pow(SeaLevelPressure, Exponent) * 0.0065L / 288;
    return (ps - 0.3L) * std::pow(1 + c * h / std::pow(ps - 0.3L, Exponent), 5.2553026003237266L) + 0.3L;
}

Report altitudeReport(const FieldTexts &t)
{
    // A field's text and its unit, as the field's label words it.
    auto line = [&t](const char *name, const char *unit) {
        return QLatin1Char(' ') + t[name] + QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    QStringList lines = {
        QStringLiteral(" -------- ALTITUDE/PRESSURE --------"),
        QStringLiteral(" Atmospheric Pressure"),
        line("PreInHg", "inches of mercury, \"Hg"),
        line("PreMmHg", "millimeters of mercury, mm Hg"),
        line("PreMb", "millibars, mb"),
        line("PrePa", "Pascals, Pa"),
        line("PrePsi", "pounds per square inch, psi"),
        line("PreHpa", "hectoPascals, hPa"),
        line("PreAtm", "atmospheres, atm"),
        QStringLiteral(" Altitude"),
        line("AltFt", "feet, ft"),
        line("AltMet", "meters, m"),
        line("AltMil", "miles, mi"),
        line("AltKil", "kilometers, km"),
        QStringLiteral(" Calculated Air Temperature"),
        line("TempF", "degrees Fahrenheit, °F"),
        line("TempC", "degrees Celsius, °C"),
        QStringLiteral(" Altimeter Setting"),
        QStringLiteral("      Station Pressure"),
        line("PreCorrInHg", "inches of mercury, \"Hg"),
        line("PreCorrHPa", "hectoPascals, hPa"),
        line("PreCorrMb", "millibars, mb"),
        QStringLiteral("      Altitude of Station"),
        line("AltCorrFt", "feet, ft"),
        line("AltCorrM", "meters, m"),
        line("AltCorrMil", "miles, mi"),
        // The altitude of the Altitude group again, as the report has always had it.
        line("AltFt", "feet, ft"),
        line("AltMet", "meters, m"),
        QStringLiteral(" Altimeter Setting: ") + t["AltSet"] + QStringLiteral(" millibars, mb"),
    };
    Report r{.clipboard = lines, .leadIn = LeadIn::ThreeSpaces};
    lines[0] = QStringLiteral(" ALTITUDE/PRESSURE");
    r.printer = lines;
    return r;
}

} // namespace velmar
