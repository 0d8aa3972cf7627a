#pragma once
// The number texts of the chemistry and physics reports.

#include "core/field_sheet.h"

#include "platform/number_format.h"

#include <QString>

namespace velmar::science {

// A number a field shows, in the general form of the reports (at most 15
// significant digits, no trailing zeros, exponent below 0.00001, the user's
// decimal separator); the text itself when it holds no number (an empty field).
inline QString reportNumber(const QString &shownText)
{
    const QChar separator = QLatin1Char(userDecimalSeparator());
    long double v = 0;
    if (!Sheet::readNumber(shownText, separator, v))
        return shownText;
    return QString::fromStdString(formatReportNumber(v, separator.toLatin1()));
}

} // namespace velmar::science
