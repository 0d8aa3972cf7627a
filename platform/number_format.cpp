#include "platform/number_format.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

namespace velmar {

namespace {

// A decimal number: value = (negative ? -1 : 1) x 0.digits x 10^exponent.
// `digits` has no leading or trailing zeros; it is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

void stripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after
// them. `keep` may be 0 or negative (a rounding position left of the first digit).
void roundToDigits(Decimal &d, int keep)
{
    if (d.isZero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        stripTrailingZeros(d);
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            // All nines (or nothing kept): the value becomes 1 at the next power of ten.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

// The exact decimal expansion of a finite value. printf writes exact digits when
// asked for enough of them; the count below covers every extended number (the
// integer digits, plus one decimal place per fraction bit, less the leading zeros
// of a value below 1).
Decimal exactDecimal(long double v)
{
    Decimal d;
    if (v == 0)
        return d;
    d.negative = std::signbit(v);
    const long double a = std::fabs(v);
    int e2 = 0;
    std::frexp(a, &e2);
    long precision = 8;
    if (e2 > 0)
        precision += static_cast<long>(e2) * 30103 / 100000 + 1;
    if (e2 < 64)
        precision += 64 - e2;
    if (e2 < 0)
        precision -= static_cast<long>(-e2) * 30102 / 100000;
    std::string buf(static_cast<std::size_t>(precision) + 32, '\0');
    const int n = std::snprintf(buf.data(), buf.size(), "%.*Le", static_cast<int>(precision), a);
    buf.resize(n > 0 ? static_cast<std::size_t>(n) : 0);

    // "d<radix>ddd...e+XX"; the radix character depends on the C locale, so any
    // non-digit before the "e" is skipped.
    std::size_t i = 0;
    for (; i < buf.size() && buf[i] != 'e' && buf[i] != 'E'; ++i) {
        if (buf[i] >= '0' && buf[i] <= '9')
            d.digits.push_back(buf[i]);
    }
    int exp10 = 0;
    if (i < buf.size())
        exp10 = std::atoi(buf.c_str() + i + 1);
    // Leading digit of %e is never 0 for a value that is not zero.
    d.exponent = exp10 + 1;
    stripTrailingZeros(d);
    return d;
}

// ---- The fast route to the 18 digits -------------------------------------------
//
// A finite value is m x 2^e with a 64-bit integer m. Its first 19 or 20 decimal
// digits are P = floor(m x 2^e x 10^s) for a suitable s, computed exactly in a
// few 64-bit limbs: m is multiplied by 5^s (s > 0) and shifted by e + s, or
// divided by 5^-s (s < 0), all in integers. Cutting P back to 18 digits then
// needs only the cut digits: the part of the value below P's last digit is less
// than one unit of it, so the rest is at least half exactly when the cut digits
// are. Values whose numbers would need more limbs than kLimbs take the exact
// route (only magnitudes below about 1e-229 or above about 1e267).

constexpr int kLimbs = 10;
using Limb = std::uint64_t;
using Wide = unsigned __int128;

struct BigNumber {
    Limb limb[kLimbs] = {};
    int size = 0;   // limbs in use; the highest is not zero (0 for the number 0)

    void trim()
    {
        while (size > 0 && limb[size - 1] == 0)
            --size;
    }
    bool multiply(Limb factor)
    {
        Limb carry = 0;
        for (int i = 0; i < size; ++i) {
            const Wide p = static_cast<Wide>(limb[i]) * factor + carry;
            limb[i] = static_cast<Limb>(p);
            carry = static_cast<Limb>(p >> 64);
        }
        if (carry != 0) {
            if (size == kLimbs)
                return false;
            limb[size++] = carry;
        }
        return true;
    }
    void divide(Limb divisor)
    {
        Limb rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const Wide n = (static_cast<Wide>(rest) << 64) | limb[i];
            limb[i] = static_cast<Limb>(n / divisor);
            rest = static_cast<Limb>(n % divisor);
        }
        trim();
    }
    bool shiftLeft(int bits)
    {
        if (size == 0)
            return true;
        const int whole = bits / 64;
        const int part = bits % 64;
        const bool spill = part != 0 && (limb[size - 1] >> (64 - part)) != 0;
        const int newSize = size + whole + (spill ? 1 : 0);
        if (newSize > kLimbs)
            return false;
        // From the top down, so every limb is read before it is overwritten.
        for (int i = newSize - 1; i >= 0; --i) {
            const int j = i - whole;
            const Limb high = j >= 0 && j < size ? limb[j] : 0;
            const Limb low = j >= 1 && j - 1 < size ? limb[j - 1] : 0;
            limb[i] = part == 0 ? high : (high << part) | (low >> (64 - part));
        }
        size = newSize;
        return true;
    }
    void shiftRight(int bits)
    {
        const int whole = bits / 64;
        const int part = bits % 64;
        if (whole >= size) {
            size = 0;
            return;
        }
        for (int i = 0; i < size - whole; ++i) {
            Limb v = limb[i + whole];
            if (part != 0) {
                v >>= part;
                if (i + whole + 1 < size)
                    v |= limb[i + whole + 1] << (64 - part);
            }
            limb[i] = v;
        }
        for (int i = size - whole; i < size; ++i)
            limb[i] = 0;
        size -= whole;
        trim();
    }
};

constexpr Limb kPow5Step = 7450580596923828125ULL;   // 5^27, the largest power of 5 below 2^64
constexpr int kPow5StepExponent = 27;

constexpr Limb pow5(int n)
{
    Limb p = 1;
    for (int i = 0; i < n; ++i)
        p *= 5;
    return p;
}

constexpr Limb kPow10[20] = {1ULL,
                             10ULL,
                             100ULL,
                             1000ULL,
                             10000ULL,
                             100000ULL,
                             1000000ULL,
                             10000000ULL,
                             100000000ULL,
                             1000000000ULL,
                             10000000000ULL,
                             100000000000ULL,
                             1000000000000ULL,
                             10000000000000ULL,
                             100000000000000ULL,
                             1000000000000000ULL,
                             10000000000000000ULL,
                             100000000000000000ULL,
                             1000000000000000000ULL,
                             10000000000000000000ULL};

// The 18 faithful digits by the fast route; false where it does not apply (zero,
// values that are not finite, magnitudes that need too many limbs).
bool fastDecimal(long double v, Decimal &d)
{
    if (v == 0 || !std::isfinite(v))
        return false;
    const long double a = std::fabs(v);
    int e2 = 0;
    const long double f = std::frexp(a, &e2);          // a = f x 2^e2, 0.5 <= f < 1
    const Limb m = static_cast<Limb>(std::ldexp(f, 64)); // exact: f has at most 64 bits
    const int e = e2 - 64;                              // a = m x 2^e
    // 10^(k0 - 1) <= a < 10^(k0 + 1): the lower bound of the decimal exponent.
    const int k0 = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398119521)) + 1;
    const int s = 19 - k0;   // a x 10^s lies in [10^18, 10^20)

    BigNumber n;
    n.limb[0] = m;
    n.size = 1;
    for (int left = s; left > 0; left -= kPow5StepExponent) {
        if (!n.multiply(left >= kPow5StepExponent ? kPow5Step : pow5(left)))
            return false;
    }
    const int pow2 = e + s;
    if (pow2 > 0 && !n.shiftLeft(pow2))
        return false;
    for (int left = -s; left > 0; left -= kPow5StepExponent)
        n.divide(left >= kPow5StepExponent ? kPow5Step : pow5(left));
    if (pow2 < 0)
        n.shiftRight(-pow2);
    if (n.size > 2)
        return false;
    const Wide p = (static_cast<Wide>(n.size > 1 ? n.limb[1] : 0) << 64) | n.limb[0];
    const Wide low = kPow10[18];
    const Wide high = static_cast<Wide>(kPow10[19]) * 10;
    if (p < low || p >= high)
        return false;
    const int cut = p >= static_cast<Wide>(kPow10[19]) ? 2 : 1;
    const Limb unit = kPow10[cut];
    Limb q = static_cast<Limb>(p / unit);
    const Limb rest = static_cast<Limb>(p % unit);
    int k = (cut == 2 ? 20 : 19) - s;   // a = 0.ddd x 10^k
    if (rest >= unit / 2) {
        ++q;
        if (q == kPow10[18]) {
            q = kPow10[17];
            ++k;
        }
    }
    char digits[18];
    for (int i = 17; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    int count = 18;
    while (count > 0 && digits[count - 1] == '0')
        --count;
    d.negative = std::signbit(v);
    d.digits.assign(digits, static_cast<std::size_t>(count));
    d.exponent = k;
    return true;
}

bool useExactRoute = false;

// The value as its 18 faithful significant digits (see the header's rounding rule).
Decimal toDecimal(long double v)
{
    // A result is usually written more than once in a row (its general form
    // decides the decimals of its fixed form): the last value's digits are kept.
    thread_local long double lastValue = 0;
    thread_local Decimal lastDigits;
    thread_local bool lastExact = false;
    if (std::memcmp(&v, &lastValue, 10) == 0 && lastExact == useExactRoute)
        return lastDigits;
    Decimal d;
    if (useExactRoute || !fastDecimal(v, d)) {
        d = exactDecimal(v);
        roundToDigits(d, kMaxSignificantDigits);
    }
    lastValue = v;
    lastDigits = d;
    lastExact = useExactRoute;
    return d;
}

std::string exponentForm(const Decimal &d, char sep, int exponentDigits)
{
    std::string out;
    if (d.negative)
        out += '-';
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += sep;
        out.append(d.digits, 1, std::string::npos);
    }
    out += 'E';
    const int e = d.exponent - 1;
    if (e < 0)
        out += '-';
    std::string ed = std::to_string(e < 0 ? -e : e);
    if (static_cast<int>(ed.size()) < exponentDigits)
        ed.insert(0, static_cast<std::size_t>(exponentDigits) - ed.size(), '0');
    out += ed;
    return out;
}

// Fixed notation of an already rounded decimal with at least `minDecimals`
// decimals (zeros added) and no separator when there are none.
std::string fixedForm(const Decimal &d, char sep, int minDecimals)
{
    std::string intPart;
    std::string fracPart;
    const int n = static_cast<int>(d.digits.size());
    const int k = d.exponent;
    if (d.isZero() || k <= 0) {
        intPart = "0";
        if (!d.isZero())
            fracPart = std::string(static_cast<std::size_t>(-k), '0') + d.digits;
    } else if (k >= n) {
        intPart = d.digits + std::string(static_cast<std::size_t>(k - n), '0');
    } else {
        intPart = d.digits.substr(0, static_cast<std::size_t>(k));
        fracPart = d.digits.substr(static_cast<std::size_t>(k));
    }
    if (static_cast<int>(fracPart.size()) < minDecimals)
        fracPart.append(static_cast<std::size_t>(minDecimals) - fracPart.size(), '0');
    std::string out;
    if (d.negative)
        out += '-';
    out += intPart;
    if (!fracPart.empty()) {
        out += sep;
        out += fracPart;
    }
    return out;
}

std::string generalForm(long double value, int precision, char sep, int exponentDigits, int lowestFixedExponent)
{
    if (!std::isfinite(value))
        return std::string();
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    exponentDigits = std::clamp(exponentDigits, 0, 5);
    Decimal d = toDecimal(value);
    roundToDigits(d, precision);
    if (d.isZero())
        return "0";
    if (d.exponent >= lowestFixedExponent && d.exponent <= precision)
        return fixedForm(d, sep, 0);
    return exponentForm(d, sep, exponentDigits);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

FaithfulDigits faithfulDigits(long double value)
{
    const Decimal d = toDecimal(value);
    return {d.negative, d.digits, d.exponent};
}

FaithfulDigits faithfulDigitsExact(long double value)
{
    Decimal d;
    if (std::isfinite(value)) {
        d = exactDecimal(value);
        roundToDigits(d, kMaxSignificantDigits);
    }
    return {d.negative, d.digits, d.exponent};
}

void setExactDecimalRoute(bool exact)
{
    useExactRoute = exact;
}

char userDecimalSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.';
}

std::string formatGeneral(long double value, int precision, char decimalSeparator, int exponentDigits)
{
    return generalForm(value, precision, decimalSeparator, exponentDigits, -3);
}

std::string formatReportNumber(long double value, char decimalSeparator, int precision)
{
    return generalForm(value, precision, decimalSeparator, 0, -4);
}

std::string formatFixed(long double value, int precision, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return std::string();
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    decimals = std::clamp(decimals, 0, 100);
    Decimal d = toDecimal(value);
    if (!d.isZero())
        roundToDigits(d, std::min(precision, d.exponent + decimals));
    if (!d.isZero() && d.exponent > precision)
        return exponentForm(d, decimalSeparator, 0);
    return fixedForm(d, decimalSeparator, decimals);
}

std::string formatFieldValue(long double value, int decimals, char decimalSeparator)
{
    return formatFixed(value, kMaxSignificantDigits, std::clamp(decimals, 0, 10), decimalSeparator);
}

ParseStatus parseNumber(QStringView text, char decimalSeparator, long double &value)
{
    // A character beyond ASCII goes in as one the reader refuses, as it would
    // in any encoding; a short text stays within the string's own room.
    std::string chars;
    chars.reserve(std::size_t(text.size()));
    for (const QChar c : text)
        chars += c.unicode() < 0x80 ? char(c.unicode()) : char(0x80);
    return parseNumber(std::string_view(chars), decimalSeparator, value);
}

ParseStatus parseNumber(std::string_view text, char decimalSeparator, long double &value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    while (i < text.size() && isDigit(text[i]))
        intDigits += text[i++];
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            fracDigits += text[i++];
    }
    if (intDigits.empty() && fracDigits.empty())
        return ParseStatus::NotANumber;

    long exp10 = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        while (i < text.size() && isDigit(text[i])) {
            // Far beyond any extended number; capped so the sum below cannot overflow.
            if (exp10 < 1000000)
                exp10 = exp10 * 10 + (text[i] - '0');
            ++i;
        }
        if (expNegative)
            exp10 = -exp10;
    }
    if (i != text.size())
        return ParseStatus::NotANumber;

    // Decimal magnitude of the first significant digit, to tell overflow from underflow.
    const std::size_t firstInt = intDigits.find_first_not_of('0');
    const std::size_t firstFrac = fracDigits.find_first_not_of('0');
    if (firstInt == std::string::npos && firstFrac == std::string::npos) {
        value = 0;
        return ParseStatus::Ok;
    }
    const long magnitude = (firstInt != std::string::npos
                                ? static_cast<long>(intDigits.size() - firstInt)
                                : -static_cast<long>(firstFrac))
                           + exp10;

    std::string normal;
    if (negative)
        normal += '-';
    normal += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) {
        normal += '.';
        normal += fracDigits;
    }
    normal += 'e';
    normal += std::to_string(exp10);

    long double v = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return ParseStatus::TooLarge;
        value = 0;
        return ParseStatus::Ok;
    }
    if (ec != std::errc() || end != normal.data() + normal.size())
        return ParseStatus::NotANumber;
    if (!std::isfinite(v))
        return ParseStatus::TooLarge;
    value = v == 0 ? 0 : v;
    return ParseStatus::Ok;
}

long double shownValue(long double value, int decimals)
{
    long double shown = 0;
    if (!std::isfinite(value) || parseNumber(formatFieldValue(value, decimals), '.', shown) != ParseStatus::Ok
        || !std::isfinite(shown))
        return std::numeric_limits<long double>::quiet_NaN();
    return shown;
}

} // namespace velmar
