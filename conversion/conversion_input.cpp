#include "conversion/conversion_input.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace velmar {

bool withinConversionRange(long double v)
{
    return std::isfinite(v) && v <= kConversionLimit && v >= -kConversionLimit;
}

std::string formatConversionResult(long double value, int decimalPlaces, bool thousandsSeparator,
                                   char decimalSeparator)
{
    if (!std::isfinite(value))
        return std::string();
    const std::string g = formatGeneral(value, 15, decimalSeparator);
    int c = 0;
    if (g.size() > 1 && (g[1] == decimalSeparator || g[1] == 'E' || g[1] == 'e')) {
        c = 0;
    } else {
        const std::size_t pos = g.find(decimalSeparator);
        c = static_cast<int>(pos == std::string::npos ? g.size() : pos);
    }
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
    const QString group = QLocale().groupSeparator();
    const char decimal = userDecimalSeparator();
    if (group == QLatin1String(",") && decimal != ',')
        return ',';
    if (group == QLatin1String(".") && decimal != '.')
        return '.';
    return 0;
}

namespace {

// How far a text (blanks removed, allowed characters only) is a number.
enum class Shape {
    Number,       // complete
    Beginning,    // a sign or a decimal separator with no digit yet: "-", "+", ".", "-."
    OpenGroup,    // the last digit group has fewer than three digits so far: "1,", "1,23"
    NotANumber,
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign; digits, grouped by `group` in threes when it is there (the
// first group one to three digits, not beginning with 0); optionally the decimal
// separator and digits; optionally "E", a sign and digits (an exponent still
// without digits counts as 0, as parseNumber reads it).
Shape shapeOf(std::string_view s, char decimal, char group)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    int digits = 0;       // before the decimal separator
    int groupLength = 0;  // digits since the last group separator (or the start)
    bool grouped = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            if (grouped && groupLength == 3)
                return Shape::NotANumber;
            ++groupLength;
            ++digits;
        } else if (group != 0 && s[i] == group) {
            const bool firstGroupFits = groupLength >= 1 && groupLength <= 3 && s[intStart] != '0';
            if (grouped ? groupLength != 3 : !firstGroupFits)
                return Shape::NotANumber;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
    }
    if (grouped && groupLength < 3)
        return i == s.size() ? Shape::OpenGroup : Shape::NotANumber;
    int decimals = 0;
    if (i < s.size() && s[i] == decimal) {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i)
            ++decimals;
    }
    if (digits == 0 && decimals == 0)
        return i == s.size() ? Shape::Beginning : Shape::NotANumber;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    return i == s.size() ? Shape::Number : Shape::NotANumber;
}

bool isAllowed(char16_t u)
{
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == ',' || u == '.' || u == 'E' || u == 'e';
}

// The text without blanks, when every other character is allowed.
std::optional<std::string> allowedText(QStringView fieldText)
{
    std::string text;
    for (const QChar ch : fieldText) {
        if (ch == QLatin1Char(' '))
            continue;
        if (!isAllowed(ch.unicode()))
            return std::nullopt;
        text += static_cast<char>(ch.unicode());
    }
    return text;
}

// Reads a text of Shape::Number: the group separators go, the rest is parsed.
ParseStatus parseShaped(std::string text, char decimal, char group, long double &value)
{
    if (group != 0)
        std::erase(text, group);
    return parseNumber(text, decimal, value);
}

} // namespace

ConversionInput readConversionInput(QStringView fieldText, char decimalSeparator, char groupSeparator)
{
    ConversionInput in;
    QString stripped;
    for (const QChar ch : fieldText) {
        if (ch != QLatin1Char(' '))
            stripped += ch;
    }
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
    const std::string text = *allowedText(fieldText);
    switch (shapeOf(text, decimalSeparator, groupSeparator)) {
    case Shape::Beginning:
        in.action = ConversionInput::Action::Ignore;
        return in;
    case Shape::OpenGroup:
        in.action = ConversionInput::Action::EmptyOther;
        return in;
    case Shape::NotANumber:
        in.action = ConversionInput::Action::Refuse;
        return in;
    case Shape::Number:
        break;
    }
    in.action = ConversionInput::Action::Convert;
    long double v = 0;
    switch (parseShaped(text, decimalSeparator, groupSeparator, v)) {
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
    if (!text || shapeOf(*text, decimalSeparator, groupSeparator) != Shape::Number)
        return std::nullopt;
    long double value = 0;
    if (parseShaped(*text, decimalSeparator, groupSeparator, value) != ParseStatus::Ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString notANumberMessage(QStringView fieldText, char decimalSeparator, char groupSeparator)
{
    const QString d(QLatin1Char{decimalSeparator});
    const auto quoted = [](const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    QString message = quoted(fieldText.trimmed().toString()) + QStringLiteral(" is not a number. Type digits with ")
                      + quoted(d) + QStringLiteral(" before the decimals and \"E\" before an exponent");
    if (groupSeparator != 0) {
        const QString g(QLatin1Char{groupSeparator});
        message += QStringLiteral("; ") + quoted(g) + QStringLiteral(" may group the digits before the ") + quoted(d)
                   + QStringLiteral(" in threes, as in 1") + g + QStringLiteral("234") + g + QStringLiteral("567") + d
                   + QStringLiteral("5 or 2") + d + QStringLiteral("5E-3.");
    } else {
        message += QStringLiteral(", as in 1234") + d + QStringLiteral("5 or 2") + d + QStringLiteral("5E-3.");
    }
    return message;
}

} // namespace velmar
