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
// replacement efficiency, no savings to pay the upgrade back), and while the
// existing furnace's efficiency is 0: a furnace that turns none of its fuel into
// heat has no heat the new one could make more cheaply.
void furnaceCalc(Sheet &s);

// A typed existing efficiency must lie above 0 (the message names the field).
inline constexpr const char *FurnaceNoEfficiencyMessage =
    "% Efficiency of existing furnace must be above 0: a furnace of 0 % gives no heat to compare with.";
bool existingEfficiencyAboveZero(const Sheet &s);

Report furnaceReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &furnaceDesign();

} // namespace velmar::engineering
