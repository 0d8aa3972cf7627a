#include "calculators/engineering/furnace.h"

#include <limits>

namespace velmar::engineering {

Furnace::Furnace()
    : m_f{{"CHDpercent", 1},   {"CHDahc", 2},      {"CHDmhc", 2},      {"NFDpercent", 2}, {"NFDtotalcost", 2},
          {"SPPsavpermo", 2},  {"SPPsavperyr", 2}, {"SPPpaymo", 1},    {"SPPpayyr", 1}}
{
}

void Furnace::CHDahcKeyUp(long double typed)
{
    m_f.setTyped("CHDahc", typed);
    m_f.set("CHDmhc", m_f["CHDahc"] / 12);
    Calc();
}

void Furnace::CHDmhcKeyUp(long double typed)
{
    m_f.setTyped("CHDmhc", typed);
    m_f.set("CHDahc", m_f["CHDmhc"] * 12);
    Calc();
}

void Furnace::plainKeyUp(const QString &field, long double typed)
{
    m_f.setTyped(field, typed);
    Calc();
}

void Furnace::Calc()
{
    constexpr long double none = std::numeric_limits<long double>::quiet_NaN();
    const long double E0 = m_f["CHDpercent"], C = m_f["CHDahc"], E1 = m_f["NFDpercent"], K = m_f["NFDtotalcost"];
    // Without a new efficiency there are no savings to show, and without
    // savings no payback: such results are emptied rather than left standing.
    if (E1 != 0) {
        m_f.set("SPPsavperyr", (E1 - E0) / E1 * C);
        m_f.set("SPPsavpermo", m_f["SPPsavperyr"] / 12);
    } else {
        m_f.set("SPPsavperyr", none);
        m_f.set("SPPsavpermo", none);
    }
    const long double perYear = m_f["SPPsavperyr"], perMonth = m_f["SPPsavpermo"];
    m_f.set("SPPpayyr", known(perYear) ? K / perYear : none);
    m_f.set("SPPpaymo", known(perMonth) ? K / perMonth : none);
}

Report furnaceReport(const FieldTexts &t)
{
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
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
