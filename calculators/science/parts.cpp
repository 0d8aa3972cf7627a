#include "calculators/science/parts.h"

namespace velmar {

namespace {

constexpr long double Whole = 1e14L;   // parts per hundred trillion

// Fills every field but `edited` from x, the concentration in parts per hundred
// trillion.
void calculate(PartsValues &v, long double x, PartsField edited)
{
    for (int f = PPH; f < PartsFieldCount; ++f)
        if (f != edited)
            v[f] = shownAs(x / partsFactor(PartsField(f)), PartsDecimals[f]);
    if (edited != PerCent)
        v[PerCent] = shownAs(x / Whole * 100, PartsDecimals[PerCent]);
    if (edited != Parts && edited != Per && v[Per] != 0)
        v[Parts] = shownAs(v[PerCent] / 100 * v[Per], PartsDecimals[Parts]);
}

} // namespace

long double partsFactor(PartsField field)
{
    if (field < PPH)
        return 1;
    long double f = 1;
    for (int i = field; i < PPHTr; ++i)
        f *= 10;
    return f;
}

PartsValues partsKeyUp(const PartsValues &shown, PartsField edited)
{
    PartsValues v = shown;
    switch (edited) {
    case Parts:
    case Per:
        if (v[Per] == 0)
            return v;
        calculate(v, v[Parts] / v[Per] * 100 * Whole / 100, edited);
        break;
    case PerCent:
        calculate(v, v[PerCent] * Whole / 100, edited);
        break;
    default:
        calculate(v, v[edited] * partsFactor(edited), edited);
        break;
    }
    return v;
}

Report partsReport(const FieldTexts &t)
{
    QStringList lines;
    lines << t["PerCent"] + " %";
    lines << t["Parts"] + " parts per " + t["Per"];
    for (int f = PPH; f < PartsFieldCount; ++f)
        lines << t[PartsFieldNames[f]] + " " + PartsLabels[f];

    Report r;
    r.clipboard = QStringList{" CONCENTRATION BY PARTS"} + lines;
    r.file = QStringList{"CONCENTRATION BY PARTS", " "} + lines;
    r.printer = QStringList{" CONCENTRATION BY PARTS", " "} + lines;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar
