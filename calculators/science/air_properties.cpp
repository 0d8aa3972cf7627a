#include "calculators/science/air_properties.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace {

constexpr long double FeetPerMeterLength = 3.28083989501312L;
constexpr long double FeetPerMeterSpeed = 3.28083989501302L;
constexpr long double MilesPerMeter = 0.000621371192237L;

constexpr long double SeaLevelRankine = 518.67L;
constexpr long double SeaLevelDensity = 0.00237689L;   // slug/ft^3
constexpr long double SeaLevelPressurePsf = 2116.22L;     // lb/ft^2

// Pascals per pound-force per square foot (4.4482216152605 N / 0.09290304 m2)
// and metres per foot, exact.
constexpr long double AirPascalsPerPsf = 47.880258980335843L;
constexpr long double AirMetersPerFoot = 0.3048L;
// Knots per metre per second: the knot is 1852 m an hour.
constexpr long double AirKnotsPerMps = 3600 / 1852.0L;
constexpr long double AirEmpty = std::numeric_limits<long double>::quiet_NaN();

void set(AirState &s, AirField f, long double v)
{
    s.value[f] = shownAs(v, AirDecimals[f]);
}

// A length group (altitude or reference length) from its metres field.
void lengthsFromMeters(AirState &s, AirField meters, AirField typed)
{
    const long double m = s.value[meters];
    const AirField feet = AirField(meters + 1), km = AirField(meters + 2), miles = AirField(meters + 3);
    if (typed != feet)
        set(s, feet, m * FeetPerMeterLength);
    if (typed != km)
        set(s, km, m / 1000);
    if (typed != miles)
        set(s, miles, m * MilesPerMeter);
}

void lengthGroup(AirState &s, AirField meters, AirField typed)
{
    const long double v = s.value[typed];
    switch (typed - meters) {
    case 1: set(s, meters, v / FeetPerMeterLength); break;
    case 2: set(s, meters, v * 1000); break;
    case 3: set(s, meters, v / MilesPerMeter); break;
    default: break;
    }
    lengthsFromMeters(s, meters, typed);
}

void speedGroup(AirState &s, AirField typed)
{
    const long double v = s.value[typed];
    switch (typed) {
    case AirSftpersec: set(s, AirSmpers, v / FeetPerMeterSpeed); break;
    case AirSKmperHr: set(s, AirSmpers, v / 3.6L); break;
    case AirSMiperHr: set(s, AirSmpers, v / 2.2369362920539L); break;
    case AirSKnot: set(s, AirSmpers, v / AirKnotsPerMps); break;
    default: break;
    }
    const long double ms = s.value[AirSmpers];
    if (typed != AirSftpersec)
        set(s, AirSftpersec, ms * FeetPerMeterSpeed);
    if (typed != AirSKmperHr)
        set(s, AirSKmperHr, ms * 3.6L);
    if (typed != AirSMiperHr)
        set(s, AirSMiperHr, ms * 2.2369362920539L);
    if (typed != AirSKnot)
        set(s, AirSKnot, ms * AirKnotsPerMps);
}

void emptyResults(AirState &s)
{
    for (int f = AirFirstResult; f < AirFieldCount; ++f)
        s.value[f] = AirEmpty;
    s.turbulent.clear();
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

AirOutcome airKeyUp(AirState &s, AirField typed)
{
    AirOutcome out;
    if (typed <= AirAMi) {
        if (typed == AirAM && s.value[AirAM] > AirMetersLimit) {
            out.message = QString::fromUtf8(AirMetersLimitMessage);
            set(s, AirAM, AirMetersLimit);
        }
        lengthGroup(s, AirAM, typed);
        if (!(s.value[AirAFt] < AirTopOfBands)) {
            out.message = QString::fromUtf8(AirTopMessage);
            out.problem = out.message;
            emptyResults(s);
            return out;
        }
    } else if (typed <= AirRLMi) {
        lengthGroup(s, AirRLm, typed);
    } else if (typed <= AirSKnot) {
        speedGroup(s, typed);
    }
    out.problem = airCalc(s);
    return out;
}

QString airCalc(AirState &s)
{
    const long double h = s.value[AirAFt];
    const long double v = s.value[AirSftpersec];
    const long double l = s.value[AirRLFt];
    if (!(v > 0) || !(l > 0)) {
        emptyResults(s);
        return QString::fromUtf8(AirNoSpeedOrLength);
    }
    AtmosphereRatios ratio;
    if (!standardAtmosphere(h, ratio)) {
        emptyResults(s);
        return QString::fromUtf8(AirTopMessage);
    }
    const long double t = SeaLevelRankine * ratio.theta;
    const long double rho = SeaLevelDensity * ratio.sigma;
    const long double p = SeaLevelPressurePsf * ratio.delta;
    const long double mu = 0.0226968L * std::pow(t, 1.5L) / (t + 198.72L) / 1000000;
    const long double a = std::sqrt(2403.184L * t);
    const long double mach = v / a;
    const long double q = 0.7L * p * mach * mach;
    const long double re = v * l * rho / mu;
    const long double laminar = 1.328L / std::sqrt(re);
    const long double m2 = mach * mach;
    const long double critical = (std::pow(m2 / 6 + 5.0L / 6, 3.5L) - 1) / (0.7L * m2);
    const long double vacuum = -1 / (0.7L * m2);
    const long double k = std::floor(h / 1000);
    const long double tas = v + v * 0.02L * k;

    set(s, AirRankine, t);
    const long double r = s.value[AirRankine];
    set(s, AirCelsius, (r - 459.67L - 32) * 5 / 9);
    set(s, AirFahrenheit, r - 459.67L);
    set(s, AirKelvin, r / 1.8L);
    set(s, AirDSlperFt, rho);
    set(s, AirDKgperm, rho * 515.3788L);
    set(s, AirPlbperft, p);
    set(s, AirPNperm, p * AirPascalsPerPsf);
    set(s, AirPpsi, p * 0.006944444444444L);
    set(s, AirSSftpers, a);
    set(s, AirSSmpers, a * AirMetersPerFoot);
    set(s, AirVlbsperft, mu);
    set(s, AirVNsperm, mu * AirPascalsPerPsf);
    set(s, AirVPas, mu * AirPascalsPerPsf);
    set(s, AirMN, mach);
    set(s, AirDPlbperft, q);
    set(s, AirDPNperm, q * AirPascalsPerPsf);
    set(s, AirCCp, critical);
    set(s, AirVCp, vacuum);
    set(s, AirRN, re);
    set(s, AirLCf, laminar);
    if (re > 1)
        s.turbulent = QString::fromStdString(formatFixed(0.455L / std::pow(std::log10(re), 2.58L), 15, 5,
                                                         userDecimalSeparator()))
                      + QStringLiteral("  ");
    else
        s.turbulent = QStringLiteral("N/A  ");
    set(s, AirTAftpers, tas);
    set(s, AirTAmpers, s.value[AirTAftpers] * 0.30480000000001L);
    return {};
}

void airClear(AirState &s)
{
    s = AirState{};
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
    r.clipboard = head + QStringList{" Air Visosity (Pa-s): " + n("VPas")} + tail;
    r.file = head + QStringList{" Air Viscosity (Pa-s): " + n("VPas")} + tail;
    r.printer = r.clipboard;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar
