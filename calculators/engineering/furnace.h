#pragma once
// Furnace efficiency: what a more efficient furnace saves per month and per
// year, and how long the upgrade takes to pay for itself.
//   annual savings S = (E1 - E0) / E1 x C, monthly S / 12,
//   payback in years K / S, in months K / (S / 12).

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

class Furnace {
public:
    Furnace();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    void CHDahcKeyUp(long double typed);    // monthly := annual / 12
    void CHDmhcKeyUp(long double typed);    // annual := monthly x 12
    // CHDpercent, NFDpercent, NFDtotalcost.
    void plainKeyUp(const QString &field, long double typed);
    void Calc();
    void clear() { m_f.setAll(0); }

private:
    Fields m_f;
};

Report furnaceReport(const FieldTexts &t);

} // namespace velmar::engineering
