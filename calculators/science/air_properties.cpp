#include "calculators/science/air_properties.h"

#include "core/report.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::science {

namespace {

constexpr long double SeaLevelRankine = 518.67L;
constexpr long double SeaLevelDensity = 0.00237689L;   // slug/ft^3
constexpr long double SeaLevelPressurePsf = 2116.22L;     // lb/ft^2

// Pascals per pound-force per square foot (4.4482216152605 N / 0.09290304 m2)
// and metres per foot, exact.
constexpr long double AirPascalsPerPsf = 47.880258980335843L;
constexpr long double AirMetersPerFoot = 0.3048L;

// Every field of the group from `first` to `last` from the value in metres.
void airGroup(Sheet &s, int first, int last, Number meters)
{
    for (int f = first; f <= last; ++f)
        s.set(AirFieldNames[f], meters / AirMetersPer[f]);
}

void airEmpty(Sheet &s)
{
    for (int f = AirFirstResult; f < AirFieldCount; ++f)
        s.clear(QString::fromLatin1(AirFieldNames[f]));
    s.clear("TCf");
}

bool airPositive(Number n)
{
    return n && *n > 0;
}

} // namespace

bool standardAtmosphere(long double h, AtmosphereRatios &r)
{
    if (!(h < AirTopOfBands))
        return false;
    if (h < 36089) {
        const long double t = 1 - h / 145442;
        r = {t, std::pow(t, 4.255876L), std::pow(t, 5.255876L)};
    } else if (h < 65617) {
        const long double e = std::exp((36089 - h) / 20806);
        r = {0.751865L, 0.297076L * e, 0.223361L * e};
    } else if (h < 104987) {
        r = {0.682457L + h / 945374, std::pow(0.978261L + h / 659515, -35.16319L),
             std::pow(0.988626L + h / 652600, -34.16319L)};
    } else if (h < 154199) {
        r = {0.482561L + h / 337634, std::pow(0.857003L + h / 190115, -13.20114L),
             std::pow(0.898309L + h / 181373, -12.20114L)};
    } else if (h < 167323) {
        // The band starts at 154199 ft; its exponentials are taken from 154200 ft.
        const long double e = std::exp((h - 154200) / -25992);
        r = {0.939268L, 0.00116533L * e, 0.00109456L * e};
    } else {
        r = {1.434843L - h / 337634, std::pow(0.79899L - h / 606330, 11.20114L),
             std::pow(0.838263L - h / 577922, 12.20114L)};
    }
    return true;
}

void airTyped(Sheet &s, AirField typed)
{
    const Number meters = s[AirFieldNames[typed]] * AirMetersPer[typed];
    if (typed <= AirAMi)
        airGroup(s, AirAM, AirAMi, meters);
    else if (typed <= AirRLMi)
        airGroup(s, AirRLm, AirRLMi, meters);
    else if (typed <= AirSKnot)
        airGroup(s, AirSmpers, AirSKnot, meters);

    const Number altitude = s["AFt"], speed = s["Sftpersec"], length = s["RLFt"];
    AtmosphereRatios ratio;
    if (!altitude || !airPositive(speed) || !airPositive(length) || !standardAtmosphere(*altitude, ratio)) {
        airEmpty(s);
        return;
    }
    const long double h = *altitude, v = *speed, l = *length;
    const long double t = SeaLevelRankine * ratio.theta;
    const long double rho = SeaLevelDensity * ratio.sigma;
    const long double p = SeaLevelPressurePsf * ratio.delta;
    const long double mu = 0.0226968L * std::pow(t, 1.5L) / (t + 198.72L) / 1000000;
    const long double a = std::sqrt(2403.184L * t);
    const long double mach = v / a;
    const long double q = 0.7L * p * mach * mach;
    const long double re = v * l * rho / mu;
    const long double m2 = mach * mach;
    const long double k = std::floor(h / 1000);
    const long double tas = v + v * 0.02L * k;

    s.set("Rankine", t);
    s.set("Celsius", (t - 459.67L - 32) * 5 / 9);
    s.set("Fahrenheit", t - 459.67L);
    s.set("Kelvin", t / 1.8L);
    s.set("DSlperFt", rho);
    s.set("DKgperm", rho * 515.3788L);
    s.set("Plbperft", p);
    s.set("PNperm", p * AirPascalsPerPsf);
    s.set("Ppsi", p * 0.006944444444444L);
    s.set("SSftpers", a);
    s.set("SSmpers", a * AirMetersPerFoot);
    s.set("Vlbsperft", mu);
    s.set("VNsperm", mu * AirPascalsPerPsf);
    s.set("VPas", mu * AirPascalsPerPsf);
    s.set("MN", mach);
    s.set("DPlbperft", q);
    s.set("DPNperm", q * AirPascalsPerPsf);
    s.set("CCp", (std::pow(m2 / 6 + 5.0L / 6, 3.5L) - 1) / (0.7L * m2));
    s.set("VCp", -1 / (0.7L * m2));
    s.set("RN", re);
    s.set("LCf", 1.328L / std::sqrt(re));
    s.setText("TCf",
              re > 1 ? QString::fromStdString(formatFixed(0.455L / std::pow(std::log10(re), 2.58L), 15, 5,
                                                          userDecimalSeparator()))
                           + QStringLiteral("  ")
                     : QStringLiteral("N/A  "));
    s.set("TAftpers", tas);
    s.set("TAmpers", tas * 0.30480000000001L);
}

Report airPropertiesReport(const FieldTexts &t)
{
    auto n = [&t](const char *field) { return reportNumber(t[field]); };
    auto u = [](const char *text) { return QString::fromUtf8(text); };
    QStringList head = {
        " AIR PROPERTIES",
        " --- Altitude --- ",
        " Meters (m): " + n("AM"), " Feet (ft): " + n("AFt"), " Kilometers (km): " + n("AKm"), " Miles (mi): " + n("AMi"),
        " --- Reference Length --- ",
        " Meters (m): " + n("RLm"), " Feet (ft): " + n("RLFt"), " Kilometers (km): " + n("RLKm"),
        " Miles (mi): " + n("RLMi"),
        " --- Air Speed --- ",
        " Meters per second (m/s): " + n("Smpers"), " Feet per second (ft/s): " + n("Sftpersec"),
        " Kilometers per hour (km/h): " + n("SKmperHr"), " Miles per hour (mi/h): " + n("SMiperHr"),
        " Knots (k): " + n("SKnot"),
        " --- Air Properties --- ",
        u(" Air Temperature, Celsius (\u00b0C): ") + n("Celsius"),
        u(" Air Temperature, Fahrenheit (\u00b0F): ") + n("Fahrenheit"),
        u(" Air Temperature, Kelvin (\u00b0K): ") + n("Kelvin"),
        u(" Air Temperature, Rankine (\u00b0R): ") + n("Rankine"),
        u(" Air Density (kg/m\u00b3): ") + n("DKgperm"), u(" Air Density (sl/ft\u00b3): ") + n("DSlperFt"),
        " Air Pressure (psi): " + n("Ppsi"), u(" Air Pressure (lb/ft\u00b2): ") + n("Plbperft"),
        u(" Air Pressure (N/m\u00b2): ") + n("PNperm"),
        " Speed of Sound (m/s): " + n("SSmpers"), " Speed of Sound (ft/s): " + n("SSftpers"),
        u(" Air Viscosity (N-s/m\u00b2): ") + n("VNsperm"), u(" Air Viscosity (lb-s/ft\u00b2): ") + n("Vlbsperft"),
    };
    const QStringList tail = {
        u(" Dynamic Pressure (N/m\u00b2): ") + n("DPNperm"), u(" Dynamic Pressure (lb/ft\u00b2): ") + n("DPlbperft"),
        " Mach Number: " + n("MN"), " Critical Cp: " + n("CCp"), " Vacuum Cp: " + n("VCp"),
        " Laminar Cf: " + n("LCf"), " Turbulent Cf: " + t["TCf"], " Reynold's Number: " + n("RN"),
        " True Airspeed (m/s): " + n("TAmpers"), " True Airspeed (ft/s): " + n("TAftpers"),
    };
    Report r;
    r.clipboard = head + QStringList{" Air Viscosity (Pa-s): " + n("VPas")} + tail;
    r.file = head + QStringList{" Air Viscosity (Pa-s): " + n("VPas")} + tail;
    r.printer = r.clipboard;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::science
