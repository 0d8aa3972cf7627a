#include "calculators/science/atmos_sound.h"

#include "core/report.h"

#include <cmath>
#include <limits>

namespace velmar::science {

namespace {

// Every pressure field from pascals.
void atmosPressures(Sheet &s, Number pascals)
{
    for (int f = AtmosPascals; f <= AtmosBar; ++f)
        s.set(AtmosFieldNames[f], pascals / AtmosPascalsPer[f - AtmosPascals]);
}

// Every temperature field from degrees Celsius.
void atmosTemperatures(Sheet &s, Number celsius)
{
    s.set("Celsius", celsius);
    s.set("Fahrenheit", celsius * 1.8L + 32);
    s.set("Kelvin", celsius + 273.15L);
    s.set("Rankine", celsius * 1.8L + 32 + 459.67L);
}

void atmosFrequencies(Sheet &s, Number hertz)
{
    s.set("Hz", hertz);
    s.set("GHz", hertz / 1e9L);
    s.set("MHz", hertz / 1e6L);
}

} // namespace

long double absorptionDbPerMetre(long double t, long double p, long double hr, long double f)
{
    const long double tr = t / 293.15L;
    const long double psat = std::pow(10.0L, 4.6151L - 6.8346L * std::pow(273.16L / t, 1.261L));
    const long double h = hr * psat / p;
    const long double frO = p * (24 + 40400 * h * (0.02L + h) / (0.391L + h));
    const long double frN = p * std::pow(tr, -0.5L) * (9 + 280 * h * std::exp(-4.17L * (std::pow(tr, -1.0L / 3) - 1)));
    return 8.686L * f * f
           * (1.84e-11L / p * std::sqrt(tr)
              + std::pow(tr, -2.5L)
                    * (0.01275L * std::exp(-2239.1L / t) / (frO + f * f / frO)
                       + 0.1068L * std::exp(-3352.0L / t) / (frN + f * f / frN)));
}

void atmosTyped(Sheet &s, AtmosField typed)
{
    const Number v = s[AtmosFieldNames[typed]];
    switch (typed) {
    case AtmosPascals:
    case AtmosPSI:
    case AtmosNewton:
    case AtmosStandardAtm:
    case AtmosMetricAtm:
    case AtmosBar:
        atmosPressures(s, v * AtmosPascalsPer[typed - AtmosPascals]);
        break;
    case AtmosCelsius:
        atmosTemperatures(s, v);
        break;
    case AtmosFahrenheit:
        atmosTemperatures(s, (v - 32) * 5 / 9);
        break;
    case AtmosKelvin:
        atmosTemperatures(s, v - 273.15L);
        break;
    case AtmosRankine:
        atmosTemperatures(s, (v - 459.67L - 32) * 5 / 9);
        break;
    case AtmosHz:
        atmosFrequencies(s, v);
        break;
    case AtmosGHz:
        atmosFrequencies(s, v * 1e9L);
        break;
    case AtmosMHz:
        atmosFrequencies(s, v * 1e6L);
        break;
    default:
        break;
    }
    const Number kelvin = s["Kelvin"], atmospheres = s["StandardAtm"];
    Number perKm;
    if (kelvin && *kelvin > 0 && atmospheres && *atmospheres > 0)
        perKm = apply(absorptionDbPerMetre, kelvin, atmospheres, s["RH"], s["Hz"]) * 1000;
    s.set("dBperKm", perKm);
    s.set("dBperMi", perKm * AtmosKmPerMile);
}

Report atmosSoundReport(const FieldTexts &t)
{
    auto n = [&t](const char *field) { return reportNumber(t[field]); };
    Report r;
    r.clipboard = {
        " ATMOSPHERIC SOUND ABSORPTION CALCULATION",
        " --- Air Pressure --- ",
        " Pascals (Pa): " + n("Pascals"),
        " Pounds per square inch (psi): " + n("PSI"),
        QString::fromUtf8(" Newtons per square meter (N/m\u00b2): ") + n("Newton"),
        " Standard Atmospheres (atm): " + n("StandardAtm"),
        " Metric Atmospheres (atm): " + n("MetricAtm"),
        " Bars (b): " + n("Bar"),
        " --- Relative Humidity --- ",
        " Relative Humidity, %: " + n("RH"),
        " --- Air Temperature (Ambient Degrees) --- ",
        QString::fromUtf8(" Celsius (\u00b0C): ") + n("Celsius"),
        QString::fromUtf8(" Fahrenheit (\u00b0F): ") + n("Fahrenheit"),
        QString::fromUtf8(" Kelvin (\u00b0K): ") + n("Kelvin"),
        QString::fromUtf8(" Rankine (\u00b0R): ") + n("Rankine"),
        " --- Frequency of Sound --- ",
        " Hertz (Hz): " + n("Hz"),
        " Gigahertz (GHz): " + n("GHz"),
        " Megahertz (MHz): " + n("MHz"),
        " --- Sound Absorption (Attenuation) --- ",
        " Decibels per kilometer (dB/km): " + n("dBperKm"),
        " Decibels per international mile (dB/mi.): " + n("dBperMi"),
    };
    r.leadIn = LeadIn::Standard;
    // The printed report starts with the same three lines as the convert.txt entry.
    r.printer = leadInLines(LeadIn::Standard) + r.clipboard;
    return r;
}

} // namespace velmar::science
