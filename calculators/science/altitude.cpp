/*
 * Links pressure, altitude and air temperature through a layered standard atmosphere, and works
 * out a station's altimeter setting. A handler turns the typed value into one base unit (pascals,
 * feet or metres), rewrites its group from that and then derives the dependent figures. The
 * atmosphere functions use feet and millibars, hence the factors of 100 between them and the
 * pascals. Both directions switch formula at 11 km and must switch at the same point to stay
 * inverse to each other.
 */
#include "calculators/science/altitude.h"

#include <cmath>
#include <limits>

namespace velmar::science {

namespace {

constexpr long double AltMetersPerFoot = 0.3048L;
constexpr long double PowerLawTop = 11000 / AltMetersPerFoot;      // feet (36089.24): top of the lowest layer
constexpr long double IsothermalTop = 20000 / AltMetersPerFoot;    // feet (65616.8): top of the layer at -56.5 degrees
constexpr long double TopKelvin = SeaLevelKelvin - LapseRate * 11000;   // 216.65 K
constexpr long double LapsePerFoot = LapseRate / SeaLevelKelvin * AltMetersPerFoot;
// The pressure at 11 km against sea level, and its fall per foot above.
const long double TopPressureRatio = std::pow(TopKelvin / SeaLevelKelvin, PressureExponent);
// About 0.0000481 per foot. The temperature is constant in this layer, which is why the pressure
// falls exponentially.
constexpr long double DecayPerFoot = StandardGravity * MolarMassOfAir / (GasConstant * TopKelvin) * AltMetersPerFoot;

Number altitudeFeetFrom(Number v, AltitudeUnit unit)
{
    return v * FeetPer[int(unit)];
}

// Every altitude field and the temperatures from the altitude in feet.
void altitudesAt(Sheet &s, Number feet)
{
    for (int i = 0; i < AltitudeCount; ++i)
        s.set(AltitudeFields[i], feet / FeetPer[i]);
    // Both arguments come from the same feet value: temperatureAt picks the layer by feet but uses
    // kilometres in the highest one.
    s.set("TempC", apply(temperatureAt, feet, feet / FeetPer[int(AltitudeUnit::Kilometers)]));
    // From the Celsius shown (the design reads rounded).
    s.set("TempF", s["TempC"] * 9 / 5 + 32);
}

void pressuresOf(Sheet &s, Number pascals)
{
    for (int i = 0; i < PressureCount; ++i)
        s.set(PressureFields[i], pascals / PascalsPer[i]);
}

void calcAltSetting(Sheet &s)
{
    // Reads the fields back from the sheet, so the station handlers must write their group before
    // calling it.
    s.set("AltSet", apply(altimeterSetting, s["PreCorrMb"], s["AltCorrM"]));
}

} // namespace

long double pressureAtAltitude(long double feet)
{
    if (feet <= PowerLawTop)
        return SeaLevelPressure * std::pow(1 - LapsePerFoot * feet, PressureExponent);
    // Joins the power law without a step: at 11 km the exponent is 0 and both branches give about
    // 226.3 mb. TopPressureRatio is computed at program start, so this is not for use in another
    // file's static initialisers.
    return SeaLevelPressure * TopPressureRatio * std::exp(-DecayPerFoot * (feet - PowerLawTop));
}

long double altitudeOfPressure(long double millibars)
{
    // Written as a negation so that NaN is caught along with zero and negative pressures.
    if (!(millibars > 0))
        return std::numeric_limits<long double>::quiet_NaN();   // no altitude has no pressure
    // Pressure falls with height, so the larger pressures belong to the lower layer. 1013.25 mb
    // gives 0 ft, and anything higher gives a negative altitude.
    if (millibars >= SeaLevelPressure * TopPressureRatio)
        return (std::pow(millibars / SeaLevelPressure, 1 / PressureExponent) - 1) / -LapsePerFoot;
    return std::log(millibars / (SeaLevelPressure * TopPressureRatio)) / -DecayPerFoot + PowerLawTop;
}

long double temperatureAt(long double feet, long double kilometers)
{
    // 0.0019812 is 0.0065 K/m times 0.3048, so the line reaches -56.5 at 36089.24 ft and meets the
    // next branch.
    if (feet <= PowerLawTop)
        return 15 - 0.0019812L * feet;
    if (feet < IsothermalTop)
        return -56.5L;
    // Warms by one degree per kilometre above 20 km: 32 km gives -44.5.
    return (kilometers - 20) * 1 - 56.5L;
}

long double altimeterSetting(long double ps, long double h)
{
    constexpr long double Exponent = 0.190284L;
    // At or below 0.3 the power further down would have a zero or negative base, so a simple
    // proportional value is returned instead.
    if (ps <= 0.3L)
        return ps + ps * 0.0000333L;
    const long double c = std::pow(SeaLevelPressure, Exponent) * 0.0065L / 288;
    // The outer exponent is 1 / 0.190284. At h = 0 the bracket is 1 and the station pressure comes
    // back unchanged; 1000 mb at 100 m gives about 1012 mb.
    return (ps - 0.3L) * std::pow(1 + c * h / std::pow(ps - 0.3L, Exponent), 5.2553026003237266L) + 0.3L;
}

void pressureTyped(Sheet &s, PressureUnit unit)
{
    const Number pascals = s[PressureFields[int(unit)]] * PascalsPer[int(unit)];
    pressuresOf(s, pascals);
    // Uses the unrounded pascals, not a field just written. Typing 1 atm gives 1013.25 mb, hence 0
    // ft and 15 °C.
    altitudesAt(s, apply(altitudeOfPressure, pascals / 100));
}

void altitudeTyped(Sheet &s, AltitudeUnit unit)
{
    const Number feet = altitudeFeetFrom(s[AltitudeFields[int(unit)]], unit);
    altitudesAt(s, feet);
    pressuresOf(s, apply(pressureAtAltitude, feet) * 100);
}

void stationPressureTyped(Sheet &s, StationPressureUnit unit)
{
    // In the order of StationPressureUnit, which is not that of PressureUnit; hectopascals and
    // millibars are the same size.
    constexpr long double PascalsPerStation[] = {PascalsPer[int(PressureUnit::InHg)], 100, 100};
    const Number pascals = s[StationPressureFields[int(unit)]] * PascalsPerStation[int(unit)];
    for (int i = 0; i < 3; ++i)
        s.set(StationPressureFields[i], pascals / PascalsPerStation[i]);
    calcAltSetting(s);
}

void stationAltitudeTyped(Sheet &s, StationAltitudeUnit unit)
{
    constexpr long double MetersPerStation[] = {AltMetersPerFoot, 1, 1609.344L};
    // One mile becomes 1609.344 m, of which the altimeter setting sees the displayed 1609.
    const Number meters = s[StationAltitudeFields[int(unit)]] * MetersPerStation[int(unit)];
    for (int i = 0; i < 3; ++i)
        s.set(StationAltitudeFields[i], meters / MetersPerStation[i]);
    calcAltSetting(s);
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
    // The clipboard copy is taken before the title is replaced, so only the printer's lines get
    // the plain heading. Swapping these steps would change both.
    Report r{.clipboard = lines, .leadIn = LeadIn::ThreeSpaces};
    lines[0] = QStringLiteral(" ALTITUDE/PRESSURE");
    r.printer = lines;
    return r;
}

} // namespace velmar::science
