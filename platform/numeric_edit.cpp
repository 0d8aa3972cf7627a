#include "numeric_edit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    if (!std::isfinite(v))
        return QString();
    // printf rounds the exact binary value to the nearest shown digit.
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*Lf", std::clamp(decimals, 0, 9), v);
    QString text = QString::fromLatin1(buf);
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);   // no "-0.00"
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

bool NumericEdit::parseValue(const QString &text, QChar sep, long double &v)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (sep != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(sep, QLatin1Char('.'));
    }
    const QByteArray bytes = t.toLatin1();
    char *end = nullptr;
    v = std::strtold(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size() || !std::isfinite(v))
        return false;
    // strtold also takes "inf", "nan" and hexadecimal forms; the field does not.
    for (const char c : bytes)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    return true;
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
        QLineEdit::keyPressEvent(event);   // editing, navigation, clipboard keys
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
