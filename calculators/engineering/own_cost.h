#pragma once
// Cost of ownership: what owning and operating a machine costs per hour, per
// kilometre or per mile of use, from its delivered price, residual value
// (adjusted for inflation), useful life, yearly use, interest rate, insurance,
// other fixed costs and operating cost.
//
// Interest is charged on the delivered price over the average of the life,
// P x (L + 1) / (2 L); depreciation is the price less the adjusted residual
// value, spread over the life's use, (P - ARV) / (L U).

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

// The basis of the window (the item index of OwnKind); None: no item selected.
enum class OwnKind { None = -1, Hourly = 0, Kilometers = 1, Miles = 2 };

// OwnKind from a stored item index: outside 0..2 selects nothing.
OwnKind ownKindFromIndex(int index);

// Adjusted residual value RV / (1 + f/100)^L (RV when L is 0); NaN when the
// power is 0 or has no real value (f = -100 %, or a negative base with a
// life that is not whole).
long double adjustedResidualValue(long double residual, long double inflationPercent, long double lifeYears);

class OwnCost {
public:
    OwnCost();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // Key-release handlers: each takes the value typed into its field, does its
    // own step and recomputes everything.
    void DPEditKeyUp(long double typed);
    void RVDPEditKeyUp(long double typed);
    void RVPerCentEditKeyUp(long double typed);
    void RVEditKeyUp(long double typed);
    void IntHEditKeyUp(long double typed);
    void InsHEditKeyUp(long double typed);
    void TaxHEditKeyUp(long double typed);
    void InsCostEditKeyUp(long double typed);
    void TaxCostEditKeyUp(long double typed);
    // IntULEdit, IntPerCentEdit, AIREdit, OCEdit: no own step.
    void plainKeyUp(const QString &field, long double typed);

    void CalcAndShow();
    void clear() { m_f.setAll(0); }

private:
    // cost per unit of use := cost per year / use per year, when there is a use.
    void perUse(const char *costPerYear, const char *usePerYear, const char *costPerUse);

    Fields m_f;
};

// The labels, group captions and hints that the basis sets, by component name
// ("InterestCostGroup", "HoursLabel", "IntHEdit" for a hint ...). Empty for
// OwnKind::None (the form's own texts stay).
struct OwnKindTexts {
    QString interestGroup, usePerYearLabel, intHHint, insTaxHHint, hicLabel, intHCHint, depreciationLabel,
        dcHint, insuranceGroup, costLabel, insHCHint, taxHCHint, operatingLabel, ocHint, ownershipLabel,
        owningOperatingLabel;
};
OwnKindTexts ownKindTexts(OwnKind kind);

// The basis from the text the OwnKind box shows ("Hourly", "Kilometers",
// "Miles"; anything else: none).
OwnKind ownKindFromText(const QString &text);

// The report from the shown texts of the twenty fields, for a basis.
Report ownCostReport(OwnKind kind, const FieldTexts &t);
// The same with the basis from the text of "OwnKind".
Report ownCostReport(const FieldTexts &t);

} // namespace velmar::engineering
