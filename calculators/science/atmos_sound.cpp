#include "calculators/science/atmos_sound.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace {

// Pascals per pound-force per square inch and per metric (technical)
// atmosphere, 1 kgf/cm2, exact by their definitions.
constexpr long double AtmosPaPerPsi = 6894.757293168361L;
constexpr long double SoundPsiPerPa = 1 / AtmosPaPerPsi;
constexpr long double SoundAtmPerPa = 9.869232667e-6L;
constexpr long double PaPerMetricAtm = 98066.5L;
constexpr long double MetricAtmPerPa = 1 / PaPerMetricAtm;

void set(AtmosValues &v, AtmosField f, long double value)
{
    v[f] = shownAs(value, AtmosDecimals[f]);
}

void pressuresFromPascals(AtmosValues &v, AtmosField typed)
{
    const long double pa = v[AtmosPascals];
    if (typed != AtmosPSI)
        set(v, AtmosPSI, pa * SoundPsiPerPa);
    if (typed != AtmosNewton)
        set(v, AtmosNewton, pa);
    if (typed != AtmosStandardAtm)
        set(v, AtmosStandardAtm, pa * SoundAtmPerPa);
    if (typed != AtmosMetricAtm)
        set(v, AtmosMetricAtm, pa * MetricAtmPerPa);
    if (typed != AtmosBar)
        set(v, AtmosBar, pa * 1e-5L);
}

void temperaturesFromCelsius(AtmosValues &v, AtmosField typed)
{
    const long double c = v[AtmosCelsius];
    if (typed != AtmosFahrenheit)
        set(v, AtmosFahrenheit, c * 1.8L + 32);
    if (typed != AtmosKelvin)
        set(v, AtmosKelvin, c + 273.15L);
    if (typed != AtmosRankine)
        set(v, AtmosRankine, c * 1.8L + 32 + 459.67L);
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

QString atmosKeyUp(AtmosValues &v, AtmosField typed)
{
    switch (typed) {
    case AtmosPascals:
        pressuresFromPascals(v, typed);
        break;
    case AtmosPSI:
        set(v, AtmosPascals, v[AtmosPSI] * AtmosPaPerPsi);
        pressuresFromPascals(v, typed);
        break;
    case AtmosNewton:
        set(v, AtmosPascals, v[AtmosNewton]);
        pressuresFromPascals(v, typed);
        break;
    case AtmosStandardAtm:
        set(v, AtmosPascals, v[AtmosStandardAtm] * 101325);
        pressuresFromPascals(v, typed);
        break;
    case AtmosMetricAtm:
        set(v, AtmosPascals, v[AtmosMetricAtm] * PaPerMetricAtm);
        pressuresFromPascals(v, typed);
        break;
    case AtmosBar:
        set(v, AtmosPascals, v[AtmosBar] * 100000);
        pressuresFromPascals(v, typed);
        break;
    case AtmosCelsius:
        temperaturesFromCelsius(v, typed);
        break;
    case AtmosFahrenheit:
        set(v, AtmosCelsius, (v[AtmosFahrenheit] - 32) * 5 / 9);
        temperaturesFromCelsius(v, typed);
        break;
    case AtmosKelvin:
        set(v, AtmosCelsius, v[AtmosKelvin] - 273.15L);
        temperaturesFromCelsius(v, typed);
        break;
    case AtmosRankine:
        set(v, AtmosCelsius, (v[AtmosRankine] - 459.67L - 32) * 5 / 9);
        temperaturesFromCelsius(v, typed);
        break;
    case AtmosHz:
        set(v, AtmosGHz, v[AtmosHz] / 1e9L);
        set(v, AtmosMHz, v[AtmosHz] / 1e6L);
        break;
    case AtmosGHz:
        set(v, AtmosHz, v[AtmosGHz] * 1e9L);
        set(v, AtmosMHz, v[AtmosHz] / 1e6L);
        break;
    case AtmosMHz:
        set(v, AtmosHz, v[AtmosMHz] * 1e6L);
        set(v, AtmosGHz, v[AtmosHz] / 1e9L);
        break;
    default:
        break;
    }
    return atmosCalc(v);
}

QString atmosCalc(AtmosValues &v)
{
    const long double t = v[AtmosKelvin];
    const long double p = v[AtmosStandardAtm];
    auto empty = [&v](const char *why) {
        v[AtmosDbPerKm] = v[AtmosDbPerMi] = std::numeric_limits<long double>::quiet_NaN();
        return QString::fromUtf8(why);
    };
    if (!(t > 0))
        return empty("The air temperature must be above absolute zero (0 \u00b0K).");
    if (!(p > 0))
        return empty("The air pressure must be greater than zero.");
    const long double a = absorptionDbPerMetre(t, p, v[AtmosRH], v[AtmosHz]);
    if (!std::isfinite(a))
        return empty("These values give no sound absorption.");
    set(v, AtmosDbPerKm, a * 1000);
    set(v, AtmosDbPerMi, v[AtmosDbPerKm] * AtmosKmPerMile);
    return {};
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

} // namespace velmar
