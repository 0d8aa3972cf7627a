#include "calculators/household/ideal_body_weight.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::health {

IdealWeightRange idealWeightRange(Sex sex, long double h)
{
    const long double square = h * h;
    if (sex == Sex::Female)
        return {square * 0.00197L, square * 0.00258L};
    return {square * 0.00207L, square * 0.00264L};
}

QString rangeText(long double low, long double high, char separator)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return QString();
    return QString::fromStdString(formatFieldValue(low, 1, separator) + " - " + formatFieldValue(high, 1, separator));
}

IdealBodyWeight::IdealBodyWeight()
    : m_fields{{"FtEdit", 0}, {"InEdit", 0}, {"cmEdit", 0}}
{
}

void IdealBodyWeight::setSex(int index)
{
    m_sex = index == 0 ? Sex::Male : index == 1 ? Sex::Female : Sex::None;
    recompute();
}

void IdealBodyWeight::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    heightKeyUp(f, field);
    recompute();
    f.endKeyUp();
}

void IdealBodyWeight::recompute()
{
    const long double h = m_fields["cmEdit"];
    if (h == 0) {
        m_kgRange.clear();
        m_lbRange.clear();
        return;
    }
    if (m_sex == Sex::None)
        return;
    const IdealWeightRange kg = idealWeightRange(m_sex, h);
    m_kgRange = rangeText(kg.low, kg.high, m_separator);
    m_lbRange = rangeText(kg.low * PoundsPerKilogram, kg.high * PoundsPerKilogram, m_separator);
}

void IdealBodyWeight::clear()
{
    m_fields.setAllToZero();
    m_kgRange = m_lbRange = QString::fromLatin1(IbwClearedRange);
}

Report idealBodyWeightReport(const FieldTexts &t)
{
    const QStringList body = QStringList{
        QStringLiteral(" "),
        QStringLiteral("  ") + t["Sex"],
        QStringLiteral(" "),
    } + heightReportLines(t, true) + QStringList{
        QStringLiteral(" "),
        QStringLiteral(" Ideal Body Weight = ") + t["IBWlbEdit"] + QStringLiteral(" Pounds (lbs.)"),
        QStringLiteral(" Ideal Body Weight = ") + t["IBWkgEdit"] + QStringLiteral(" Kilograms  (kg)"),
    };
    Report r;
    r.clipboard = QStringList{
        QStringLiteral(" IDEAL BODY WEIGHT"),
        QStringLiteral(" "),
        QStringLiteral(" ") + t["Sex"],
        QStringLiteral(" "),
    } + heightReportLines(t, false) + QStringList{
        QStringLiteral(" "),
        body[7],
        body[8],
    };
    r.file = QStringList{QStringLiteral("Ideal Body Weight")} + body;
    r.printer = QStringList{QStringLiteral(" Ideal Body Weight")} + body;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::health
