#include "conversion/conversion_input.h"

#include "platform/field_number.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace velmar {

bool withinConversionRange(long double v)
{
    return std::isfinite(v) && v <= kConversionLimit && v >= -kConversionLimit;
}

namespace {

// c of formatConversionResult, worked out from the value's digits rather than
// from the text of formatGeneral(value, 15), which it would write only to count.
int generalCount(long double value)
{
    const FaithfulDigits f = faithfulDigits(value);
    if (f.digits.empty())
        return 1;   // "0"
    // The digits and exponent of formatGeneral: 15 significant digits, halves
    // away from zero, trailing zeros dropped.
    std::size_t n = std::min<std::size_t>(f.digits.size(), 15);
    int k = f.exponent;
    if (f.digits.size() > 15 && f.digits[15] >= '5') {
        // Rounded up: the nines at the end carry into the digit before them.
        while (n > 0 && f.digits[n - 1] == '9')
            --n;
        if (n == 0) {   // all nines: 1 at the next power of ten
            n = 1;
            ++k;
        }
    } else {
        while (n > 1 && f.digits[n - 1] == '0')
            --n;
    }
    const int sign = f.negative ? 1 : 0;
    const int count = static_cast<int>(n);
    if (k >= -3 && k <= 15) {   // fixed notation
        if (k <= 0)   // "0.ddd": the separator second, or "-0.ddd"
            return sign ? 2 : 0;
        if (!sign && k == 1)   // "d.ddd" has the separator second; "d" is one character
            return count > 1 ? 0 : 1;
        return sign + k;   // the integer digits, with no separator after them or before one
    }
    // Exponent notation: "d.dddE..." and "dE..." have the separator or E second;
    // "-d.dddE..." counts "-d", and "-dE-12" all of itself.
    if (!sign)
        return 0;
    if (count > 1)
        return 2;
    const int e = k - 1;
    return 3 + (e < 0 ? 1 : 0) + static_cast<int>(std::to_string(e < 0 ? -e : e).size());
}

} // namespace

std::string formatConversionResult(long double value, int decimalPlaces, bool thousandsSeparator,
                                   char decimalSeparator)
{
    if (!std::isfinite(value))
        return std::string();
    const int c = generalCount(value);
    const int d = std::max(0, std::min(decimalPlaces, 15 - c));
    const std::string text = formatFixed(value, 15, d, decimalSeparator);
    return thousandsSeparator ? groupDigitsWithBlanks(text, decimalSeparator) : text;
}

std::string groupDigitsWithBlanks(std::string_view text, char decimalSeparator)
{
    std::string_view mantissa = text;
    std::string_view exponent;
    const std::size_t ePos = text.find_first_of("Ee");
    if (ePos != std::string_view::npos) {
        mantissa = text.substr(0, ePos);
        exponent = text.substr(ePos);
    }
    std::string_view sign;
    if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) {
        sign = mantissa.substr(0, 1);
        mantissa.remove_prefix(1);
    }
    std::string_view intPart = mantissa;
    std::string_view fracPart;
    const std::size_t sepPos = mantissa.find(decimalSeparator);
    const bool hasSeparator = sepPos != std::string_view::npos;
    if (hasSeparator) {
        intPart = mantissa.substr(0, sepPos);
        fracPart = mantissa.substr(sepPos + 1);
    }

    std::string out(sign);
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0)
            out += ' ';
        out += intPart[i];
    }
    if (hasSeparator) {
        out += decimalSeparator;
        for (std::size_t i = 0; i < fracPart.size(); ++i) {
            if (i > 0 && i % 3 == 0)
                out += ' ';
            out += fracPart[i];
        }
    }
    if (!exponent.empty()) {
        out += ' ';
        out += exponent;
    }
    return out;
}

char userDigitGroupSeparator()
{
    return userGroupSeparator();
}

namespace {

bool isAllowed(char16_t u)
{
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == ',' || u == '.' || u == 'E' || u == 'e';
}

// The text without the blanks around it, when every character is allowed (a
// blank inside the number is not).
std::optional<std::string> allowedText(QStringView fieldText)
{
    std::string text;
    for (const QChar ch : fieldText.trimmed()) {
        if (!isAllowed(ch.unicode()))
            return std::nullopt;
        text += static_cast<char>(ch.unicode());
    }
    return text;
}

} // namespace

ConversionInput readConversionInput(QStringView fieldText, char decimalSeparator, char groupSeparator)
{
    ConversionInput in;
    if (fieldText.size() > kValueFieldLimit) {
        in.action = ConversionInput::Action::TooLong;
        return in;
    }
    const QStringView stripped = fieldText.trimmed();
    if (stripped.isEmpty()) {
        in.action = ConversionInput::Action::EmptyOther;
        return in;
    }
    if (stripped.front() == QLatin1Char('E') || stripped.front() == QLatin1Char('e')) {
        in.action = ConversionInput::Action::EmptyBoth;
        return in;
    }
    for (qsizetype i = 0; i < fieldText.size(); ++i) {
        const QChar ch = fieldText[i];
        if (ch == QLatin1Char(' ') || isAllowed(ch.unicode()))
            continue;
        in.action = ConversionInput::Action::RemoveCharacter;
        in.removeAt = i;
        in.removeCount = (ch.isHighSurrogate() && i + 1 < fieldText.size() && fieldText[i + 1].isLowSurrogate())
                             ? 2 : 1;
        return in;
    }
    if (stripped.contains(QLatin1Char(' '))) {
        in.action = ConversionInput::Action::Refuse;   // a blank inside the number
        return in;
    }
    const std::string text = *allowedText(fieldText);
    switch (typedShape(text, decimalSeparator, groupSeparator)) {
    case TypedShape::Beginning:
        in.action = ConversionInput::Action::Ignore;
        return in;
    case TypedShape::OpenGroup:
        in.action = ConversionInput::Action::EmptyOther;
        return in;
    case TypedShape::NotANumber:
        in.action = ConversionInput::Action::Refuse;
        return in;
    case TypedShape::Number:
        break;
    }
    in.action = ConversionInput::Action::Convert;
    long double v = 0;
    switch (readTypedNumber(text, decimalSeparator, groupSeparator, v)) {
    case ParseStatus::Ok:
        if (withinConversionRange(v)) {
            in.value = v;
        } else {
            in.outOfRange = true;
            in.clearField = true;
        }
        break;
    case ParseStatus::TooLarge:
        in.outOfRange = true;
        in.clearField = true;
        break;
    case ParseStatus::NotANumber:   // not reached: the shape is a number's
        in.action = ConversionInput::Action::Refuse;
        break;
    }
    return in;
}

std::optional<long double> readConversionNumber(QStringView fieldText, char decimalSeparator, char groupSeparator)
{
    const std::optional<std::string> text = allowedText(fieldText);
    long double value = 0;
    if (!text || fieldText.size() > kValueFieldLimit
        || readTypedNumber(*text, decimalSeparator, groupSeparator, value) != ParseStatus::Ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString notANumberMessage(const QString &label, QStringView fieldText, char decimalSeparator)
{
    const QString example = QStringLiteral("1234") + QLatin1Char(decimalSeparator) + QLatin1Char('5');
    return QStringLiteral("%1 must be a number, such as %2: \"%3\" is not one.")
        .arg(label, example, fieldText.trimmed().toString());
}

} // namespace velmar
