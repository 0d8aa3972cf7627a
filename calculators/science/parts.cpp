#include "calculators/science/parts.h"

namespace velmar::science {

long double partsFactor(PartsField field)
{
    if (field == PerCent)
        return PartsWhole / 100;
    if (field < PPH)
        return 1;
    long double f = 1;
    for (int i = field; i < PPHTr; ++i)
        f *= 10;
    return f;
}

void partsTyped(Sheet &s, PartsField edited)
{
    const Number per = s["Per"];
    Number x;   // the concentration in parts per hundred trillion
    if (edited == Parts || edited == Per) {
        const Number ratio = s["Parts"] / per;
        if (ratio && *ratio <= 1)
            x = ratio * PartsWhole;
    } else {
        x = s[PartsFieldNames[edited]] * partsFactor(edited);
    }
    for (int f = PerCent; f < PartsFieldCount; ++f)
        s.set(PartsFieldNames[f], x / partsFactor(PartsField(f)));
    if (edited == Parts || edited == Per)
        return;
    if (per && *per != 0)
        s.set("Parts", x / PartsWhole * per);
    else if (!s.isTyped("Parts"))
        s.clear("Parts");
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

} // namespace velmar::science
