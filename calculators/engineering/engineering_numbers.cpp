#include "calculators/engineering/engineering_numbers.h"

#include "core/field_sheet.h"
#include "platform/number_format.h"

namespace velmar::engineering {

QString fixedNumber(const QString &shownText, int decimals)
{
    const QChar separator = QLatin1Char(userDecimalSeparator());
    long double v = 0;
    if (shownText.trimmed().isEmpty() || !Sheet::readNumber(shownText, separator, v))
        return shownText;
    return Sheet::numberText(v, decimals, separator);
}

} // namespace velmar::engineering
