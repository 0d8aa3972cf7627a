#include "calculators/earth/earth_fields.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar {

QString earthFieldText(long double v, int decimals)
{
    if (!std::isfinite(double(v)))
        return QString();
    return QString::fromStdString(formatFieldValue(v, decimals));
}

long double shownFieldValue(long double v, int decimals)
{
    if (!std::isfinite(double(v)))
        return v;
    long double back = 0;
    return parseNumber(formatFieldValue(v, decimals), '.', back) == ParseStatus::Ok ? back : v;
}

QString earthGeneralText(long double v)
{
    if (!std::isfinite(double(v)))
        return QString();
    return QString::fromStdString(formatReportNumber(v));
}

QString earthGeneralTextOf(const QString &text)
{
    long double v = 0;
    return parseNumber(text.trimmed().toStdString(), '.', v) == ParseStatus::Ok ? earthGeneralText(v) : text;
}

} // namespace velmar
