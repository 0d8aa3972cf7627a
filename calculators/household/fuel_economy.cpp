#include "calculators/household/fuel_economy.h"

#include <QRegularExpression>

namespace velmar::household {

GallonFactors gallonFactors(GallonKind kind)
{
    // Exact gallons: US 231 cubic inches = 3.785411784 L, UK 4.54609 L.
    const long double litres = kind == GallonKind::US ? 3.785411784L : 4.54609L;
    return {litres, 1 / litres, KilometresPerMile / litres};
}

bool zeroStillBeingTyped(const QString &text, int decimals, bool leaving)
{
    if (leaving)
        return false;
    static const QRegularExpression zero(QStringLiteral("^-?0*(?:[.,](0*))?$"));
    const QRegularExpressionMatch m = zero.match(text);
    if (!m.hasMatch())
        return false;
    const bool hasSeparator = text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(','));
    return !hasSeparator || m.captured(1).size() < decimals;
}

FuelEconomy::FuelEconomy()
    : m_fields{{"FuelMilesEdit", 3}, {"FuelKmEdit", 3},   {"FuelGalEdit", 3},  {"FuelLEdit", 3},
               {"FuelMPGEdit", 3},   {"FuelKPLEdit", 3},  {"FuelGPMEdit", 4},  {"FuelLPKEdit", 4},
               {"FuelGPMSpin", 1},   {"FuelGPxMEdit", 2}, {"FuelLPKSpin", 1}, {"FuelLPxKEdit", 2}}
{
    clear();
    m_fields.takeWritten();
}

void FuelEconomy::clear()
{
    m_fields.setAllToZero();
    m_fields.set("FuelGPMSpin", FuelDistanceDefault);
    m_fields.set("FuelLPKSpin", FuelDistanceDefault);
}

void FuelEconomy::ratioStep(long double d, long double g, long double k, long double l)
{
    auto &f = m_fields;
    const long double n = f["FuelGPMSpin"];
    const long double m = f["FuelLPKSpin"];
    if (g != 0)
        f.set("FuelMPGEdit", d / g);
    if (l != 0)
        f.set("FuelKPLEdit", k / l);
    if (d != 0)
        f.set("FuelGPMEdit", g / d);
    if (k != 0)
        f.set("FuelLPKEdit", l / k);
    if (d != 0)
        f.set("FuelGPxMEdit", n * g / d);
    if (k != 0)
        f.set("FuelLPxKEdit", m * l / k);
}

void FuelEconomy::economyEntered(const QString &field, long double e)
{
    auto &f = m_fields;
    const long double F = gallonFactors(m_kind).kmPerLitreForOneMpg;
    const long double n = f["FuelGPMSpin"];
    const long double m = f["FuelLPKSpin"];
    for (const char *name : {"FuelMilesEdit", "FuelGalEdit", "FuelKmEdit", "FuelLEdit"})
        f.set(name, 0);
    long double mpg = 0, kpl = 0, gpm = 0, lpk = 0;
    if (field == QLatin1String("FuelMPGEdit")) {
        mpg = e;
        kpl = e * F;
        gpm = 1 / e;
        lpk = 1 / (e * F);
    } else if (field == QLatin1String("FuelKPLEdit")) {
        mpg = e / F;
        kpl = e;
        gpm = F / e;
        lpk = 1 / e;
    } else if (field == QLatin1String("FuelGPMEdit")) {
        mpg = 1 / e;
        kpl = (1 / e) * F;
        gpm = e;
        lpk = 1 / ((1 / e) * F);
    } else {
        mpg = (1 / e) / F;
        kpl = 1 / e;
        gpm = 1 / ((1 / e) / F);
        lpk = e;
    }
    f.set("FuelMPGEdit", mpg);
    f.set("FuelKPLEdit", kpl);
    f.set("FuelGPMEdit", gpm);
    f.set("FuelLPKEdit", lpk);
    f.set("FuelGPxMEdit", gpm * n);
    f.set("FuelLPxKEdit", m * lpk);
}

void FuelEconomy::fromGallonsPerDistance(long double x)
{
    auto &f = m_fields;
    const long double F = gallonFactors(m_kind).kmPerLitreForOneMpg;
    const long double p = x / f["FuelGPMSpin"];
    const long double q = (1 / p) * F;
    f.set("FuelGPMEdit", p);
    f.set("FuelMPGEdit", 1 / p);
    f.set("FuelKPLEdit", q);
    f.set("FuelLPKEdit", 1 / q);
    f.set("FuelLPxKEdit", f["FuelLPKSpin"] * (1 / q));
}

void FuelEconomy::fromLitresPerDistance(long double y)
{
    auto &f = m_fields;
    const long double F = gallonFactors(m_kind).kmPerLitreForOneMpg;
    const long double r = y / f["FuelLPKSpin"];
    const long double mpg = (1 / r) / F;
    f.set("FuelLPKEdit", r);
    f.set("FuelKPLEdit", 1 / r);
    f.set("FuelMPGEdit", mpg);
    f.set("FuelGPMEdit", 1 / mpg);
    f.set("FuelGPxMEdit", f["FuelGPMSpin"] * (1 / mpg));
}

void FuelEconomy::keyUp(const QString &field, long double typed, bool stillTyping)
{
    auto &f = m_fields;
    f.beginKeyUp(field, typed);
    if (typed == 0) {
        if (!stillTyping) {
            f.endKeyUp();
            clear();
        }
        f.endKeyUp();
        return;
    }
    const GallonFactors factors = gallonFactors(m_kind);
    const long double n = f["FuelGPMSpin"];
    const long double m = f["FuelLPKSpin"];

    if (field == QLatin1String("FuelMilesEdit")) {
        const long double k = typed * KilometresPerMile;
        f.set("FuelKmEdit", k);
        ratioStep(typed, f["FuelGalEdit"], k, f["FuelLEdit"]);
    } else if (field == QLatin1String("FuelKmEdit")) {
        const long double d = typed * MilesPerKilometre;
        f.set("FuelMilesEdit", d);
        ratioStep(d, f["FuelGalEdit"], typed, f["FuelLEdit"]);
    } else if (field == QLatin1String("FuelGalEdit")) {
        const long double l = typed * factors.litresPerGallon;
        f.set("FuelLEdit", l);
        ratioStep(f["FuelMilesEdit"], typed, f["FuelKmEdit"], l);
    } else if (field == QLatin1String("FuelLEdit")) {
        const long double g = typed * factors.gallonsPerLitre;
        f.set("FuelGalEdit", g);
        ratioStep(f["FuelMilesEdit"], g, f["FuelKmEdit"], typed);
    } else if (field == QLatin1String("FuelMPGEdit") || field == QLatin1String("FuelKPLEdit")
               || field == QLatin1String("FuelGPMEdit") || field == QLatin1String("FuelLPKEdit")) {
        economyEntered(field, typed);
    } else if (field == QLatin1String("FuelGPxMEdit")) {
        for (const char *name : {"FuelMilesEdit", "FuelGalEdit", "FuelKmEdit", "FuelLEdit"})
            f.set(name, 0);
        if (n != 0)
            fromGallonsPerDistance(typed);
    } else if (field == QLatin1String("FuelLPxKEdit")) {
        for (const char *name : {"FuelMilesEdit", "FuelGalEdit", "FuelKmEdit", "FuelLEdit"})
            f.set(name, 0);
        if (m != 0)
            fromLitresPerDistance(typed);
    } else {
        // One of the two distances N and M.
        const long double d = f["FuelMilesEdit"], g = f["FuelGalEdit"];
        const long double k = f["FuelKmEdit"], l = f["FuelLEdit"];
        ratioStep(d, g, k, l);
        if (d == 0 && g == 0 && k == 0 && l == 0) {
            if (field == QLatin1String("FuelGPMSpin")) {
                const long double y = f["FuelLPxKEdit"];
                if (m != 0 && y != 0)
                    fromLitresPerDistance(y);
            } else {
                const long double x = f["FuelGPxMEdit"];
                if (n != 0 && x != 0)
                    fromGallonsPerDistance(x);
            }
        }
    }
    f.endKeyUp();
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
