#include "platform/numeric_edit.h"

#include "platform/number_format.h"

#include <QKeyEvent>
#include <QLocale>

#include <cmath>

namespace velmar {

NumericConversionError::NumericConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString())
    , m_message(QStringLiteral("'%1' is not a valid floating point value").arg(text))
{
}

NumericEdit::NumericEdit(QWidget *parent, int decimals)
    : QLineEdit(parent)
    , m_separator(QLocale().decimalPoint().at(0))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(decimals);
    setValue(0);
}

void NumericEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 9);
}

void NumericEdit::setDecimalSeparator(QChar sep)
{
    long double v = 0;
    const bool had = tryValue(v);
    m_separator = sep;
    if (had)
        setValue(v);
}

QString NumericEdit::formatValue(long double v, int decimals, QChar sep)
{
    return QString::fromStdString(formatFieldValue(v, std::clamp(decimals, 0, 9), sep.toLatin1()));
}

bool NumericEdit::parseValue(const QString &text, QChar sep, long double &v)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // The field holds digits, one separator, a sign and an exponent only.
    for (const QChar c : t)
        if (!(c.isDigit() || c == sep || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('e')
              || c == QLatin1Char('E')))
            return false;
    return parseNumber(t.toStdString(), sep.toLatin1(), v) == ParseStatus::Ok && std::isfinite(v);
}

bool NumericEdit::tryValue(long double &v) const
{
    return parseValue(text(), m_separator, v);
}

long double NumericEdit::value() const
{
    long double v = 0;
    if (!tryValue(v))
        throw NumericConversionError(text());
    return v;
}

void NumericEdit::setValue(long double v)
{
    setText(formatValue(v, m_decimals, m_separator));
}

void NumericEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
        || !typed.at(0).isPrint()) {
        // Editing, navigation and clipboard keys. What they leave must still be a
        // number: a field emptied by deleting shows 0, anything else that is no
        // number (a pasted word) is refused.
        const QString before = text();
        const int caret = cursorPosition();
        QLineEdit::keyPressEvent(event);
        long double v = 0;
        if (text() != before && !tryValue(v)) {
            const QString t = text().trimmed();
            if (t.isEmpty() || t == QLatin1String("-") || t == QString(m_separator)
                || t == QLatin1Char('-') + QString(m_separator)) {
                setText(QStringLiteral("0"));
                selectAll();
            } else {
                setText(before);
                setCursorPosition(caret);
            }
        }
        return;
    }
    const QChar c = typed.at(0);
    if (c == QLatin1Char('-')) {
        // Toggle the sign, keeping the caret on the same digit.
        QString t = text();
        int pos = cursorPosition();
        if (t.startsWith(QLatin1Char('-'))) {
            t.remove(0, 1);
            pos = std::max(0, pos - 1);
        } else {
            t.prepend(QLatin1Char('-'));
            ++pos;
        }
        setText(t);
        setCursorPosition(pos);
        return;
    }
    if (c.isDigit()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (c == m_separator || c == QLatin1Char('.') || c == QLatin1Char(',')) {
        if (m_decimals == 0)
            return;
        // Only one separator.
        if (text().indexOf(m_separator) >= 0 && !(hasSelectedText() && selectedText().contains(m_separator)))
            return;
        insert(QString(m_separator));
        return;
    }
    // Any other character is not part of a number.
}

} // namespace velmar
