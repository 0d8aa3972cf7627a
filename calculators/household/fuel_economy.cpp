#include "calculators/household/fuel_economy.h"

namespace velmar::household {

GallonFactors gallonFactors(GallonKind kind)
{
    // Exact gallons: US 231 cubic inches = 3.785411784 L, UK 4.54609 L.
    const long double litres = kind == GallonKind::US ? 3.785411784L : 4.54609L;
    return {litres, 1 / litres, KilometresPerMile / litres};
}

GallonKind gallonKindOf(const Sheet &s)
{
    return s.index("GalType") == 0 ? GallonKind::US : GallonKind::UK;
}

namespace {

// The economy from distance d and fuel g (miles, gallons), k and l (km, litres).
void ratioStep(Sheet &s, Number d, Number g, Number k, Number l)
{
    const Number n = s["FuelGPMSpin"];
    const Number m = s["FuelLPKSpin"];
    s.set("FuelMPGEdit", d / g);
    s.set("FuelKPLEdit", k / l);
    s.set("FuelGPMEdit", g / d);
    s.set("FuelLPKEdit", l / k);
    s.set("FuelGPxMEdit", n * g / d);
    s.set("FuelLPxKEdit", m * l / k);
}

void zeroDistanceAndFuel(Sheet &s)
{
    for (const char *name : {"FuelMilesEdit", "FuelGalEdit", "FuelKmEdit", "FuelLEdit"})
        s.set(name, 0);
}

// Every economy figure from one of them, e typed in `field`.
void economyEntered(Sheet &s, const QString &field, Number e)
{
    const long double F = gallonFactors(gallonKindOf(s)).kmPerLitreForOneMpg;
    const Number one = 1;
    Number mpg, kpl, gpm, lpk;
    if (field == QLatin1String("FuelMPGEdit")) {
        mpg = e;
        kpl = e * F;
        gpm = one / e;
        lpk = one / (e * F);
    } else if (field == QLatin1String("FuelKPLEdit")) {
        mpg = e / F;
        kpl = e;
        gpm = F / e;
        lpk = one / e;
    } else if (field == QLatin1String("FuelGPMEdit")) {
        mpg = one / e;
        kpl = one / e * F;
        gpm = e;
        lpk = one / (one / e * F);
    } else {
        mpg = one / e / F;
        kpl = one / e;
        gpm = one / (one / e / F);
        lpk = e;
    }
    s.set("FuelMPGEdit", mpg);
    s.set("FuelKPLEdit", kpl);
    s.set("FuelGPMEdit", gpm);
    s.set("FuelLPKEdit", lpk);
    s.set("FuelGPxMEdit", gpm * s["FuelGPMSpin"]);
    s.set("FuelLPxKEdit", s["FuelLPKSpin"] * lpk);
}

// The economy from gallons per N miles x, or litres per M km y.
void fromGallonsPerDistance(Sheet &s, Number x)
{
    const long double F = gallonFactors(gallonKindOf(s)).kmPerLitreForOneMpg;
    const Number one = 1;
    const Number p = x / s["FuelGPMSpin"];
    const Number q = one / p * F;
    s.set("FuelGPMEdit", p);
    s.set("FuelMPGEdit", one / p);
    s.set("FuelKPLEdit", q);
    s.set("FuelLPKEdit", one / q);
    s.set("FuelLPxKEdit", s["FuelLPKSpin"] * (one / q));
}

void fromLitresPerDistance(Sheet &s, Number y)
{
    const long double F = gallonFactors(gallonKindOf(s)).kmPerLitreForOneMpg;
    const Number one = 1;
    const Number r = y / s["FuelLPKSpin"];
    const Number mpg = one / r / F;
    s.set("FuelLPKEdit", r);
    s.set("FuelKPLEdit", one / r);
    s.set("FuelMPGEdit", mpg);
    s.set("FuelGPMEdit", one / mpg);
    s.set("FuelGPxMEdit", s["FuelGPMSpin"] * (one / mpg));
}

bool isZero(Number v)
{
    return v && *v == 0;
}

} // namespace

void fuelKeyUp(Sheet &s, const QString &field)
{
    const GallonFactors factors = gallonFactors(gallonKindOf(s));
    const Number typed = s[field];
    if (field == QLatin1String("FuelMilesEdit")) {
        const Number k = typed * KilometresPerMile;
        s.set("FuelKmEdit", k);
        ratioStep(s, typed, s["FuelGalEdit"], k, s["FuelLEdit"]);
    } else if (field == QLatin1String("FuelKmEdit")) {
        const Number d = typed * MilesPerKilometre;
        s.set("FuelMilesEdit", d);
        ratioStep(s, d, s["FuelGalEdit"], typed, s["FuelLEdit"]);
    } else if (field == QLatin1String("FuelGalEdit")) {
        const Number l = typed * factors.litresPerGallon;
        s.set("FuelLEdit", l);
        ratioStep(s, s["FuelMilesEdit"], typed, s["FuelKmEdit"], l);
    } else if (field == QLatin1String("FuelLEdit")) {
        const Number g = typed * factors.gallonsPerLitre;
        s.set("FuelGalEdit", g);
        ratioStep(s, s["FuelMilesEdit"], g, s["FuelKmEdit"], typed);
    } else if (field == QLatin1String("FuelMPGEdit") || field == QLatin1String("FuelKPLEdit")
               || field == QLatin1String("FuelGPMEdit") || field == QLatin1String("FuelLPKEdit")) {
        zeroDistanceAndFuel(s);
        economyEntered(s, field, typed);
    } else if (field == QLatin1String("FuelGPxMEdit")) {
        zeroDistanceAndFuel(s);
        fromGallonsPerDistance(s, typed);
    } else if (field == QLatin1String("FuelLPxKEdit")) {
        zeroDistanceAndFuel(s);
        fromLitresPerDistance(s, typed);
    } else {
        // One of the two distances N and M.
        const Number d = s["FuelMilesEdit"], g = s["FuelGalEdit"], k = s["FuelKmEdit"], l = s["FuelLEdit"];
        const bool perN = field == QLatin1String("FuelGPMSpin");
        const Number other = perN ? s["FuelLPxKEdit"] : s["FuelGPxMEdit"];
        if (isZero(d) && isZero(g) && isZero(k) && isZero(l) && other && *other != 0) {
            // No distance and fuel: the economy from the other pair.
            if (perN)
                fromLitresPerDistance(s, other);
            else
                fromGallonsPerDistance(s, other);
        } else {
            ratioStep(s, d, g, k, l);
        }
    }
}

Report fuelEconomyReport(const FieldTexts &t)
{
    const QStringList data = {
        QStringLiteral(" Gallon type: ") + t["GalType"],
        QStringLiteral(" Miles, mi.: ") + t["FuelMilesEdit"],
        QStringLiteral(" Kilometers, km.: ") + t["FuelKmEdit"],
        QStringLiteral(" Gallons, gal.: ") + t["FuelGalEdit"],
        QStringLiteral(" Liters, L: ") + t["FuelLEdit"],
        QStringLiteral(" Miles per gallon, mpg: ") + t["FuelMPGEdit"],
        QStringLiteral(" Gallons per mile, gpm: ") + t["FuelGPMEdit"],
        QStringLiteral(" Kilometers per liter, km/L: ") + t["FuelKPLEdit"],
        QStringLiteral(" Liters per kilometer, L/km: ") + t["FuelLPKEdit"],
        QStringLiteral(" Gallons per ") + t["FuelGPMSpin"] + QStringLiteral(" miles: ") + t["FuelGPxMEdit"],
        QStringLiteral(" Liters per ") + t["FuelLPKSpin"] + QStringLiteral(" kilometers: ") + t["FuelLPxKEdit"],
    };
    return Report{
        .clipboard = QStringList{QStringLiteral(" FUEL ECONOMY")} + data,
        .file = QStringList{QStringLiteral("Fuel Ecomomy Results"), QStringLiteral(" ")} + data,
        .printer = QStringList{QStringLiteral("FUEL ECONOMY")} + data,
        .leadIn = LeadIn::Standard,
    };
}

} // namespace velmar::household
