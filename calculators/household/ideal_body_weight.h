#pragma once
// Ideal body weight range of a man or a woman for a body height.

#include "calculators/household/lean_body_weight.h"
#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

struct IdealWeightRange {
    long double low = 0;    // kilograms
    long double high = 0;
};

// H² x 0.00207 to H² x 0.00264 for men, H² x 0.00197 to H² x 0.00258 for
// women (H in centimetres).
IdealWeightRange idealWeightRange(Sex sex, long double centimeters);

// "low - high" with one decimal each and `separator` as the decimal
// separator; empty when either is not finite.
QString rangeText(long double low, long double high, QChar separator = QLatin1Char('.'));

// The window's handlers on its sheet (FtEdit, InEdit, cmEdit, the ranges
// IBWlbEdit and IBWkgEdit and the list Sex).
// A key released in a height field (not Tab or Shift): the other height
// fields, then the ranges of the height; none without a height.
void ibwKeyUp(Sheet &s, const QString &field);
// The same without a key: a change of the sex.
void ibwRecompute(Sheet &s);
// After Clear: no ranges.
void ibwCleared(Sheet &s);

// Copy and Print lines from the shown texts of FtEdit, InEdit, cmEdit,
// IBWlbEdit, IBWkgEdit and Sex.
Report idealBodyWeightReport(const FieldTexts &t);

// The window's design table.
const design::Design &idealBodyWeightDesign();

} // namespace velmar::household
