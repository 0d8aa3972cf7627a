/*
 * Converts sea-water pressures, depths and latitudes, and keeps the window's fields consistent
 * with one another. The plain functions at the top do the arithmetic; the handlers below read the
 * sheet, fill the twin fields of the one typed, then compute depth from pressure or pressure from
 * depth. Decibars and metres are the link between the two sides, and both are read back from the
 * sheet as shown. Twin fields must therefore be written before the calculation that reads them.
 */
#include "calculators/earth/water_pressure.h"

#include <cmath>

namespace velmar::earth {

// Each unit has its own rounded factors, so converting there and back is not exact: 1 inch of
// mercury gives 25.4 mm, and 25.4 mm give 25.4 * 0.0393708 = 1.00002 inches. The entries must stay
// in the order of PressureFields, because callers use the same index for both.
std::array<long double, PressureUnitCount> pressuresFrom(int typed, long double v)
{
    // InHg, MmHg, Db, Mb, Pa, Psi, Hpa, Atm, each from v itself.
    switch (typed) {
    case 0: {
        const long double pa = v / 2.953e-4L;
        return {v, v * 25.4L, pa * 0.001L * 0.1L, pa * 0.01L, pa, pa * 1.45038e-4L, pa * 0.01L, pa * 9.869233e-6L};
    }
    case 1:
        return {v * 0.0393708L, v, v * 0.1333224L * 0.1L, v * 1.333224L, v * 133.3224L, v * 0.0193368L,
                v * 1.333224L, v * 0.001315789L};
    case 2:
        return {v * 10000 * 2.953e-4L, v * 10000 * 0.00750062L, v, v * 100, v * 10000, v * 10000 * 1.45038e-4L,
                v * 100, v * 10000 * 9.869233e-6L};
    // Millibars and hectopascals are the same size, 100 Pa, so both indexes share one row and each
    // is copied unchanged into the other.
    case 3:
    case 6:
        return {v * 100 * 2.953e-4L, v * 100 * 0.00750062L, v * 0.1L * 0.1L, v, v * 100, v * 100 * 1.45038e-4L, v,
                v * 100 * 9.869233e-6L};
    case 4:
        return {v * 2.953e-4L, v * 0.00750062L, v / 1000 * 0.1L, v / 100, v, v * 1.45038e-4L, v / 100,
                v * 9.869233e-6L};
    case 5:
        return {v * 2.03602L, v * 51.7194L, v * 6894.757L / 1000 * 0.1L, v * 6894.757L / 100, v * 6894.757L, v,
                v * 6894.757L / 100, v * 0.068046L};
    default:
        return {v * 29.92126L, v * 760, v * 101.325L * 0.1L, v * 1013.25L, v * 101325, v * 14.69595L, v * 1013.25L, v};
    }
}

// Uses the same products as case 2 of pressuresFrom. A factor changed in one place has to change
// in the other, or a pressure typed and the same pressure found from a depth would show different
// twins.
std::array<long double, PressureUnitCount> pressuresFromDecibars(long double dbar)
{
    return {dbar * 10000 * 2.953e-4L, dbar * 10000 * 0.00750062L, dbar, dbar * 100, dbar * 10000,
            dbar * 10000 * 1.45038e-4L, dbar * 100, dbar * 10000 * 9.869233e-6L};
}

// The fathom factor is 0.166666 rather than a sixth, so 6 feet give 0.999996 fathoms, which two
// decimals show as 1.00.
Depths depthsFrom(DepthUnit typed, long double v)
{
    switch (typed) {
    case DepthUnit::Feet: return {v, v * 0.3048L, v * 0.166666L};
    case DepthUnit::Metres: return {v / 0.3048L, v, v * 0.54680665L};
    default: return {v / 0.166666L, v / 0.54680665L, v};
    }
}

long double decimalLatitude(long double degrees, long double minutes)
{
    // The minutes count away from the equator on either side: 10 degrees
    // 30 minutes south is -10.5.
    return degrees < 0 ? degrees - minutes / 60 : degrees + minutes / 60;
}

// Squaring removes the sign, so north and south give the same term. It runs from 0 at the equator
// to 1 at the poles; 45 degrees gives 0.5.
long double latitudeTerm(long double degrees, long double minutes)
{
    const long double phi = decimalLatitude(degrees, minutes) / 57.29578L;
    const long double s = std::sin(phi);
    return s * s;
}

long double depthFromPressure(long double p, long double x)
{
    // Gravity grows with latitude through x and slightly with pressure. At the equator 1000 dbar
    // give g = 9.78141 and a depth of 9704.304 / 9.78141 = 992.12 m.
    const long double g = 9.780318L * (1 + (5.2788e-3L + 2.36e-5L * x) * x) + 1.092e-6L * p;
    return ((((-1.82e-15L * p + 2.279e-10L) * p - 2.2512e-5L) * p + 9.72659L) * p) / g;
}

long double deepestSearchDepth(long double x)
{
    // The formula rises to its maximum near 127,127 dbar and falls beyond; stop a
    // little short of the top, where one step still moves the depth.
    return std::floor(depthFromPressure(120000, x));
}

std::optional<long double> pressureFromDepth(long double metres, long double x)
{
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(metres >= LowestSearchDepth && metres <= deepestSearchDepth(x)))
        return std::nullopt;
    // The walk from 100 dbar to 120,000 dbar is at most 1.2 million steps; below
    // -1000 m a step changes the depth by less than 0.1 m, so the walk ends.
    constexpr long StepLimit = 1300000;
    long double p = 100;
    for (long step = 0; step < StepLimit; ++step) {
        const long double d = depthFromPressure(p, x);
        // The accepted band is 0.1 m wide, and near the surface a step moves the depth by a little
        // over 0.099 m, so the walk cannot jump across it. The first pressure inside the band is
        // returned, which is the one on the side of 100 dbar.
        if (std::fabs(d - metres) < 0.05L)
            return p;
        p += d > metres ? -0.1L : 0.1L;
    }
    return std::nullopt;
}

DegreesMinutes splitLatitude(long double decimal)
{
    // Truncation goes towards zero; rounding down would turn -33.5 into -34 degrees 30 minutes.
    const long double whole = std::trunc(decimal);
    return {whole, std::abs(decimal - whole) * 60};
}

namespace {

constexpr const char *DepthFields[3] = {"DFeet", "DMeters", "DFathoms"};

// Reads degrees and minutes, not the decimal field, so those two must be up to date before either
// calculation runs.
Number latitudeX(const Sheet &s)
{
    return apply(latitudeTerm, s["FromLatDeg"], s["FromLatMin"]);
}

// Empties the fields of `names` that the window wrote (never what the user typed).
template <std::size_t N>
void emptyComputed(Sheet &s, const char *const (&names)[N])
{
    for (const char *name : names)
        if (s.state(QString::fromLatin1(name)) == FieldState::Computed)
            s.clear(QString::fromLatin1(name));
}

// Depth from pressure (CalcFromPressure): from the decibars as shown.
void calcFromPressure(Sheet &s)
{
    const Number decibars = s["PreDb"];
    const Number x = latitudeX(s);
    if (!decibars.known() || !x.known()) {
        emptyComputed(s, DepthFields);
        return;
    }
    s.set("DMeters", depthFromPressure(*decibars, *x));
    // The metres are read back as shown. At the equator 10.13 dbar give 10.07 m, shown as 10.1,
    // and the fathoms become 10.1 * 0.54680665 = 5.52 instead of 5.51.
    s.set("DFeet", s["DMeters"] * 3.2808399L);
    s.set("DFathoms", s["DMeters"] * 0.54680665L);
}

// Pressure from depth (CalcFromDepth): from the metres as shown; a depth of 0
// leaves the pressures as they are.
void calcFromDepth(Sheet &s)
{
    const Number target = s["DMeters"];
    const Number x = latitudeX(s);
    if (target.known() && *target == 0)
        return;
    const std::optional<long double> p =
        target.known() && x.known() ? pressureFromDepth(*target, *x) : std::nullopt;
    if (!p) {
        emptyComputed(s, {"PreInHg", "PreMmHg", "PreDb", "PreMb", "PrePa", "PrePsi", "PreHpa", "PreAtm"});
        return;
    }
    // The decibars go in first and are read back, so the seven other pressures agree with the
    // figure on screen. The loop skips them to leave that figure alone.
    s.set("PreDb", *p);
    const Number shown = s["PreDb"];
    const auto values = pressuresFromDecibars(*shown);
    for (int i = 0; i < PressureUnitCount; ++i)
        if (i != DecibarIndex)
            s.set(PressureFields[std::size_t(i)], values[std::size_t(i)]);
}

} // namespace

// The typed field is skipped so that its text stays as entered. An unknown value empties the seven
// others, and calcFromPressure, which must come after the loop because it reads PreDb, then clears
// the computed depths.
void pressureTyped(Sheet &s, int index)
{
    const Number v = s[PressureFields[std::size_t(index)]];
    for (int i = 0; i < PressureUnitCount; ++i)
        if (i != index)
            s.set(PressureFields[std::size_t(i)],
                  v.known() ? Number(pressuresFrom(index, *v)[std::size_t(i)]) : Number());
    calcFromPressure(s);
}

void latitudeTyped(Sheet &s, WaterBasis basis)
{
    s.set("LatDegDecimal", apply(decimalLatitude, s["FromLatDeg"], s["FromLatMin"]));
    // Computing from the side typed last keeps the user's own entry; the opposite choice would
    // overwrite it with a derived value.
    basis == WaterBasis::Depth ? calcFromDepth(s) : calcFromPressure(s);
}

void decimalLatitudeTyped(Sheet &s, WaterBasis basis)
{
    const Number decimal = s["LatDegDecimal"];
    const DegreesMinutes dm = splitLatitude(*decimal);
    s.set("FromLatDeg", decimal.known() ? Number(dm.degrees) : Number());
    s.set("FromLatMin", decimal.known() ? Number(dm.minutes) : Number());
    // Must follow the two writes above, since the latitude term is taken from the degrees and
    // minutes they leave in the sheet.
    basis == WaterBasis::Depth ? calcFromDepth(s) : calcFromPressure(s);
}

void depthTyped(Sheet &s, DepthUnit typed)
{
    // DepthFields is indexed by the enum, so both have to keep the order feet, metres, fathoms.
    const Number v = s[DepthFields[int(typed)]];
    const Depths d = depthsFrom(typed, *v);
    s.set("DFeet", typed == DepthUnit::Feet ? v : v.known() ? Number(d.feet) : Number());
    s.set("DMeters", typed == DepthUnit::Metres ? v : v.known() ? Number(d.metres) : Number());
    s.set("DFathoms", typed == DepthUnit::Fathoms ? v : v.known() ? Number(d.fathoms) : Number());
    // Starts from the metres as shown: 100 feet are 30.48 m, shown as 30.5, and the pressure is
    // sought for 30.5.
    calcFromDepth(s);
}

Report waterPressureReport(const FieldTexts &t)
{
    const QStringList lines = {
        QStringLiteral(" WATER PRESSURE (SEA WATER)"),
        QStringLiteral(" Water Pressure"),
        QStringLiteral(" ") + t["PreInHg"] + QStringLiteral(" inches of mercury, \"Hg"),
        QStringLiteral(" ") + t["PreMmHg"] + QStringLiteral(" millimeters of mercury, mm Hg"),
        QStringLiteral(" ") + t["PreDb"] + QStringLiteral(" decibars, db"),
        QStringLiteral(" ") + t["PreMb"] + QStringLiteral(" millibars, mb"),
        QStringLiteral(" ") + t["PrePa"] + QStringLiteral(" Pascals, Pa"),
        QStringLiteral(" ") + t["PrePsi"] + QStringLiteral(" pounds per square inch, psi"),
        QStringLiteral(" ") + t["PreHpa"] + QStringLiteral(" hectoPascals, hPa"),
        QStringLiteral(" ") + t["PreAtm"] + QStringLiteral(" atmospheres, atm"),
        QStringLiteral(" Latitude"),
        QStringLiteral(" Degrees/Minutes: ") + t["FromLatDeg"] + QChar(0xB0) + QLatin1Char(' ') + t["FromLatMin"] +
            QChar(0x2019) + QLatin1Char(' '),
        QStringLiteral(" Decimal: ") + t["LatDegDecimal"],
        QStringLiteral(" Depth in Ocean"),
        QStringLiteral(" ") + t["DFeet"] + QStringLiteral(" feet, ft."),
        QStringLiteral(" ") + t["DMeters"] + QStringLiteral(" meters, m"),
        QStringLiteral(" ") + t["DFathoms"] + QStringLiteral(" fathoms, fath"),
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::earth
