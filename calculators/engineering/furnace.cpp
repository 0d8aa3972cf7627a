#include "calculators/engineering/furnace.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

namespace velmar::engineering {

void furnaceAnnualTyped(Sheet &s)
{
    s.set("CHDmhc", s["CHDahc"] / 12);
    furnaceCalc(s);
}

void furnaceMonthlyTyped(Sheet &s)
{
    s.set("CHDahc", s["CHDmhc"] * 12);
    furnaceCalc(s);
}

bool existingEfficiencyAboveZero(const Sheet &s)
{
    return *s["CHDpercent"] > 0;
}

void furnaceCalc(Sheet &s)
{
    const Number E0 = existingEfficiencyAboveZero(s) ? s["CHDpercent"] : Number(),
                 C = s["CHDahc"], E1 = s["NFDpercent"], K = s["NFDtotalcost"];
    // Division by a new efficiency of 0, or by savings of 0, leaves the result empty.
    const Number perYear = (E1 - E0) / E1 * C;
    s.set("SPPsavperyr", perYear);
    s.set("SPPsavpermo", perYear / 12);
    s.set("SPPpayyr", K / perYear);
    s.set("SPPpaymo", K / (perYear / 12));
}

Report furnaceReport(const FieldTexts &t)
{
    auto n = [&t](const char *name) { return reportNumber(t[name]); };
    Report r;
    r.clipboard = {" CURRENT HEATING DATA",
                   "  % Efficiency of existing furnace: " + n("CHDpercent"),
                   " Annual heating cost for existing furnace: " + n("CHDahc"),
                   " Average monthly heating cost for existing furnace: " + n("CHDmhc"),
                   " NEW FURNACE DATA ",
                   "  % Efficiency of replacement furnace: " + n("NFDpercent"),
                   "  Total cost for furnace upgrade: " + n("NFDtotalcost"),
                   " SAVINGS AND PAYBACK PERIOD ",
                   " Estimated savings per month: " + n("SPPsavpermo"),
                   " Estimated annual savings: " + n("SPPsavperyr"),
                   " Payback period in months " + n("SPPpaymo"),
                   " Payback period in years: " + n("SPPpayyr")};
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::engineering
