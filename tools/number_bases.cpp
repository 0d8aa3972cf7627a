#include "tools/number_bases.h"

#include <algorithm>

namespace velmar::tools {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

QChar HexDigitOf(std::uint64_t d)
{
    return QLatin1Char(HexDigits[d & 15]);
}

// The digit value of a character in `base`; -1 when it is no such digit.
int digitValue(QChar c, int base)
{
    const char16_t u = c.toUpper().unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

// The value of a text of digits in `base`; false when a character is no digit
// of it or the text is empty. A value beyond BaseMaximum, however many digits
// it has, reads as BaseMaximum + 1.
bool readDigits(const QString &text, int base, std::uint64_t &value)
{
    if (text.isEmpty())
        return false;
    value = 0;
    for (QChar c : text) {
        const int d = digitValue(c, base);
        if (d < 0)
            return false;
        value = std::min(value * std::uint64_t(base) + std::uint64_t(d), BaseMaximum + 1);
    }
    return true;
}

// The most characters a field whose limit is its length takes (hexadecimal
// and binary: the digits of the largest number); 0 for a field judged by its
// value (decimal and octal, whose largest number has fewer digits than a
// number beyond it).
int lengthLimitOf(BaseField f)
{
    switch (f) {
    case BaseField::Hex: return 8;
    case BaseField::Binary: return 32;
    case BaseField::Decimal:
    case BaseField::Octal: return 0;
    }
    return 0;
}

std::uint64_t valueOf(const QString &text, int base)
{
    std::uint64_t v = 0;
    return readDigits(text, base, v) ? v : 0;
}

QString digitsOf(std::uint64_t value, int bitsPerDigit, int count)
{
    QString s;
    for (int i = count - 1; i >= 0; --i)
        s += HexDigitOf((value >> (i * bitsPerDigit)) & ((1u << bitsPerDigit) - 1));
    return s;
}

QString stripLeadingZeros(QString text)
{
    while (text.size() > 1 && text.front() == QLatin1Char('0'))
        text.remove(0, 1);
    return text;
}

int baseOf(BaseField f)
{
    switch (f) {
    case BaseField::Decimal: return 10;
    case BaseField::Hex: return 16;
    case BaseField::Binary: return 2;
    case BaseField::Octal: return 8;
    }
    return 10;
}

std::size_t at(BaseField f)
{
    return std::size_t(f);
}

const QString &digitsMessageOf(BaseField f)
{
    switch (f) {
    case BaseField::Decimal: return DecimalDigitsMessage;
    case BaseField::Hex: return HexDigitsMessage;
    case BaseField::Binary: return BinaryDigitsMessage;
    case BaseField::Octal: return OctalDigitsMessage;
    }
    return DecimalDigitsMessage;
}

} // namespace

QString tooLargeMessage(BaseField field, const QString &typed)
{
    const QString largest = field == BaseField::Octal
                                ? QStringLiteral("Error! Octal values can be no larger than 37777777777")
                                : QStringLiteral("Decimal value can be no larger than 4,294,967,295");
    return largest + QStringLiteral(": \"%1\" is larger.").arg(typed);
}

QString DecimalToHex(const QString &decimal)
{
    return digitsOf(valueOf(decimal, 10) & 0xFFFFFFFFu, 4, 8);
}

QString DecimalToOctal(const QString &decimal)
{
    return digitsOf(valueOf(decimal, 10) & 0x1FFFFFFFFull, 3, 11);
}

QString HexToDecimal(const QString &hex)
{
    return QString::number(valueOf(hex, 16));
}

QString OctalToDecimal(const QString &octal)
{
    return QString::number(valueOf(octal, 8));
}

QString HexToBinary(const QString &hex)
{
    QString binary;
    for (QChar c : hex)
        binary += digitsOf(std::uint64_t(std::max(digitValue(c, 16), 0)), 1, 4);
    return binary;
}

QString BinaryToHex(const QString &binary)
{
    return digitsOf(valueOf(binary, 2), 4, 8);
}

int significantDigits(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    return int(text.size() - i);
}

BaseUpdate convertBase(BaseField source, const QString &typed)
{
    BaseUpdate u;
    QString text = typed;
    auto &t = u.texts;
    if (text.isEmpty() || text == QLatin1String("0"))
        return u;   // every field empty, every counter 0

    if (lengthLimitOf(source) > 0 && text.size() > lengthLimitOf(source)) {
        // More characters than the field takes: kept as typed, converts
        // nothing; the window tells so when the field is left.
        u.tooLong = true;
        u.texts[at(source)] = typed;
        return u;
    }
    if (source == BaseField::Hex)
        text = text.toUpper();
    if (source == BaseField::Octal || source == BaseField::Binary)
        text = stripLeadingZeros(text);

    std::uint64_t value = 0;
    if (!readDigits(text, baseOf(source), value)) {
        // A character that is no digit of the base: never dropped to convert
        // the digits left around it (1e300 is not 1300, -5 is not 5).
        u.notADigit = true;
        u.message = digitsMessageOf(source);
        u.texts[at(source)] = typed;
        return u;
    }
    if (value > BaseMaximum) {
        // Checked on every release: a pasted number is never converted unchecked.
        u.refused = true;
        u.message = tooLargeMessage(source, typed);
        u.texts[at(source)] = typed;
        return u;
    }

    switch (source) {
    case BaseField::Decimal:
        t[at(BaseField::Decimal)] = text;
        t[at(BaseField::Hex)] = DecimalToHex(text);
        t[at(BaseField::Binary)] = HexToBinary(t[at(BaseField::Hex)]);
        t[at(BaseField::Octal)] = DecimalToOctal(text);
        break;
    case BaseField::Hex:
        t[at(BaseField::Hex)] = text;
        t[at(BaseField::Decimal)] = HexToDecimal(text);
        t[at(BaseField::Binary)] = HexToBinary(text);
        t[at(BaseField::Octal)] = DecimalToOctal(t[at(BaseField::Decimal)]);
        break;
    case BaseField::Octal:
        t[at(BaseField::Octal)] = text;
        t[at(BaseField::Decimal)] = OctalToDecimal(text);
        t[at(BaseField::Hex)] = DecimalToHex(t[at(BaseField::Decimal)]);
        t[at(BaseField::Binary)] = HexToBinary(t[at(BaseField::Hex)]);
        break;
    case BaseField::Binary:
        t[at(BaseField::Binary)] = text;
        t[at(BaseField::Hex)] = BinaryToHex(text);
        t[at(BaseField::Decimal)] = HexToDecimal(t[at(BaseField::Hex)]);
        t[at(BaseField::Octal)] = DecimalToOctal(t[at(BaseField::Decimal)]);
        break;
    }
    for (std::size_t i = 0; i < 4; ++i)
        u.digits[i] = significantDigits(t[i]);
    return u;
}

QString baseTyped(Sheet &s, BaseField source)
{
    const BaseUpdate u = convertBase(source, s.text(QString::fromLatin1(BaseMemos[at(source)])));
    for (std::size_t i = 0; i < 4; ++i) {
        s.setText(QString::fromLatin1(BaseMemos[i]), u.texts[i]);
        s.setText(QString::fromLatin1(BaseCounters[i]), QString::number(u.digits[i]));
    }
    return u.message;
}

void baseCleared(Sheet &s)
{
    for (std::size_t i = 0; i < 4; ++i) {
        s.setText(QString::fromLatin1(BaseMemos[i]), QString());
        s.setText(QString::fromLatin1(BaseCounters[i]), QStringLiteral("0"));
    }
}

Report baseConversionReport(const FieldTexts &t)
{
    const QString dec = t["DecimalMemo"], hex = t["HexMemo"], bin = t["BinaryMemo"], oct = t["OctalMemo"];
    return Report{
        .clipboard = {QStringLiteral(" BASE CONVERSION"), QStringLiteral(" Decimal: ") + dec,
                      QStringLiteral(" Hex: ") + hex, QStringLiteral(" Binary: ") + bin,
                      QStringLiteral(" Octal: ") + oct},
        .file = {QStringLiteral("Base Conversion Results"), QStringLiteral(" "), QStringLiteral(" Decimal: ") + dec,
                 QStringLiteral("Hex: ") + hex, QStringLiteral("Binary: ") + bin, QStringLiteral("Octal: ") + oct},
        .printer = {QStringLiteral("BASE CONVERSION"), QStringLiteral("Decimal: ") + dec,
                    QStringLiteral("Hex: ") + hex, QStringLiteral("Binary: ") + bin, QStringLiteral("Octal: ") + oct},
        .leadIn = LeadIn::Standard,
    };
}

} // namespace velmar::tools
