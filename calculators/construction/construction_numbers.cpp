#include "calculators/construction/construction_numbers.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::construction {

QString generalText(const QString &shown)
{
    const char sep = userDecimalSeparator();
    long double v = 0;
    if (parseNumber(shown.toStdString(), sep, v) != ParseStatus::Ok)
        return shown;
    return QString::fromStdString(formatReportNumber(v, sep));
}

WholeAndPart splitCarried(long double value, long double partsPerWhole, int partDecimals)
{
    const long double scale = std::pow(10.0L, partDecimals);
    const long double sign = value < 0 ? -1 : 1;
    const long double steps = std::round(std::fabs(value) * partsPerWhole * scale);
    const long double whole = std::floor(steps / (partsPerWhole * scale));
    return {sign * whole + 0, sign * (steps - whole * partsPerWhole * scale) / scale + 0};
}

} // namespace velmar::construction
