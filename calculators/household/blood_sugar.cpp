#include "calculators/household/blood_sugar.h"

namespace velmar::household {

long double europeanFromUS(long double milligramsPerDeciliter)
{
    return milligramsPerDeciliter / BloodSugarFactor;
}

long double usFromEuropean(long double millimolesPerLiter)
{
    return millimolesPerLiter * BloodSugarFactor;
}

void usTyped(Sheet &s)
{
    s.set("EUBSEnter", apply(europeanFromUS, s["USBSEnter"]));
}

void europeanTyped(Sheet &s)
{
    s.set("USBSEnter", apply(usFromEuropean, s["EUBSEnter"]));
}

// [docs: report]
Report bloodSugarReport(const FieldTexts &t)
{
    const QStringList data = {
        QStringLiteral(" "),
        QStringLiteral(" -- U.S. Blood Sugar Level --"),
        QStringLiteral(" Milligrams per deciliter, mg/dL: ") + t["USBSEnter"],
        QStringLiteral(" -- European Blood Sugar Level --"),
        QStringLiteral(" Millimoles per liter, mmole/L ") + t["EUBSEnter"],
    };
    return Report{.clipboard = QStringList{QStringLiteral(" BLOOD SUGAR LEVEL")} + data,
                  .file = QStringList{QStringLiteral(" -------- BLOOD SUGAR LEVEL --------")} + data,
                  .leadIn = LeadIn::None};
}
// [docs end]

} // namespace velmar::household
