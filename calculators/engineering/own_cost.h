#pragma once
// Cost of ownership: what owning and operating a machine costs per hour, per
// kilometre or per mile of use, from its delivered price, residual value
// (adjusted for inflation), useful life, yearly use, interest rate, insurance,
// other fixed costs and operating cost.
//
// Interest is charged on the delivered price over the average of the life,
// P x (L + 1) / (2 L); depreciation is the price less the adjusted residual
// value, spread over the life's use, (P - ARV) / (L U).

#include "core/field_sheet.h"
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

// The items of the basis list OwnKind.
inline constexpr const char *OwnKindItems[] = {"Hourly", "Kilometers", "Miles"};

// The handlers on the window's sheet. A key released in an input field does
// the field's own step (the copies of the price and of the use per year follow
// each other, the residual value follows its percentage and back), then
// ownCostCalc.
void ownCostKeyUp(Sheet &s, const QString &field);
// Every result: the adjusted residual value, the costs per unit of use and
// their totals. A result whose divisor is 0 or empty (no use, no life) is empty.
void ownCostCalc(Sheet &s);

// The labels, group captions and hints that the basis sets, by component name
// ("InterestCostGroup", "HoursLabel", "IntHEdit" for a hint ...). Empty for
// OwnKind::None (the form's own texts stay).
struct OwnKindTexts {
    QString interestGroup, usePerYearLabel, intHHint, insTaxHHint, hicLabel, intHCHint, depreciationLabel,
        dcHint, insuranceGroup, costLabel, insHCHint, taxHCHint, operatingLabel, ocHint, ownershipLabel,
        owningOperatingLabel;
};
OwnKindTexts ownKindTexts(OwnKind kind);
// The handler of a basis chosen in OwnKind: the texts of the basis on the
// window's sheet (labels, group captions, hints); none chosen: they stay.
void ownKindChosen(Sheet &s);

// The basis from the text the OwnKind box shows ("Hourly", "Kilometers",
// "Miles"; anything else: none).
OwnKind ownKindFromText(const QString &text);

// The report from the shown texts of the twenty fields, for a basis.
Report ownCostReport(OwnKind kind, const FieldTexts &t);
// The same with the basis from the text of "OwnKind".
Report ownCostReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &ownCostDesign();

} // namespace velmar::engineering
