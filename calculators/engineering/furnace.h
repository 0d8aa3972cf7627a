#pragma once
// Furnace efficiency: what a more efficient furnace saves per month and per
// year, and how long the upgrade takes to pay for itself.
//   annual savings S = (E1 - E0) / E1 x C, monthly S / 12,
//   payback in years K / S, in months K / (S / 12).

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

// The handlers on the window's sheet (CHDpercent, CHDahc, CHDmhc, NFDpercent,
// NFDtotalcost; results SPPsavpermo, SPPsavperyr, SPPpaymo, SPPpayyr).
// A key in the annual cost: the monthly cost follows, then furnaceCalc.
void furnaceAnnualTyped(Sheet &s);
// A key in the monthly cost: the annual cost follows, then furnaceCalc.
void furnaceMonthlyTyped(Sheet &s);
// The savings and paybacks; each is empty when what it needs is missing (no
// replacement efficiency, no savings to pay the upgrade back).
void furnaceCalc(Sheet &s);

Report furnaceReport(const FieldTexts &t);

} // namespace velmar::engineering
