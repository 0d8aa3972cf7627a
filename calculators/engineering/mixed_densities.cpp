#include "calculators/engineering/mixed_densities.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar::engineering {

namespace {

QString totalText(double total)
{
    return "Total of percent concentrations should equal 100 and now equals "
           + QString::fromStdString(formatGeneral(total, 15, userDecimalSeparator())) + " percent.";
}

bool inPercentRange(double q)
{
    return q >= 0 && q <= 1;
}

// Round to the nearest whole number, halves to even.
double roundHalfEven(double v)
{
    return std::nearbyint(v);
}

} // namespace

PercentStatus percentStatus(long double percent1, long double percent2)
{
    const double q1 = double(percent1) / 100, q2 = double(percent2) / 100;
    const double total = (q1 + q2) * 100;
    // Percentages outside 0..100 are an error however they add up.
    const bool valid = inPercentRange(q1) && inPercentRange(q2);
    PercentStatus s;
    const double k1 = roundHalfEven(std::trunc(q1 * 100000) * 0.1);
    const double k2 = roundHalfEven(std::trunc(q2 * 100000) * 0.1);
    s.fieldsGreen = valid && k1 + k2 == 10000;
    if (q1 >= 0 && q2 >= 0)
        s.text = totalText(total);
    else
        s.text = QString::fromLatin1(MixDenNegative);
    s.green = false;
    if (valid && 99.99 < total && total < 100.01) {
        s.text = totalText(total);
        s.green = true;
    }
    return s;
}

MixedDensities::MixedDensities()
    : m_f{{"Den1Edit", 3}, {"Den2Edit", 3}, {"Per1Edit", 2}, {"Per2Edit", 2}, {"ComDenEdit", 3}}
{
    m_status = percentStatus(0, 0);
}

void MixedDensities::check()
{
    m_status = percentStatus(m_f["Per1Edit"], m_f["Per2Edit"]);
}

QString MixedDensities::keyUp(const QString &field, long double typed)
{
    m_f.setTyped(field, typed);
    const long double D1 = m_f["Den1Edit"], D2 = m_f["Den2Edit"], M = m_f["ComDenEdit"];
    const double p1 = double(m_f["Per1Edit"]) / 100, p2 = double(m_f["Per2Edit"]) / 100;
    const double total = (p1 + p2) * 100;
    if (total != 100 && !m_mixtureKeyed)
        m_f.set("ComDenEdit", 0);
    if (D1 != 0 && D2 != 0) {
        if (p1 != 0 && p2 != 0 && m_densityKeyed && m_percentKeyed && inPercentRange(p1) && inPercentRange(p2)
            && 99.99 < total && total < 100.01) {
            const long double sum = p1 / D1 + p2 / D2;
            m_f.set("ComDenEdit", sum != 0 ? 1 / sum : std::numeric_limits<long double>::quiet_NaN());
            check();
            return {};
        }
        if (M != 0 && m_densityKeyed && m_mixtureKeyed) {
            if (D1 > D2) {
                m_f.set("Per1Edit", (D1 * D2 / M - D1) / (D2 - D1) * 100);
                m_f.set("Per2Edit", 100 - m_f["Per1Edit"]);
            } else if (D2 > D1) {
                m_f.set("Per2Edit", (D1 * D2 / M - D2) / (D1 - D2) * 100);
                m_f.set("Per1Edit", 100 - m_f["Per2Edit"]);
            }
            check();
            return {};
        }
    }
    QString message;
    if (p1 != 0 && p2 != 0 && M != 0 && m_percentKeyed && m_mixtureKeyed) {
        message = QString::fromLatin1(MixDenInfinite);
        // What was typed so far cannot be solved: start counting entries anew,
        // so the next key does not bring the same box again.
        m_densityKeyed = m_percentKeyed = m_mixtureKeyed = false;
    }
    check();
    return message;
}

void MixedDensities::clear()
{
    m_densityKeyed = m_percentKeyed = m_mixtureKeyed = false;
    m_f.setAll(0);
    m_unit.clear();
    m_status = percentStatus(0, 0);
}

Report mixedDensitiesReport(const FieldTexts &t)
{
    Report r;
    r.clipboard = {" MIXED DENSITIES",
                        " Density of Material No. 1 = " + t["Den1Edit"] + " " + t["Den1Unit"],
                        " Density of Material No. 2 = " + t["Den2Edit"] + " " + t["Den2Unit"],
                        " Concentration of Material No. 1 = " + t["Per1Edit"] + "%",
                        " Concentration of Material No. 2 = " + t["Per2Edit"] + "%",
                        " Density of Mixture = " + t["ComDenEdit"] + " " + t["DenComUnit"]};
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
