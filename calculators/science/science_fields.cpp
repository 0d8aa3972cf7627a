#include "calculators/science/science_fields.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar {

long double shownAs(long double v, int decimals)
{
    long double shown = 0;
    if (!std::isfinite(v) || parseNumber(formatFieldValue(v, decimals), '.', shown) != ParseStatus::Ok)
        return std::numeric_limits<long double>::quiet_NaN();
    return shown;
}

bool readFieldText(const QString &text, long double &value)
{
    const std::string s = text.trimmed().toStdString();
    if (parseNumber(s, userDecimalSeparator(), value) == ParseStatus::Ok)
        return true;
    return parseNumber(s, '.', value) == ParseStatus::Ok;
}

QString reportNumber(const QString &shownText)
{
    long double v = 0;
    if (!readFieldText(shownText, v))
        return shownText;
    return QString::fromStdString(formatReportNumber(v, userDecimalSeparator()));
}

} // namespace velmar
