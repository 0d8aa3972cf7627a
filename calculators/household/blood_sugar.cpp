#include "calculators/household/blood_sugar.h"

namespace velmar {

long double europeanFromUS(long double milligramsPerDeciliter)
{
    return milligramsPerDeciliter / BloodSugarFactor;
}

long double usFromEuropean(long double millimolesPerLiter)
{
    return millimolesPerLiter * BloodSugarFactor;
}

CalculatorReport bloodSugarReport(const QString &usText, const QString &europeanText)
{
    const QStringList data = {
        QStringLiteral(" "),
        QStringLiteral(" -- U.S. Blood Sugar Level --"),
        QStringLiteral(" Milligrams per deciliter, mg/dL: ") + usText,
        QStringLiteral(" -- European Blood Sugar Level --"),
        QStringLiteral(" Millimoles per liter, mmole/L ") + europeanText,
    };
    CalculatorReport r;
    r.clipboardLines = QStringList{QStringLiteral(" BLOOD SUGAR LEVEL")} + data;
    r.fileLines = QStringList{QStringLiteral(" -------- BLOOD SUGAR LEVEL --------")} + data;
    r.leadIn = LeadIn::None;
    return r;
}

} // namespace velmar
