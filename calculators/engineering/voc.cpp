#include "calculators/engineering/voc.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

#include <iterator>
#include <utility>

namespace velmar::engineering {

namespace {

// A weight per gallon of exactly 0 is taken as 1e-8 so that no division by it fails.
Number nonZero(Number v)
{
    return v && *v == 0 ? Number(1e-8L) : v;
}

// An exempt content without the exempt reducer's weight per gallon: the 1e-8
// that stands in for the missing weight would make the exempt compounds take
// up millions of gallons, and every result built on them nonsense.
bool exemptWithoutReducer(Number exemptPercent, Number reducerWeight)
{
    return exemptPercent && *exemptPercent != 0 && reducerWeight && *reducerWeight == 0;
}

bool below0(Number v)
{
    return v && *v < 0;
}

// Runs the block of one choice: false (with the message added) when its result
// has no value.
bool runBlock(Sheet &s, VocChoice choice, QStringList &messages)
{
    const Number S = s["SCEdit"], P = s["LbpGPtEdit"], E = s["PercentECEdit"], R = s["LbpGERedEdit"],
                 W = s["PercentWatEdit"], V = s["VOClbpGalEdit"];
    const Number P1 = nonZero(P), R1 = nonZero(R);
    const Number water = PoundsPerGallonWater;
    Number x;
    const char *field = nullptr, *twin = nullptr;
    switch (choice) {
    case VocChoice::None:
        return true;
    case VocChoice::VOC:
        // P divides nothing here: a coating of 0 lb/gal carries no VOC.
        x = P * (100 - S - W - E) / (100 - W * P / water - E * P / R1);
        field = "VOClbpGalEdit";
        twin = "VOCKgpLEdit";
        break;
    case VocChoice::Solids:
        x = 100 - (V * 100 / P1 - V * (W / water + E / R1) + W + E);
        field = "SCEdit";
        break;
    case VocChoice::WeightCoating:
        x = V * 100 / ((100 - S - W - E) + W * V / water + E * V / R1);
        field = "LbpGPtEdit";
        twin = "KgpLPtEdit";
        break;
    case VocChoice::WeightReducer:
        x = E * V / (E + W + V * 100 / P1 - W * V / water - (100 - S));
        field = "LbpGERedEdit";
        twin = "KgpLERedEdit";
        break;
    case VocChoice::Exempt:
        x = (100 - S + W * V / water - V * 100 / P1 - W) / (1 - V / R1);
        field = "PercentECEdit";
        break;
    case VocChoice::Water:
        x = (100 - S + E * V / R1 - V * 100 / P1 - E) / (1 - V / water);
        field = "PercentWatEdit";
        break;
    }
    // A result without a value (or one built on an exempt content of unknown
    // weight per gallon) is no result: the quantity solved for is emptied.
    if (!x || (choice != VocChoice::WeightReducer
               && (exemptWithoutReducer(E, R) || (choice == VocChoice::Exempt && R && *R == 0)))) {
        s.set(field, Number());
        if (twin)
            s.set(twin, Number());
        messages << QString::fromLatin1(VocCannotCalculate);
        return false;
    }
    s.set(field, x);
    if (twin)
        s.set(twin, x * KgPerLiterFromLbPerGal);
    if (below0(x))
        messages << QString::fromLatin1(choice == VocChoice::VOC ? VocNonsenseLong : VocNonsense);
    return true;
}

void emissions(Sheet &s)
{
    const Number G = s["GUpYEdit"], V = s["VOClbpGalEdit"], P = s["LbpGPtEdit"], W = s["PercentWatEdit"],
                 E = s["PercentECEdit"], R = s["LbpGERedEdit"];
    const Number pounds = exemptWithoutReducer(E, R)
                              ? Number()
                              : G * V * (1 - P * (W / 100) / PoundsPerGallonWater) * (1 - P * (E / 100) / nonZero(R));
    s.set("LbEpYEdit", pounds);
    s.set("KgEpYEdit", s["LbEpYEdit"] * KilogramsPerPound);
}

// The gallons and litres used from the pounds emitted.
void usageFromEmissions(Sheet &s)
{
    const Number V = s["VOClbpGalEdit"], P = s["LbpGPtEdit"], W = s["PercentWatEdit"], E = s["PercentECEdit"],
                 R = s["LbpGERedEdit"];
    if (V && *V == 0) {
        s.set("GUpYEdit", 0);
        s.set("LUpYEdit", 0);
        return;
    }
    if (exemptWithoutReducer(E, R)) {
        s.clear({"GUpYEdit", "LUpYEdit"});
        return;
    }
    Number F = (1 - W / 100 * P / PoundsPerGallonWater) * (1 - E / 100 * P / nonZero(R));
    if (F && *F == 0)
        F = 1e-8L;
    s.set("GUpYEdit", s["LbEpYEdit"] / F / V);
    s.set("LUpYEdit", s["GUpYEdit"] * LitersPerGallon);
}

// The coating's quantities (the six Solve finds and their twins).
constexpr const char *VocQuantityFields[] = {"SCEdit",       "LbpGPtEdit",     "KgpLPtEdit",
                                             "PercentECEdit", "LbpGERedEdit",   "KgpLERedEdit",
                                             "PercentWatEdit", "VOClbpGalEdit", "VOCKgpLEdit"};

// The pound-per-gallon fields and their kilogram-per-litre twins.
constexpr std::pair<const char *, const char *> VocTwins[] = {
    {"LbpGPtEdit", "KgpLPtEdit"}, {"LbpGERedEdit", "KgpLERedEdit"}, {"VOClbpGalEdit", "VOCKgpLEdit"}};

} // namespace

QStringList vocSolve(Sheet &s)
{
    QStringList messages;
    for (int i = 0; i < int(std::size(VocChoiceBoxes)); ++i)
        if (s.isOn(QString::fromLatin1(VocChoiceBoxes[i])) && !runBlock(s, VocChoice(i), messages))
            return messages;
    emissions(s);
    return messages;
}

void vocTwinKeyUp(Sheet &s, const QString &field)
{
    for (const auto &[pounds, kilograms] : VocTwins) {
        if (field == QLatin1String(pounds))
            s.set(kilograms, s[pounds] * KgPerLiterFromLbPerGal);
        else if (field == QLatin1String(kilograms))
            s.set(pounds, s[kilograms] * LbPerGalFromKgPerLiter);
    }
}

void vocUsageKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("GUpYEdit"))
        s.set("LUpYEdit", s["GUpYEdit"] * LitersPerGallon);
    else
        s.set("GUpYEdit", s["LUpYEdit"] / LitersPerGallon);
    emissions(s);
    // The coating's figures do not depend on how much of it is used: those the
    // window found stand as they are, beside the emissions that follow them.
    for (const char *name : VocQuantityFields)
        if (s.state(QString::fromLatin1(name)) == FieldState::Computed)
            s.set(name, s[name]);
}

QStringList vocEmissionsKeyUp(Sheet &s, const QString &field)
{
    // The solve runs as Solve does; the field typed in keeps what was typed.
    const QStringList messages = vocSolve(s);
    if (field == QLatin1String("LbEpYEdit"))
        s.set("KgEpYEdit", s["LbEpYEdit"] * KilogramsPerPound);
    else
        s.set("LbEpYEdit", s["KgEpYEdit"] / KilogramsPerPound);
    usageFromEmissions(s);
    return messages;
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
