#include "tools/numbers/fractions.h"

#include "platform/number_format.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace velmar::numbers {

namespace {

QString fixed6(long double v, char sep)
{
    QString s = QString::fromStdString(formatFieldValue(v, FractionDecimals, sep));
    if (s.startsWith(QLatin1Char('-')) && s.mid(1).remove(QLatin1Char(sep)).count(QLatin1Char('0')) == s.size() - 2)
        s.remove(0, 1);   // no "-0.000000"
    return s;
}

// A part of the typed fraction as a 32-bit integer, as the integer conversion
// reads it: an optional sign and digits, nothing else.
bool readInteger(const QString &part, long long &value)
{
    bool ok = false;
    const int v = part.toInt(&ok);
    const bool digitsOnly = !part.isEmpty() && !part.contains(QLatin1Char(' '));
    value = v;
    return ok && digitsOnly;
}

QString notAnInteger(const QString &part)
{
    return QStringLiteral("'") + part + QStringLiteral("' is not a valid integer value");
}

} // namespace

int fractionDenominator(const QString &choice)
{
    // "1/128" ... "1/2": 2 to the power of 7 ... 1.
    for (int i = 0; i < int(std::size(FractionDenominatorChoices)); ++i)
        if (choice == QLatin1String(FractionDenominatorChoices[i]))
            return 128 >> i;
    return 1;
}

DecimalFraction decimalToFraction(long double value, int denominator)
{
    DecimalFraction r;
    r.denominator = denominator > 0 ? denominator : 1;
    if (!std::isfinite(value))
        return r;
    r.negative = value < 0;
    const long double size = std::fabs(value);
    r.whole = std::floor(size);
    const long double part = size - r.whole;   // 0 <= part < 1
    // The largest n with n / d <= part; d is a power of two, so part * d is exact.
    long long n = static_cast<long long>(std::floor(part * r.denominator));
    if (n < 0)
        n = 0;
    if (n > r.denominator - 1)
        n = r.denominator - 1;
    r.numerator = n;
    const long double rest = part - static_cast<long double>(n) / r.denominator;
    r.remainder = r.negative ? -rest : rest;
    return r;
}

QString decimalToFractionText(long double value, int denominator, char decimalSeparator)
{
    if (value == 0 || !std::isfinite(value))
        return QString();
    const DecimalFraction f = decimalToFraction(value, denominator);
    return (f.negative ? QStringLiteral("-") : QString()) + QString::fromStdString(formatFieldValue(f.whole, 0))
         + QLatin1Char(' ') + QString::number(f.numerator) + QLatin1Char('/') + QString::number(f.denominator)
         + QStringLiteral(" (") + fixed6(f.remainder, decimalSeparator) + QLatin1Char(')');
}

QString fractionWithoutRemainder(const QString &text)
{
    if (!text.endsWith(QLatin1Char(')')))
        return text;
    const int at = int(text.lastIndexOf(QStringLiteral(" (")));
    return at < 0 ? text : text.left(at);
}

bool fractionTextEndsWell(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QChar last = text.back();
    return last == QLatin1Char(' ') || last == QLatin1Char('/') || last.isDigit();
}

QString collapseDoubledBlanks(const QString &text)
{
    QString s = text;
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

bool fractionTyped(QString &text, int &caret, const QString &before)
{
    if (text.size() < before.size())
        return true;
    const QString collapsed = collapseDoubledBlanks(text);
    caret = std::clamp<int>(caret - int(text.size() - collapsed.size()), 0, int(collapsed.size()));
    text = collapsed;
    return fractionTextEndsWell(text);
}

FractionReading fractionTextToDecimal(const QString &text)
{
    FractionReading r;
    const int blank = int(text.indexOf(QLatin1Char(' ')));
    QString wholePart;
    QString rest = text;
    if (blank >= 0) {
        wholePart = text.left(blank);
        rest = text.mid(blank + 1);
    }
    const int slash = int(rest.indexOf(QLatin1Char('/')));
    const QString numeratorPart = slash >= 0 ? rest.left(slash) : rest;
    const QString denominatorPart = slash >= 0 ? rest.mid(slash + 1) : QString();

    long long whole = 0;
    bool negative = false;
    if (blank >= 0) {
        if (!readInteger(wholePart, whole)) {
            r.ok = false;
            r.error = notAnInteger(wholePart);
            return r;
        }
        negative = wholePart.startsWith(QLatin1Char('-'));
    }
    long long numerator = 0;
    if (!numeratorPart.isEmpty() && !readInteger(numeratorPart, numerator)) {
        r.ok = false;
        r.error = notAnInteger(numeratorPart);
        return r;
    }
    long long denominator = 0;
    const bool hasDenominator = !denominatorPart.isEmpty();
    if (hasDenominator && !readInteger(denominatorPart, denominator)) {
        r.ok = false;
        r.error = notAnInteger(denominatorPart);
        return r;
    }
    r.value = static_cast<long double>(whole);
    if (numerator != 0 && hasDenominator && denominator != 0) {
        const long double fraction = static_cast<long double>(numerator) / static_cast<long double>(denominator);
        r.value = negative ? r.value - fraction : r.value + fraction;
    }
    return r;
}

Report fractionReport(const FieldTexts &t)
{
    const char sep = userDecimalSeparator();
    long double v = 0;
    QString value;
    if (parseNumber(t["DecimalEdit"].toStdString(), sep, v) == ParseStatus::Ok && std::isfinite(v))
        value = QString::fromStdString(formatGeneral(v, 15, sep));
    const QString fraction = t["FractionEdit"].section(QLatin1Char('\n'), 0, 0);
    return Report{
        .clipboard = {QStringLiteral(" FRACTION CALCULATION"), QStringLiteral(" Fraction: ") + fraction,
                      QStringLiteral(" Decimal value: ") + value},
        .file = {QStringLiteral("Fraction Calculation Results"), QStringLiteral(" "),
                 QStringLiteral(" Fraction: ") + fraction, QStringLiteral("Decimal value: ") + value},
        .printer = {QStringLiteral("FRACTION CALCULATION"), QStringLiteral("Fraction: ") + fraction,
                    QStringLiteral("Decimal Value: ") + value},
        .leadIn = LeadIn::Standard,
    };
}

void fractionOfDecimal(Sheet &s)
{
    const Number v = s["DecimalEdit"];
    const int d = fractionDenominator(s.text("FracSelect"));
    s.setText("FractionEdit",
              v ? decimalToFractionText(*v, d, s.separator().toLatin1()) : QString());
}

QString decimalOfFraction(Sheet &s, int key)
{
    // Key 0: the field is left (its message, held while typing, comes then).
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == 0;
    const bool edits = (key > 0 && key < Qt::Key_Escape) || key == Qt::Key_Backspace || key == Qt::Key_Delete;
    if (!tab && !edits)
        return {};
    const QString text = s.text("FractionEdit");
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')))
        return {};
    const FractionReading r = fractionTextToDecimal(text);
    if (!r.ok)
        return r.error;
    s.set("DecimalEdit", r.value);
    return {};
}

} // namespace velmar::numbers
