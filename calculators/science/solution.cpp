#include "calculators/science/solution.h"

#include "core/report.h"

#include <limits>

namespace velmar::science {

namespace {

constexpr long double PoundsPerGallonPerKgPerLiter = 8.3454064L;
constexpr long double KgPerPound = 0.45359237L;
constexpr long double GallonsPerLiter = 0.2641721L;
constexpr long double LitersPerGallon = 3.7854111L;
constexpr long double PoundsPerKg = 2.2046226L;
constexpr long double PoundsPerGallonOfWater = 8.33L;

constexpr long double SolutionEmpty = std::numeric_limits<long double>::quiet_NaN();

SolutionSolve solutionResult(long double value)
{
    SolutionSolve s;
    s.setResult = true;
    s.result = value;
    return s;
}

SolutionSolve solutionRefused(const char *warning, bool emptyResult, bool clearPage = false)
{
    SolutionSolve s;
    s.warning = QString::fromUtf8(warning);
    s.setResult = emptyResult;
    s.result = SolutionEmpty;
    s.clearPage = clearPage;
    return s;
}

} // namespace

SolutionSolve solveConcentrate(bool imperial, long double desired, long double weakStrength, long double amount,
                               long double soluteStrength, long double weightPerVolume)
{
    const long double d = soluteStrength - desired;
    if (d == 0)
        return solutionRefused("\"Strength of solute\" cannot equal \"Solution strength desired\"!", true);
    const long double a = amount;
    long double r;
    if (imperial)
        r = (desired - weakStrength) * weightPerVolume / d * a;
    else
        r = (desired - weakStrength) * (weightPerVolume * PoundsPerGallonPerKgPerLiter) / d * KgPerPound
            * (a * GallonsPerLiter);
    SolutionSolve s = solutionResult(r);
    if (r < 0)
        s.warning = QString::fromUtf8(
            "Negative results indicate that you have made invalid entries!  For instance, be sure your \"Strength "
            "of solute\" entry is greater than the \"Solution strength desired\" entry or the \"Solution strength "
            "desired\" entry is greater than the \"Strength of weak solution\" entry.");
    return s;
}

SolutionSolve solveDiluting(bool imperial, long double strongVolume, long double strongStrength,
                            long double weakStrength, long double strongGravity)
{
    const long double w = weakStrength;
    if (w == 0)
        return solutionRefused("\"Strength of Weak Solution\" cannot equal zero!", true);
    const long double g = strongVolume;
    long double r;
    if (imperial)
        r = (strongStrength - weakStrength) / w * strongGravity * g;
    else
        r = (strongStrength - weakStrength) / w * LitersPerGallon * strongGravity * g * GallonsPerLiter;
    SolutionSolve s = solutionResult(r);
    if (r < 0)
        s.warning = QString::fromUtf8("Negative results indicate that you must remove solution (i.e., evaporate "
                                      "or boil off) in order to achieve desired strength.");
    return s;
}

SolutionSolve solveAmountNeeded(bool imperial, long double weakVolume, long double weakGravity,
                                long double strongGravity, long double weakStrength, long double strongStrength)
{
    if (weakVolume == 0 || weakGravity == 0 || strongGravity == 0 || weakStrength == 0 || strongStrength == 0)
        return solutionRefused("Entries cannot equal zero!", false);
    if (strongGravity < weakGravity)
        return solutionRefused("Specific gravity of weak solution should be less than specific gravity of strong solution.",
                       false, true);
    if (strongStrength < weakStrength)
        return solutionRefused("Strength of weak solution should be less than strength of strong solution!", false, true);
    long double r;
    if (imperial)
        r = weakVolume * weakGravity * weakStrength / (strongGravity * strongStrength);
    else
        r = weakVolume * GallonsPerLiter * weakGravity * weakStrength * LitersPerGallon
            / (strongGravity * strongStrength);
    return solutionResult(r);
}

SolutionSolve solveMakeUp(bool imperial, long double solute, long double soluteStrength, long double desired)
{
    if (desired == 0)
        return solutionRefused("\"Solution strength desired\" cannot equal zero!", false);
    long double r;
    if (imperial)
        r = (solute * soluteStrength / desired - solute) / PoundsPerGallonOfWater;
    else
        r = (solute * PoundsPerKg * soluteStrength / desired - solute * PoundsPerKg) * LitersPerGallon
            / PoundsPerGallonOfWater;
    if (r >= 0)
        return solutionResult(r);
    return solutionRefused("A negative results indicates data entered will not give a valid solution, i.e., \"Pounds of "
                   "solute\" too low or \"Strength of solute\" lower than \"Solution strength desired\"!",
                   false, true);
}

bool soluteStrongerThanDesired(const Sheet &s)
{
    return *s["SolStDes"] < *s["StSolute"];
}

// A field still at its start of 0 is one not entered yet: the pair is told of
// once both are given, not while the page is filled in from the top.
bool desiredNotBelowWeak(const Sheet &s)
{
    return *s["SolStDes"] == 0 || *s["WeakSolSt"] <= *s["SolStDes"];
}

bool weakGravityNotAboveStrong(const Sheet &s)
{
    return *s["SpGStrSol"] == 0 || *s["SpGWeakSol"] <= *s["SpGStrSol"];
}

bool weakStrengthNotAboveStrong(const Sheet &s)
{
    return *s["StStrongSol"] == 0 || *s["StWeakSol"] <= *s["StStrongSol"];
}

bool soluteNotBelowDesired(const Sheet &s)
{
    return *s["SolStrDes"] <= *s["StrSolute"];
}

QString solutionSolved(Sheet &s)
{
    const int page = s.index("Solutions");
    if (page < 0 || page > 3)
        return {};
    const SolutionPageFields &fields = SolutionPages[page];
    long double v[5] = {};
    for (int i = 0; i < 5 && fields.inputs[std::size_t(i)]; ++i) {
        const Number n = s[fields.inputs[std::size_t(i)]];
        if (!n) {
            s.clear(QString::fromLatin1(fields.result));   // an input empty or out of range
            return {};
        }
        v[i] = *n;
    }
    const bool imperial = s.index("TypeCombo") == 0;
    SolutionSolve r;
    switch (SolutionPage(page)) {
    case SolutionPage::Concentrate:
        r = solveConcentrate(imperial, v[0], v[1], v[2], v[3], v[4]);
        break;
    case SolutionPage::Diluting:
        r = solveDiluting(imperial, v[0], v[1], v[2], v[3]);
        break;
    case SolutionPage::Dilution2:
        r = solveAmountNeeded(imperial, v[0], v[1], v[2], v[3], v[4]);
        break;
    case SolutionPage::MakeUp:
        r = solveMakeUp(imperial, v[0], v[1], v[2]);
        break;
    }
    if (r.setResult)
        s.set(fields.result, r.result);
    if (r.clearPage)
        solutionPageCleared(s, page);
    return r.warning;
}

void solutionPageCleared(Sheet &s, int page)
{
    const SolutionPageFields &fields = SolutionPages[page];
    for (const char *input : fields.inputs)
        if (input)
            s.set(input, fields.purity && QLatin1String(input) == QLatin1String(fields.purity) ? SolutionPurityStart : 0);
    s.clear(QString::fromLatin1(fields.result));
}

void solutionLabelsShown(Sheet &s)
{
    const bool imperial = s.index("TypeCombo") == 0;
    for (const SolutionLabel &l : SolutionLabels)
        s.setText(QString::fromLatin1(l.name), QString::fromUtf8(imperial ? l.imperial : l.metric));
}

void solutionUnitsChosen(Sheet &s)
{
    solutionLabelsShown(s);
    for (int page = 0; page < 4; ++page)
        solutionPageCleared(s, page);
}

Report solutionReport(SolutionPage page, const FieldTexts &t)
{
    auto n = [&t](const char *field) { return reportNumber(t[field]); };
    auto labelled = [&](const char *label, const char *field) { return " " + t[label] + " " + n(field); };
    Report r;
    switch (page) {
    case SolutionPage::Concentrate:
        r.clipboard = {" CONCENTRATING SOLUTIONS - SOLUTE TO ADD",
                       " Solution strength desired, %: " + n("SolStDes"),
                       " Strength of weak solution, %: " + n("WeakSolSt"),
                       labelled("AmtWeakSolLabel", "AmtWeakSol"),
                       " Strength of solute %: " + n("StSolute"),
                       labelled("WtPerGalWeakLabel", "WPGSol"),
                       labelled("PoundsToAddLabel", "SolToAdd")};
        break;
    case SolutionPage::Diluting:
        r.clipboard = {" DILUTING AQUEOUS SOLUTIONS - WATER TO ADD",
                       labelled("GallonsStrongLabel", "GalStrong"),
                       " Strength of Strong Solution, %: " + n("StrongSolStr"),
                       " Strength of Weak Solution, %: " + n("WeakSolStr"),
                       " Specific Gravity of Strong Solution: " + n("SpGStrong"),
                       labelled("GalToAddLabel", "GalToAdd")};
        break;
    case SolutionPage::Dilution2:
        r.clipboard = {" DILUTING AQUEOUS SOLUTIONS - AMOUNT NEEDED",
                       labelled("GalsofWeakLabel", "GalWeakSol"),
                       " Specific Gravity of weak solution: " + n("SpGWeakSol"),
                       " Specific Gravity of strong solution: " + n("SpGStrSol"),
                       " Strength of weak solution, %: " + n("StWeakSol"),
                       " Strength of strong solution, %: " + n("StStrongSol"),
                       labelled("StrongToDiluteLabel", "GalStrongNeeded")};
        break;
    case SolutionPage::MakeUp:
        r.clipboard = {" PREPARING AQUEOUS SOLUTIONS - WATER TO ADD",
                       labelled("LbsToAddLabel", "LbSolute"),
                       " Strength of solute, %: " + n("StrSolute"),
                       " Solution strength desired, %: " + n("SolStrDes"),
                       labelled("SolutionToAddLabel", "SoluToAdd")};
        break;
    }
    r.leadIn = LeadIn::Standard;
    return r;
}

Report solutionWindowReport(const FieldTexts &t)
{
    const QString active = t["Solutions"];
    for (int i = 0; i < 4; ++i)
        if (active == QLatin1String(SolutionPageNames[i]))
            return solutionReport(SolutionPage(i), t);
    return solutionReport(SolutionPage::Concentrate, t);
}

} // namespace velmar::science
