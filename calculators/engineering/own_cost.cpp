#include "calculators/engineering/own_cost.h"

#include "calculators/engineering/engineering_numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

void ownCostKeyUp(Sheet &s, const QString &field)
{
    // The price and each use per year appear more than once: the copies follow
    // the one typed.
    const QString uses[] = {QStringLiteral("IntHEdit"), QStringLiteral("InsHEdit"), QStringLiteral("TaxHEdit")};
    if (field == QLatin1String("DPEdit")) {
        s.set("RVDPEdit", s["DPEdit"]);
    } else if (field == QLatin1String("RVDPEdit")) {
        s.set("DPEdit", s["RVDPEdit"]);
        s.set("RVEdit", s["RVDPEdit"] * s["RVPerCentEdit"] / 100);
    } else if (field == QLatin1String("RVPerCentEdit")) {
        s.set("RVEdit", s["RVDPEdit"] * s["RVPerCentEdit"] / 100);
    } else if (field == QLatin1String("RVEdit")) {
        // Without a price the percentage stays as it is.
        if (const Number price = s["RVDPEdit"]; price && *price != 0)
            s.set("RVPerCentEdit", s["RVEdit"] / price * 100);
    } else if (std::find(std::begin(uses), std::end(uses), field) != std::end(uses)) {
        for (const QString &use : uses)
            if (use != field)
                s.set(use, s[field]);
    }
    ownCostCalc(s);
}

void ownCostCalc(Sheet &s)
{
    const Number L = s["IntULEdit"], U = s["IntHEdit"], i = s["IntPerCentEdit"], P = s["DPEdit"];
    const Number ARV = apply(adjustedResidualValue, s["RVEdit"], s["AIREdit"], L);
    s.set("ARVEdit", ARV);
    // Per unit of use: a use or a life of 0 leaves these empty.
    const Number insurance = s["InsCostEdit"] / s["InsHEdit"];
    const Number otherFixed = s["TaxCostEdit"] / s["TaxHEdit"];
    const Number interest = P * ((L + 1) / (2 * L)) * (i / 100) / U;
    const Number depreciation = (P - ARV) / (L * U);
    s.set("InsHCEdit", insurance);
    s.set("TaxHCEdit", otherFixed);
    s.set("IntHCEdit", interest);
    s.set("DCEdit", depreciation);
    const Number ownership = depreciation + interest + insurance + otherFixed;
    s.set("THCOEdit", ownership);
    s.set("THCOOEdit", ownership + s["OCEdit"]);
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

void ownKindChosen(Sheet &s)
{
    const OwnKind kind = ownKindFromIndex(s.index("OwnKind"));
    if (kind == OwnKind::None)
        return;
    const OwnKindTexts t = ownKindTexts(kind);
    s.setText("InterestCostGroup", t.interestGroup);
    s.setText("InsuranceGroup", t.insuranceGroup);
    for (const char *label : {"IntHEditLabel", "InsHEditLabel", "TaxHEditLabel"})
        s.setText(label, t.usePerYearLabel);
    s.setHint("IntHEdit", t.intHHint);
    s.setHint("InsHEdit", t.insTaxHHint);
    s.setHint("TaxHEdit", t.insTaxHHint);
    s.setText("IntHCEditLabel", t.hicLabel);
    s.setHint("IntHCEdit", t.intHCHint);
    s.setText("DCEditLabel", t.depreciationLabel);
    s.setHint("DCEdit", t.dcHint);
    s.setText("InsHCEditLabel", t.costLabel);
    s.setText("TaxHCEditLabel", t.costLabel);
    s.setHint("InsHCEdit", t.insHCHint);
    s.setHint("TaxHCEdit", t.taxHCHint);
    s.setText("OCEditLabel", t.operatingLabel);
    s.setHint("OCEdit", t.ocHint);
    s.setText("THCOEditLabel", t.ownershipLabel);
    s.setText("THCOOEditLabel", t.owningOperatingLabel);
}

namespace {

// The three wordings of the report.
enum class Wording { Clipboard, File, Print };

// The fields' texts with their decimals, as the report gives them.
class OwnCostTexts {
public:
    explicit OwnCostTexts(const FieldTexts &t) : m_t(t) {}
    QString operator[](const char *name) const
    {
        static const QStringList oneDecimal = {"IntHEdit", "IntULEdit", "InsHEdit", "TaxHEdit"};
        return fixedNumber(m_t[name], oneDecimal.contains(QLatin1String(name)) ? 1 : 2);
    }

private:
    const FieldTexts &m_t;
};

QStringList basisLines(OwnKind kind, Wording w, const OwnCostTexts &t)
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

QStringList ownCostLines(OwnKind kind, Wording w, const FieldTexts &shown)
{
    const OwnCostTexts t(shown);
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
