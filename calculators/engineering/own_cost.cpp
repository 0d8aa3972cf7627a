#include "calculators/engineering/own_cost.h"

#include <cmath>
#include <limits>

namespace velmar::engineering {

namespace {

constexpr long double OwnCostNaN = std::numeric_limits<long double>::quiet_NaN();

// base^exponent: a whole exponent by repeated multiplication (a negative one
// as the reciprocal), any other by e^(exponent ln base).
long double power(long double base, long double exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0)
        return exponent > 0 ? 0 : OwnCostNaN;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 1e6L) {
        long double result = 1;
        const long long n = (long long)std::fabs(exponent);
        for (long long i = 0; i < n && result != 0 && std::isfinite(result); ++i)
            result *= base;
        return exponent < 0 ? 1 / result : result;
    }
    if (base < 0)
        return OwnCostNaN;
    return std::exp(exponent * std::log(base));
}

} // namespace

OwnKind ownKindFromText(const QString &text)
{
    const QStringList items{"Hourly", "Kilometers", "Miles"};
    return ownKindFromIndex(int(items.indexOf(text)));
}

OwnKind ownKindFromIndex(int index)
{
    return index >= 0 && index <= 2 ? OwnKind(index) : OwnKind::None;
}

long double adjustedResidualValue(long double residual, long double inflationPercent, long double lifeYears)
{
    if (lifeYears == 0)
        return residual;
    const long double factor = power(1 + inflationPercent / 100, lifeYears);
    if (!std::isfinite(factor) || factor == 0)
        return OwnCostNaN;
    return residual / factor;
}

OwnCost::OwnCost()
    : m_f{{"DPEdit", 2},     {"RVDPEdit", 2},       {"RVPerCentEdit", 2}, {"RVEdit", 2},
          {"AIREdit", 2},    {"ARVEdit", 2},        {"IntHEdit", 1},      {"IntULEdit", 1},
          {"IntPerCentEdit", 2}, {"IntHCEdit", 2},  {"DCEdit", 2},        {"InsCostEdit", 2},
          {"InsHEdit", 1},   {"InsHCEdit", 2},      {"TaxCostEdit", 2},   {"TaxHEdit", 1},
          {"TaxHCEdit", 2},  {"OCEdit", 2},         {"THCOEdit", 2},      {"THCOOEdit", 2}}
{
}

void OwnCost::DPEditKeyUp(long double typed)
{
    m_f.setTyped("DPEdit", typed);
    m_f.set("RVDPEdit", m_f["DPEdit"]);
    CalcAndShow();
}

void OwnCost::RVDPEditKeyUp(long double typed)
{
    m_f.setTyped("RVDPEdit", typed);
    m_f.set("DPEdit", m_f["RVDPEdit"]);
    m_f.set("RVEdit", m_f["RVDPEdit"] * m_f["RVPerCentEdit"] / 100);
    CalcAndShow();
}

void OwnCost::RVPerCentEditKeyUp(long double typed)
{
    m_f.setTyped("RVPerCentEdit", typed);
    m_f.set("RVEdit", m_f["RVDPEdit"] * m_f["RVPerCentEdit"] / 100);
    CalcAndShow();
}

void OwnCost::RVEditKeyUp(long double typed)
{
    m_f.setTyped("RVEdit", typed);
    if (m_f["RVDPEdit"] != 0)
        m_f.set("RVPerCentEdit", m_f["RVEdit"] / m_f["RVDPEdit"] * 100);
    CalcAndShow();
}

void OwnCost::IntHEditKeyUp(long double typed)
{
    m_f.setTyped("IntHEdit", typed);
    m_f.set("InsHEdit", m_f["IntHEdit"]);
    m_f.set("TaxHEdit", m_f["IntHEdit"]);
    CalcAndShow();
}

void OwnCost::InsHEditKeyUp(long double typed)
{
    m_f.setTyped("InsHEdit", typed);
    m_f.set("IntHEdit", m_f["InsHEdit"]);
    m_f.set("TaxHEdit", m_f["InsHEdit"]);
    perUse("InsCostEdit", "InsHEdit", "InsHCEdit");
    CalcAndShow();
}

void OwnCost::TaxHEditKeyUp(long double typed)
{
    m_f.setTyped("TaxHEdit", typed);
    m_f.set("InsHEdit", m_f["TaxHEdit"]);
    m_f.set("IntHEdit", m_f["TaxHEdit"]);
    perUse("TaxCostEdit", "TaxHEdit", "TaxHCEdit");
    CalcAndShow();
}

void OwnCost::perUse(const char *costPerYear, const char *usePerYear, const char *costPerUse)
{
    if (m_f[usePerYear] != 0)
        m_f.set(costPerUse, m_f[costPerYear] / m_f[usePerYear]);
}

void OwnCost::InsCostEditKeyUp(long double typed)
{
    m_f.setTyped("InsCostEdit", typed);
    perUse("InsCostEdit", "InsHEdit", "InsHCEdit");
    CalcAndShow();
}

void OwnCost::TaxCostEditKeyUp(long double typed)
{
    m_f.setTyped("TaxCostEdit", typed);
    perUse("TaxCostEdit", "TaxHEdit", "TaxHCEdit");
    CalcAndShow();
}

void OwnCost::plainKeyUp(const QString &field, long double typed)
{
    m_f.setTyped(field, typed);
    CalcAndShow();
}

void OwnCost::CalcAndShow()
{
    const long double L = m_f["IntULEdit"];
    // 1. Adjusted residual value (empty when the inflation factor has no usable value).
    m_f.set("ARVEdit", adjustedResidualValue(m_f["RVEdit"], m_f["AIREdit"], L));
    // 2.
    const long double U = m_f["IntHEdit"];
    const long double i = m_f["IntPerCentEdit"];
    const long double P = m_f["DPEdit"];
    // 3., 4.
    perUse("InsCostEdit", "InsHEdit", "InsHCEdit");
    perUse("TaxCostEdit", "TaxHEdit", "TaxHCEdit");

    auto totals = [this] {
        const long double ownership = m_f["DCEdit"] + m_f["IntHCEdit"] + m_f["InsHCEdit"] + m_f["TaxHCEdit"];
        m_f.set("THCOEdit", ownership);
        m_f.set("THCOOEdit", m_f["DCEdit"] + m_f["IntHCEdit"] + m_f["InsHCEdit"] + m_f["TaxHCEdit"] + m_f["OCEdit"]);
    };
    // 5.
    if (L != 0 && U != 0) {
        m_f.set("IntHCEdit", P * ((L + 1) / (2 * L)) * (i / 100) / U);
        m_f.set("DCEdit", (P - m_f["ARVEdit"]) / (L * U));
        totals();
    }
    // 6.
    if (L == 0) {
        m_f.set("IntHCEdit", 0);
        m_f.set("DCEdit", 0);
        totals();
    }
    // 7.
    if (U == 0) {
        m_f.set("InsHCEdit", 0);
        m_f.set("TaxHCEdit", 0);
        m_f.set("IntHCEdit", 0);
        m_f.set("DCEdit", 0);
        totals();
    }
}

OwnKindTexts ownKindTexts(OwnKind kind)
{
    switch (kind) {
    case OwnKind::Hourly:
        return {"Interest Cost and Depreciation per Hour", "Hours use per year:", "Enter hours used per year",
                "Enter hours use per year", "Hourly interest cost:", "Hourly interest cost (calculated or entered)",
                "Depreciation cost per hour:", "Calculated total hourly cost of depreciation",
                "Insurance Cost per Hour", "Hourly cost", "Hourly insurance cost",
                "Hourly cost for other fixed costs",
                "Hourly operating cost (fuel, repairs, maintenance, etc.):", "Enter total operating costs per hour",
                "Ownership cost per hour:", "Owning and operating cost per hour:"};
    case OwnKind::Kilometers:
        return {"Interest Cost and Depreciation per Kilometer", "Kilometers use per year:",
                "Enter kilometers used per year", "Enter kilometers use per year", "Interest cost per kilometer:",
                "Interest cost per kilometer (calculated or entered)", "Depreciation cost per kilometer:",
                "Calculated total cost of depreciation per kilometer", "Insurance Cost per Kilometer",
                "Cost per kilometer", "Insurance cost per kilometer", "Cost per kilometer for other fixed costs",
                "Operating cost per kilometer (fuel, repairs, maintenance, etc.):",
                "Enter total operating costs per kilometer", "Ownership cost per kilometer:",
                "Owning and operating cost per kilometer:"};
    case OwnKind::Miles:
        return {"Interest Cost and Depreciation per Mile", "Miles use per year:", "Enter miles used per year",
                "Enter miles use per year", "Interest cost per mile:", "Interest cost per mile (calculated or entered)",
                "Depreciation cost per mile:", "Calculated total cost of depreciation per mile",
                "Insurance Cost per Mile", "Cost per mile", "Insurance cost per mile",
                "Cost oer mile for other fixed costs",
                "Operating cost per mile (fuel, repairs, maintenance, etc.):", "Enter total operating costs per mile",
                "Ownership cost per mile:", "Owning and operating cost per mile:"};
    case OwnKind::None:
        break;
    }
    return {};
}

namespace {

// The three wordings of the report.
enum class Wording { Clipboard, File, Print };

QStringList basisLines(OwnKind kind, Wording w, const FieldTexts &t)
{
    const bool hourly = kind == OwnKind::Hourly;
    const bool km = kind == OwnKind::Kilometers;
    const QString unit = hourly ? "Hour" : km ? "Kilometer" : "Mile";
    const QString uses = hourly ? "hours" : km ? "kilometers" : "miles";
    const QString lower = hourly ? "hour" : km ? "kilometer" : "mile";
    const QString perCost = hourly ? " hourly cost" : " cost per " + lower;

    const bool fileLike17 = w != Wording::Clipboard;                  // lines 17, 18
    const bool fileLike19 = w == Wording::File || (w == Wording::Print && !hourly);   // lines 19-21

    QStringList l;
    l << " Interest Cost and Depreciation per " + unit;                                          // 9
    l << "      " + QString(hourly ? "Hours" : km ? "Kilometers" : "Miles") + " use per year = " + t["IntHEdit"];
    l << "      Useful life, in years = " + t["IntULEdit"];
    l << "      Interest rate = " + t["IntPerCentEdit"] + "%";
    l << (hourly ? "      Hourly interest cost = " : "      Interest cost per " + lower + " = ") + t["IntHCEdit"];
    l << "      Depreciation cost per " + lower + " = " + t["DCEdit"];                            // 14
    l << " Insurance Cost per " + unit;                                                         // 15
    l << "     " + t["InsCostEdit"] + " insurance cost per " + (hourly ? "year" : lower) + " \u00f7 " + t["InsHEdit"]
             + " " + uses + " use per year = " + t["InsHCEdit"] + perCost;                      // 16
    l << (fileLike17 ? " Other Fixed Costs per " : " Other Fixed Cost per ") + unit;              // 17
    const QString taxUses = fileLike17 && kind == OwnKind::Miles ? QString("mile") : uses;
    l << "     " + t["TaxCostEdit"] + (fileLike17 ? " other fixed costs per year \u00f7 " : " other fixed cost per year \u00f7 ")
             + t["TaxHEdit"] + " " + taxUses + " use per year = " + t["TaxHCEdit"] + perCost;   // 18
    const QString lead19 = fileLike19 ? "  " : " ";
    l << lead19 + (hourly ? "Total Hourly Cost for Ownership = " : "Total Cost per " + unit + " for Ownership = ")
             + t["THCOEdit"];                                                                   // 19
    l << lead19 + "Total Operating Cost";                                                       // 20
    l << QString(fileLike19 ? 8 : 6, QLatin1Char(' '))
             + (hourly ? "Hourly operating cost" : "Operating cost per " + lower)
             + " (fuel, repairs, maintenance, etc.) = " + t["OCEdit"];                          // 21
    l << " Ownership Cost per " + unit + " = " + t["THCOEdit"];                                 // 22
    QString line23;
    if (w == Wording::Clipboard)
        line23 = hourly ? " Total Hourly Cost for Owning and Operating = "
                 : km   ? " Owning and Operating Cost per Kilometer = "
                        : " Owning and Operating Cost per mile = ";
    else
        line23 = " Owning and Operating Cost per " + unit + " = ";
    l << line23 + t["THCOOEdit"];                                                               // 23
    return l;
}

QStringList ownCostLines(OwnKind kind, Wording w, const FieldTexts &t)
{
    QStringList l{" COST OF OWNERSHIP",
                  " Delivered Price (total, including attachments) ",
                  "     " + t["DPEdit"],
                  " Residual Value at Replacement",
                  "     " + t["DPEdit"] + " X " + t["RVPerCentEdit"] + "% = " + t["RVEdit"],
                  " Adjust Residual for Inflation",
                  "      Anticipated rate of inflation = " + t["AIREdit"],
                  "      Adjusted residual value at replacement = " + t["ARVEdit"]};
    if (kind != OwnKind::None)
        l += basisLines(kind, w, t);
    return l;
}

} // namespace

Report ownCostReport(OwnKind kind, const FieldTexts &t)
{
    Report r;
    r.clipboard = ownCostLines(kind, Wording::Clipboard, t);
    r.file = ownCostLines(kind, Wording::File, t);
    r.printer = QStringList{" "} + ownCostLines(kind, Wording::Print, t);
    r.leadIn = LeadIn::Standard;
    return r;
}

Report ownCostReport(const FieldTexts &t)
{
    return ownCostReport(ownKindFromText(t["OwnKind"]), t);
}

} // namespace velmar::engineering
