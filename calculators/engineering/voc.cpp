#include "calculators/engineering/voc.h"

#include <cmath>
#include <limits>

namespace velmar::engineering {

namespace {

// A weight per gallon of exactly 0 is taken as 1e-8 so that no division by it fails.
long double nonZero(long double v)
{
    return v == 0 ? 1e-8L : v;
}

bool finite(long double v)
{
    return std::isfinite(v);
}

// An exempt content without the exempt reducer's weight per gallon: the 1e-8
// that stands in for the missing weight would make the exempt compounds take
// up millions of gallons, and every result built on them nonsense.
bool exemptWithoutReducer(long double exemptPercent, long double reducerWeight)
{
    return exemptPercent != 0 && reducerWeight == 0;
}

} // namespace

Voc::Voc()
    : m_f{{"SCEdit", 2},        {"LbpGPtEdit", 2},   {"KgpLPtEdit", 4},     {"PercentECEdit", 2},
          {"LbpGERedEdit", 2},  {"KgpLERedEdit", 4}, {"PercentWatEdit", 2}, {"VOClbpGalEdit", 2},
          {"VOCKgpLEdit", 4},   {"GUpYEdit", 1},     {"LUpYEdit", 1},       {"LbEpYEdit", 0},
          {"KgEpYEdit", 0}}
{
}

bool Voc::runBlock(QStringList &messages)
{
    const long double S = m_f["SCEdit"], P = m_f["LbpGPtEdit"], E = m_f["PercentECEdit"], R = m_f["LbpGERedEdit"],
                      W = m_f["PercentWatEdit"], V = m_f["VOClbpGalEdit"];
    const long double P1 = nonZero(P), R1 = nonZero(R);
    const long double water = PoundsPerGallonWater;
    // The quotient a / b of a block, or false when b is 0 or the result is not finite.
    auto quotient = [&messages](long double a, long double b, long double &result) {
        if (b == 0 || !finite(a) || !finite(b) || !finite(a / b)) {
            messages << QString::fromLatin1(VocCannotCalculate);
            return false;
        }
        result = a / b;
        return true;
    };
    long double x = 0;
    if (m_choice != VocChoice::None && m_choice != VocChoice::WeightReducer
        && (exemptWithoutReducer(E, R) || (m_choice == VocChoice::Exempt && R == 0))) {
        messages << QString::fromLatin1(VocCannotCalculate);
        return false;
    }
    switch (m_choice) {
    case VocChoice::None:
        return true;
    case VocChoice::VOC:
        if (!quotient(P1 * (100 - S - W - E), 100 - W * P1 / water - E * P1 / R1, x))
            return false;
        m_f.set("VOClbpGalEdit", x);
        m_f.set("VOCKgpLEdit", m_f["VOClbpGalEdit"] * KgPerLiterFromLbPerGal);
        if (m_f["VOCKgpLEdit"] < 0)
            messages << QString::fromLatin1(VocNonsenseLong);
        return true;
    case VocChoice::Solids: {
        if (!quotient(V * 100, P1, x))
            return false;
        m_f.set("SCEdit", 100 - (x - V * (W / water + E / R1) + W + E));
        if (m_f["SCEdit"] < 0)
            messages << QString::fromLatin1(VocNonsense);
        return true;
    }
    case VocChoice::WeightCoating:
        if (!quotient(V * 100, (100 - S - W - E) + W * V / water + E * V / R1, x))
            return false;
        m_f.set("LbpGPtEdit", x);
        m_f.set("KgpLPtEdit", m_f["LbpGPtEdit"] * KgPerLiterFromLbPerGal);
        if (m_f["LbpGPtEdit"] < 0)
            messages << QString::fromLatin1(VocNonsense);
        return true;
    case VocChoice::WeightReducer:
        if (!quotient(E * V, E + W + V * 100 / P1 - W * V / water - (100 - S), x))
            return false;
        m_f.set("LbpGERedEdit", x);
        m_f.set("KgpLERedEdit", m_f["LbpGERedEdit"] * KgPerLiterFromLbPerGal);
        if (x < 0)
            messages << QString::fromLatin1(VocNonsense);
        return true;
    case VocChoice::Exempt:
        if (!quotient(100 - S + W * V / water - V * 100 / P1 - W, 1 - V / R1, x))
            return false;
        m_f.set("PercentECEdit", x);
        if (m_f["PercentECEdit"] < 0)
            messages << QString::fromLatin1(VocNonsense);
        return true;
    case VocChoice::Water:
        if (!quotient(100 - S + E * V / R1 - V * 100 / P1 - E, 1 - V / water, x))
            return false;
        m_f.set("PercentWatEdit", x);
        if (m_f["PercentWatEdit"] < 0)
            messages << QString::fromLatin1(VocNonsense);
        return true;
    }
    return true;
}

void Voc::emissions()
{
    const long double G = m_f["GUpYEdit"], V = m_f["VOClbpGalEdit"], P = m_f["LbpGPtEdit"],
                      W = m_f["PercentWatEdit"], E = m_f["PercentECEdit"], R1 = nonZero(m_f["LbpGERedEdit"]);
    if (exemptWithoutReducer(E, m_f["LbpGERedEdit"])) {
        m_f.set("LbEpYEdit", std::numeric_limits<long double>::quiet_NaN());
        m_f.set("KgEpYEdit", std::numeric_limits<long double>::quiet_NaN());
        return;
    }
    m_f.set("LbEpYEdit", G * V * (1 - P * (W / 100) / PoundsPerGallonWater) * (1 - P * (E / 100) / R1));
    m_f.set("KgEpYEdit", m_f["LbEpYEdit"] * KilogramsPerPound);
}

QStringList Voc::solve()
{
    QStringList messages;
    if (runBlock(messages))
        emissions();
    return messages;
}

void Voc::follow(const char *typedField, long double typed, const char *twin, long double twinValue)
{
    m_f.setTyped(typedField, typed);
    m_f.set(twin, twinValue);
}

void Voc::LbpGPtEditKeyUp(long double typed)
{
    follow("LbpGPtEdit", typed, "KgpLPtEdit", typed * KgPerLiterFromLbPerGal);
}

void Voc::KgpLPtEditKeyUp(long double typed)
{
    follow("KgpLPtEdit", typed, "LbpGPtEdit", typed * LbPerGalFromKgPerLiter);
}

void Voc::LbpGERedEditKeyUp(long double typed)
{
    follow("LbpGERedEdit", typed, "KgpLERedEdit", typed * KgPerLiterFromLbPerGal);
}

void Voc::KgpLERedEditKeyUp(long double typed)
{
    follow("KgpLERedEdit", typed, "LbpGERedEdit", typed * LbPerGalFromKgPerLiter);
}

void Voc::VOClbpGalEditKeyUp(long double typed)
{
    follow("VOClbpGalEdit", typed, "VOCKgpLEdit", typed * KgPerLiterFromLbPerGal);
}

void Voc::VOCKgpLEditKeyUp(long double typed)
{
    follow("VOCKgpLEdit", typed, "VOClbpGalEdit", typed * LbPerGalFromKgPerLiter);
}

void Voc::GUpYEditKeyUp(long double typed)
{
    follow("GUpYEdit", typed, "LUpYEdit", typed * LitersPerGallon);
    emissions();
}

void Voc::LUpYEditKeyUp(long double typed)
{
    follow("LUpYEdit", typed, "GUpYEdit", typed / LitersPerGallon);
    emissions();
}
void Voc::usageFromEmissions()
{
    const long double V = m_f["VOClbpGalEdit"], P = m_f["LbpGPtEdit"], W = m_f["PercentWatEdit"],
                      E = m_f["PercentECEdit"], R1 = nonZero(m_f["LbpGERedEdit"]);
    if (V == 0) {
        m_f.set("GUpYEdit", 0);
        m_f.set("LUpYEdit", 0);
        return;
    }
    if (exemptWithoutReducer(E, m_f["LbpGERedEdit"])) {
        m_f.set("GUpYEdit", std::numeric_limits<long double>::quiet_NaN());
        m_f.set("LUpYEdit", std::numeric_limits<long double>::quiet_NaN());
        return;
    }
    long double F = (1 - W / 100 * P / PoundsPerGallonWater) * (1 - E / 100 * P / R1);
    if (F == 0)
        F = 1e-8L;
    m_f.set("GUpYEdit", m_f["LbEpYEdit"] / F / V);
    m_f.set("LUpYEdit", m_f["GUpYEdit"] * LitersPerGallon);
}

QStringList Voc::emissionsTyped(const char *typedField, long double typed, const char *twin, long double twinValue)
{
    // The solve rewrites the emission fields; the typed value then stands again.
    m_f.setTyped(typedField, typed);
    const QStringList messages = solve();
    follow(typedField, typed, twin, twinValue);
    usageFromEmissions();
    return messages;
}

QStringList Voc::LbEpYEditKeyUp(long double typed)
{
    return emissionsTyped("LbEpYEdit", typed, "KgEpYEdit", typed * KilogramsPerPound);
}

QStringList Voc::KgEpYEditKeyUp(long double typed)
{
    return emissionsTyped("KgEpYEdit", typed, "LbEpYEdit", typed / KilogramsPerPound);
}

void Voc::clear()
{
    for (const char *name : {"PercentWatEdit", "LbpGPtEdit", "KgpLPtEdit", "VOClbpGalEdit", "VOCKgpLEdit", "SCEdit",
                             "PercentECEdit", "LbpGERedEdit", "KgpLERedEdit"})
        m_f.set(name, 0);
}

Report vocReport(const FieldTexts &t)
{
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    const QStringList rest = {" % Solids content of base coating: " + n("SCEdit"),
                              " Pounds per gallon, base coating: " + n("LbpGPtEdit"),
                              " Kilograms per liter, base coating: " + n("KgpLPtEdit"),
                              " % Exempt content of coating: " + n("PercentECEdit"),
                              " Pounds per gallon, exempt reducer: " + n("LbpGERedEdit"),
                              " Kilograms per liter, exempt reducer: " + n("KgpLERedEdit"),
                              " Percent water in coating: " + n("PercentWatEdit"),
                              " VOC content, lb/gal: " + n("VOClbpGalEdit"),
                              " VOC content, kg/L: " + n("VOCKgpLEdit"),
                              " HAP EMISSIONS",
                              " Gallons used per year: " + n("GUpYEdit"),
                              " Liters used per year: " + n("LUpYEdit"),
                              " Pounds of emitted per year: " + n("LbEpYEdit"),
                              " Kilograms of emitted per year: " + n("KgEpYEdit")};
    Report r;
    r.clipboard = QStringList{" VOC CALCULATION"} + rest;
    r.file = QStringList{" VOC CALCULATION", " "} + rest;
    r.printer = r.file;
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
