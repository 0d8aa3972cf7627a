#include "core/field_messages.h"

#include "platform/number_format.h"

#include <QLocale>

#include <cmath>

namespace velmar {

namespace {

// A range's end as the messages show it: whole numbers with the user's digit
// grouping (10,000), others in the user's general form.
QString rangeEndText(long double v)
{
    const QLocale locale;
    if (v == std::floor(v) && std::fabs(v) < 1e15L)
        return locale.toString(qlonglong(v));
    return locale.toString(double(v), 'g', 10);
}

// "between <min> and <max>", "at least <min>" or "at most <max>".
QString rangeWords(const FieldRange &range)
{
    if (std::isfinite(range.min) && std::isfinite(range.max))
        return QStringLiteral("between %1 and %2").arg(rangeEndText(range.min), rangeEndText(range.max));
    if (std::isfinite(range.min))
        return QStringLiteral("at least %1").arg(rangeEndText(range.min));
    return QStringLiteral("at most %1").arg(rangeEndText(range.max));
}

} // namespace

QString rangeMessage(const QString &what, const FieldRange &range)
{
    return QStringLiteral("%1 must be %2.").arg(what, rangeWords(range));
}

QString notANumberMessage(const QString &what, const QString &text)
{
    const QString example = QStringLiteral("1234") + QLatin1Char(userDecimalSeparator()) + QLatin1Char('5');
    return QStringLiteral("%1 must be a number, such as %2: \"%3\" is not one.").arg(what, example, text.trimmed());
}

QString notAWholeNumberMessage(const QString &what, const QString &text, const FieldRange &range, bool outside)
{
    if (!outside)
        return QStringLiteral("%1 must be a whole number: \"%2\" is not one.").arg(what, text.trimmed());
    return QStringLiteral("%1 must be a whole number %2: \"%3\" is not one.")
        .arg(what, rangeWords(range), text.trimmed());
}

QString tooLongMessage(const QString &what, int limit)
{
    return QStringLiteral("%1 takes at most %2 characters.").arg(what).arg(limit);
}

} // namespace velmar
