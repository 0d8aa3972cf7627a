#include "platform/field_number.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmar {

NumericConversionError::NumericConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString())
    , m_message(QStringLiteral("'%1' is not a valid floating point value").arg(text))
{
}

char groupSeparatorFor(char decimalSeparator)
{
    return decimalSeparator == ',' ? '.' : ',';
}

char userGroupSeparator()
{
    return groupSeparatorFor(userDecimalSeparator());
}

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TypedShape typedShape(std::string_view s, char decimal, char group)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    int digits = 0;       // before the decimal separator
    int groupLength = 0;  // digits since the last group separator (or the start)
    bool grouped = false;
    for (; i < s.size(); ++i) {
        if (isAsciiDigit(s[i])) {
            if (grouped && groupLength == 3)
                return TypedShape::NotANumber;
            ++groupLength;
            ++digits;
        } else if (group != 0 && s[i] == group) {
            // The first group: one to three digits, not beginning with 0.
            const bool firstGroupFits = groupLength >= 1 && groupLength <= 3 && s[intStart] != '0';
            if (grouped ? groupLength != 3 : !firstGroupFits)
                return TypedShape::NotANumber;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
    }
    if (grouped && groupLength < 3)
        return i == s.size() ? TypedShape::OpenGroup : TypedShape::NotANumber;
    int decimals = 0;
    if (i < s.size() && s[i] == decimal) {
        ++i;
        for (; i < s.size() && isAsciiDigit(s[i]); ++i)
            ++decimals;
    }
    if (digits == 0 && decimals == 0)
        return i == s.size() ? TypedShape::Beginning : TypedShape::NotANumber;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        while (i < s.size() && isAsciiDigit(s[i]))
            ++i;
    }
    return i == s.size() ? TypedShape::Number : TypedShape::NotANumber;
}

namespace {

// The text as single-byte characters, blanks around it removed; nothing when it
// holds a character no number has.
std::optional<std::string> numberCharacters(QStringView text)
{
    const QStringView t = text.trimmed();
    std::string s;
    s.reserve(std::size_t(t.size()));
    for (const QChar c : t) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        s += char(c.unicode());
    }
    return s;
}

} // namespace

bool isTypedNumberBeginning(QStringView text, char decimal, char group)
{
    const std::optional<std::string> s = numberCharacters(text);
    return s && typedShape(*s, decimal, group) != TypedShape::NotANumber;
}

ParseStatus readTypedNumber(std::string_view text, char decimal, char group, long double &value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (typedShape(text, decimal, group) != TypedShape::Number)
        return ParseStatus::NotANumber;
    std::string plain(text);
    if (group != 0)
        std::erase(plain, group);
    return parseNumber(plain, decimal, value);
}

std::optional<long double> typedNumber(QStringView text, char decimal, char group)
{
    const std::optional<std::string> s = numberCharacters(text);
    long double v = 0;
    if (!s || readTypedNumber(*s, decimal, group, v) != ParseStatus::Ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long double> typedNumber(QStringView text, char decimal)
{
    return typedNumber(text, decimal, groupSeparatorFor(decimal));
}

QString pastedOnOneLine(const QString &text)
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    qsizetype end = text.size();
    while (end > 0 && isBreak(text.at(end - 1)))
        --end;
    QString line;
    line.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        if (text.at(i) == QLatin1Char('\r') && i + 1 < end && text.at(i + 1) == QLatin1Char('\n'))
            continue;   // CR LF is one break
        line += isBreak(text.at(i)) ? QLatin1Char(' ') : text.at(i);
    }
    return line;
}

QString fieldValueText(long double value, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::clamp(decimals, 0, 10);
    const std::string fixed = formatFieldValue(value, decimals, decimalSeparator);
    long double shown = 0;
    if (value != 0 && parseNumber(fixed, decimalSeparator, shown) == ParseStatus::Ok && shown == 0)
        return QString::fromStdString(formatGeneral(value, std::max(decimals, 3), decimalSeparator));
    return QString::fromStdString(fixed);
}

} // namespace velmar
