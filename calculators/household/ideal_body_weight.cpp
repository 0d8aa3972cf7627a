#include "calculators/household/ideal_body_weight.h"

#include "calculators/household/body_measures.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

IdealWeightRange idealWeightRange(Sex sex, long double h)
{
    const long double square = h * h;
    if (sex == Sex::Female)
        return {square * 0.00197L, square * 0.00258L};
    return {square * 0.00207L, square * 0.00264L};
}

QString rangeText(long double low, long double high, QChar separator)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return QString();
    const char sep = separator.toLatin1();
    return QString::fromStdString(formatFieldValue(low, 1, sep) + " - " + formatFieldValue(high, 1, sep));
}

void ibwRecompute(Sheet &s)
{
    const Number h = s["cmEdit"];
    if (!h || *h == 0) {
        ibwCleared(s);
        return;
    }
    const int index = s.index("Sex");
    if (index != 0 && index != 1)
        return;   // no sex chosen: nothing changes
    const IdealWeightRange kg = idealWeightRange(Sex(index), *h);
    s.setText("IBWkgEdit", rangeText(kg.low, kg.high, s.separator()));
    s.setText("IBWlbEdit", rangeText(kg.low * PoundsPerKilogram, kg.high * PoundsPerKilogram, s.separator()));
}

void ibwKeyUp(Sheet &s, const QString &field)
{
    heightKeyUp(s, field);
    ibwRecompute(s);
}

void ibwCleared(Sheet &s)
{
    s.setText("IBWkgEdit", QString());
    s.setText("IBWlbEdit", QString());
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

} // namespace velmar::household
