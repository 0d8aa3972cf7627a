#include "platform/number_format.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace velmar;

namespace {


} // namespace

// ---- General, report, fixed and field texts ----------------------------------

TEST(GeneralFormat, CalculatorDisplayAndSolverForms)
{
    struct Case {
        long double value;
        int precision;
        int exponentDigits;
        const char *text;
    };
    const Case cases[] = {
        {1e15L, 15, 0, "1E15"},
        {123456789012345.0L, 15, 0, "123456789012345"},
        {0.0001L, 15, 0, "0.0001"},         // exponent k = -3 stays fixed
        {0.00001L, 15, 0, "1E-5"},
        {0.00005L, 15, 0, "5E-5"},
        {1.5e-7L, 15, 0, "1.5E-7"},
        {1234.56789L, 15, 0, "1234.56789"},
        {0.5L, 15, 0, "0.5"},
        {-2.5L, 15, 0, "-2.5"},
        {1.0L / 3.0L, 15, 0, "0.333333333333333"},
        {1e20L, 15, 0, "1E20"},
        {-1.5e20L, 15, 0, "-1.5E20"},
        {1e450L, 15, 0, "1E450"},
        {1.5e-400L, 15, 0, "1.5E-400"},
        {0, 15, 0, "0"},
        {-0.0L, 15, 0, "0"},
        {999999999999999.9L, 15, 0, "1E15"},  // the rounded value decides the form
        {1.5e20L, 15, 3, "1.5E020"},
        {2.5e-7L, 15, 3, "2.5E-007"},
        {1.5e20L, 15, 0, "1.5E20"},
        {2.5e-7L, 15, 0, "2.5E-7"},
        {1e16L, 18, 3, "10000000000000000"},
        {12345678901234567.0L, 15, 0, "1.23456789012346E16"},
        {0.00123456789012346L, 15, 0, "0.00123456789012346"},
        {12.6825L, 3, 0, "12.7"},
        {0.000123456L, 3, 0, "0.000123"},
        {123456.0L, 3, 0, "1.23E5"},
        {-0.00049999L, 2, 0, "-0.0005"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.precision, '.', c.exponentDigits), c.text)
            << "value " << static_cast<double>(c.value) << " p " << c.precision;
    EXPECT_EQ(formatGeneral(1234.56789L, 15, ','), "1234,56789");
    EXPECT_EQ(formatGeneral(1.5e-7L, 15, ','), "1,5E-7");
}

TEST(GeneralFormat, ReportNumbersStayFixedDownTo1e5)
{
    const std::pair<long double, const char *> cases[] = {
        {3.0L, "3"},
        {0.0L, "0"},
        {101325.0L, "101325"},
        {14.3L, "14.3"},
        {0.00005L, "0.00005"},     // the calculator display would write 5E-5
        {0.00001L, "0.00001"},
        {0.000001L, "1E-6"},
        {1.5e-6L, "1.5E-6"},
        {2e20L, "2E20"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
    };
    for (const auto &[v, text] : cases)
        EXPECT_EQ(formatReportNumber(v), text) << static_cast<double>(v);
    EXPECT_EQ(formatReportNumber(384400.123456L, '.', 10), "384400.1235");
    EXPECT_EQ(formatReportNumber(0.25L, ','), "0,25");
}

TEST(FixedFormat, RoundsToDecimalsOrSignificantDigits)
{
    struct Case {
        long double value;
        int precision;
        int decimals;
        const char *text;
    };
    const Case cases[] = {
        {1234.5L, 10, 2, "1234.50"},
        {0, 10, 2, "0.00"},
        {12.3456789L, 8, 4, "12.3457"},
        {123.456L, 5, 1, "123.5"},
        {1234.5678L, 5, 3, "1234.600"},            // 5 significant digits keep fewer than 3 decimals
        {123456.7L, 5, 1, "1.2346E5"},             // more integer digits than the precision
        {99999.96L, 5, 1, "1E5"},                  // rounding carries into a sixth digit
        {12345678901.5L, 10, 2, "1.23456789E10"},
        {1e300L, 10, 2, "1E300"},
        {5.5L, 15, 15, "5.500000000000000"},       // zeros beyond the 15th significant digit
        {-0.004L, 10, 2, "0.00"},
        {-0.005L, 10, 2, "-0.01"},
        {0.0004L, 10, 2, "0.00"},
        {0.6L, 10, 0, "1"},
        {7.0L, 10, 0, "7"},                        // no separator without decimals
        {0.1L, 18, 20, "0.10000000000000000000"},  // no binary noise past 18 digits
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatFixed(c.value, c.precision, c.decimals), c.text)
            << "value " << static_cast<double>(c.value) << " fixed(" << c.precision << ", " << c.decimals << ")";
    EXPECT_EQ(formatFixed(1234.5L, 10, 2, ','), "1234,50");
}

TEST(FixedFormat, FieldTextFollowsPatternOfZeros)
{
    EXPECT_EQ(formatFieldValue(3.14159L, 3), "3.142");
    EXPECT_EQ(formatFieldValue(3.14159L, 0), "3");
    EXPECT_EQ(formatFieldValue(-1.5L, 2), "-1.50");
    EXPECT_EQ(formatFieldValue(1.5L, 12), "1.5000000000"); // at most 10 decimals
    EXPECT_EQ(formatFieldValue(2.0L / 3, 10), "0.6666666667");
    EXPECT_EQ(formatFieldValue(1234567.891L, 2, ','), "1234567,89");
    EXPECT_EQ(formatFieldValue(101325.0L, 2), "101325.00");
}

TEST(Rounding, HalvesGoAwayFromZeroOnTheDecimalDigits)
{
    // Exact binary halves.
    EXPECT_EQ(formatFixed(0.125L, 15, 2), "0.13");
    EXPECT_EQ(formatFixed(-0.125L, 15, 2), "-0.13");
    EXPECT_EQ(formatFixed(0.375L, 15, 2), "0.38");
    EXPECT_EQ(formatFixed(2.5L, 15, 0), "3");
    EXPECT_EQ(formatFixed(-2.5L, 15, 0), "-3");
    EXPECT_EQ(formatFixed(3.5L, 15, 0), "4");
    EXPECT_EQ(formatGeneral(0.125L, 2), "0.13");
    // Decimal halves stored a hair below: the 18-digit text is 2.67500..., so up.
    long double typed = 0;
    ASSERT_EQ(parseNumber("2.675", '.', typed), ParseStatus::Ok);
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.24Le", typed);
    ASSERT_EQ(std::string(exact).substr(2, 6), "674999") << "stored below the half";
    EXPECT_EQ(formatFixed(typed, 15, 2), "2.68");
    EXPECT_EQ(formatFixed(-typed, 15, 2), "-2.68");
    EXPECT_EQ(formatFixed(1.005L, 15, 2), "1.01");
    // A tie in the 19th digit of an exactly stored integer: up at 18 digits.
    EXPECT_EQ(formatGeneral(1000000000000000005.0L, 18), "1.00000000000000001E18");
    EXPECT_EQ(formatGeneral(1000000000000000004.0L, 18), "1E18");
    // Just below a half stays down.
    EXPECT_EQ(formatFixed(0.1249L, 15, 2), "0.12");
}

// ---- Reading ----------------------------------------------------------------

TEST(ParseNumber, AcceptsSignDigitsSeparatorAndExponent)
{
    struct Case {
        const char *text;
        char sep;
        long double value;
    };
    const Case cases[] = {
        {"12", '.', 12},
        {"  12  ", '.', 12},
        {"-5", '.', -5},
        {"+5", '.', 5},
        {"1.5", '.', 1.5L},
        {"1,5", ',', 1.5L},
        {".5", '.', 0.5L},
        {"5.", '.', 5},
        {"1E5", '.', 1e5L},
        {"1e-3", '.', 1e-3L},
        {"1.5E+3", '.', 1500},
        {"1E", '.', 1},      // exponent still being typed
        {"1E-", '.', 1},
        {"-0", '.', 0},
        {"0E999999999999", '.', 0},
        {"1E-5000", '.', 0}, // below the extended range
        {"123456789012345678", '.', 123456789012345678.0L},
    };
    for (const Case &c : cases) {
        long double v = -99;
        ASSERT_EQ(parseNumber(c.text, c.sep, v), ParseStatus::Ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_FALSE(std::signbit(v) && v == 0) << c.text << ": no negative zero";
    }
    long double v = 0;
    ASSERT_EQ(parseNumber("1E450", '.', v), ParseStatus::Ok);
    EXPECT_EQ(v, 1e450L);
    ASSERT_EQ(parseNumber("0.1", '.', v), ParseStatus::Ok);
    EXPECT_EQ(v, 0.1L) << "correctly rounded to the nearest extended number";
}

TEST(ParseNumber, RefusesEverythingElse)
{
    const std::pair<const char *, char> bad[] = {
        {"", '.'},    {"   ", '.'},  {"-", '.'},     {"+", '.'},     {".", '.'},
        {"1,5", '.'}, {"1.5", ','},  {"1 2", '.'},   {"E5", '.'},    {"e5", '.'},
        {"12a", '.'}, {"--5", '.'},  {"1.2.3", '.'}, {"1E5.5", '.'}, {"1E5E5", '.'},
        {"inf", '.'}, {"nan", '.'},  {"0x10", '.'},  {"1 000", '.'}, {"5-", '.'},
    };
    for (const auto &[text, sep] : bad) {
        long double v = 42;
        EXPECT_EQ(parseNumber(text, sep, v), ParseStatus::NotANumber) << '"' << text << '"';
        EXPECT_EQ(v, 42) << "value untouched for " << text;
    }
    long double v = 42;
    EXPECT_EQ(parseNumber("1E5000", '.', v), ParseStatus::TooLarge);
    EXPECT_EQ(parseNumber("-1E5000", '.', v), ParseStatus::TooLarge);
    EXPECT_EQ(parseNumber("1E99999999999999999999", '.', v), ParseStatus::TooLarge);
    EXPECT_EQ(v, 42);
}

// The reader of a text of the user's or of a file reads as the reader of bytes
// does; a character beyond ASCII is never part of a number, whatever its low
// byte ("\u0131" ends in the byte of "1", "\u012E" in that of ".").
TEST(ParseNumber, ATextReadsAsItsBytesAndNothingBeyondAscii)
{
    const std::pair<const char *, char> texts[] = {
        {"12", '.'},  {"  -1.5E+3 ", '.'}, {"1,5", ','}, {"1,5", '.'}, {"1E-5000", '.'},
        {"1E5000", '.'}, {"12a", '.'}, {"", '.'},       {"1E", '.'},  {"123456789012345678", '.'},
    };
    for (const auto &[text, sep] : texts) {
        long double bytes = 42, chars = 42;
        EXPECT_EQ(parseNumber(QString::fromLatin1(text), sep, chars), parseNumber(text, sep, bytes)) << text;
        EXPECT_EQ(chars, bytes) << text;
    }
    for (const char16_t *text : {u"\u01311", u"1\u0131", u"1\u012E5", u"\uFF11\uFF12", u"\u22121", u"1\u00A0000",
                                 u"\u0661", u"1e\u0135"}) {
        long double v = 42;
        EXPECT_EQ(parseNumber(QStringView(text), '.', v), ParseStatus::NotANumber) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(v, 42);
    }
}

TEST(ParseNumber, ReadsBackWhatIsWritten)
{
    for (const long double x : {1234.56789L, -0.5L, 1.5e-7L, 6.02214076e23L, -1e450L, 1e-300L}) {
        for (const char sep : {'.', ','}) {
            const std::string text = formatGeneral(x, 15, sep);
            long double back = 0;
            ASSERT_EQ(parseNumber(text, sep, back), ParseStatus::Ok) << text;
            EXPECT_EQ(formatGeneral(back, 15, sep), text);
            EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-14) << text;
        }
    }
}

// ---- The Calculation window's input steps ----------------------------------

TEST(DecimalSeparator, ComesFromTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(userDecimalSeparator(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(userDecimalSeparator(), '.');
    QLocale::setDefault(saved);
}

// ---- The fast route to the digits -------------------------------------------

// Check values from bc (exact binary value, printed to 40 digits, then rounded by
// hand to 18 digits, halves away from zero).
TEST(FaithfulDigits, TiesBoundariesAndExtremesMatchExactValues)
{
    struct Case {
        long double value;
        bool negative;
        const char *digits;
        int exponent;
    };
    const Case cases[] = {
        // Ties: 19 significant digits ending in 5, exactly held.
        {1000000000000000005.0L, false, "100000000000000001", 19},
        {12345.0L + 0x1p-14L, false, "123450000610351563", 5},   // 12345.00006103515625
        {-(12345.0L + 0x1p-14L), true, "123450000610351563", 5},
        {12345678901234567850.0L, false, "123456789012345679", 20},   // 20 digits, cut "50"
        {12345678901234567849.0L, false, "123456789012345678", 20},   // cut "49"
        {18446744073709551615.0L, false, "184467440737095516", 20},   // 2^64 - 1
        {999999999999999999.5L, false, "1", 19},   // carries into the next power of ten
        {9223372036854775808.0L, false, "922337203685477581", 19},   // 2^63
        {0.1L, false, "1", 0},
        {1.0L, false, "1", 1},
        {-1e18L, true, "1", 19},
        // Extremes of the extended range.
        {std::numeric_limits<long double>::max(), false, "118973149535723177", 4933},
        {std::numeric_limits<long double>::min(), false, "336210314311209351", -4931},
        {std::numeric_limits<long double>::denorm_min(), false, "36451995318824746", -4950},
    };
    for (const Case &c : cases) {
        const FaithfulDigits expected{c.negative, c.digits, c.exponent};
        EXPECT_EQ(faithfulDigits(c.value), expected) << c.digits;
        EXPECT_EQ(faithfulDigitsExact(c.value), expected) << c.digits;
    }
    EXPECT_EQ(faithfulDigits(0.0L), FaithfulDigits{});
    EXPECT_EQ(faithfulDigits(-0.0L), FaithfulDigits{});
}

namespace {

// A seeded sample of values of every kind the fast route must get right: random
// bit patterns over a wide band of exponents (across the limits where the fast
// route hands over to the exact one), short decimal numbers as typed and as
// multiplied by unit factors, exact ties at the 19th digit, powers of ten and two
// with their neighbours, and values whose 18 digits are all nines.
std::vector<long double> digitSample(std::size_t randomCount, int powerLimit)
{
    std::mt19937_64 random(20261214);
    std::vector<long double> values;
    const auto both = [&values](long double v) {
        values.push_back(v);
        values.push_back(-v);
    };
    // Every power of ten up to `powerLimit` in size, a few far out (the exact
    // expansion of those has thousands of digits).
    for (int k = -4950; k <= 4932; k += std::abs(k) <= powerLimit ? 1 : 211) {
        const long double p = std::pow(10.0L, static_cast<long double>(k));
        if (p == 0 || !std::isfinite(p))
            continue;
        both(p);
        both(std::nextafter(p, 0.0L));
        both(std::nextafter(p, std::numeric_limits<long double>::infinity()));
    }
    for (int k = -16445; k <= 16383; k += std::abs(k) <= powerLimit * 7 / 2 ? 1 : 499) {
        const long double p = std::ldexp(1.0L, k);
        both(p);
        both(std::nextafter(p, 0.0L));
    }
    for (int k = -powerLimit / 2; k <= powerLimit / 2; ++k)   // 0.999999999999999999x x 10^k and 0.9999999999999999995 x 10^k
        both(std::pow(10.0L, static_cast<long double>(k)) * (1.0L - 5e-19L));
    // Ties: an integer of 19 - f digits plus an odd multiple of 2^-f has exactly
    // 19 significant digits, the last a 5.
    for (std::size_t i = 0; i < randomCount / 8; ++i) {
        const int f = static_cast<int>(random() % 19);
        const std::uint64_t low = static_cast<std::uint64_t>(std::pow(10.0L, 18 - f));
        const std::uint64_t span = static_cast<std::uint64_t>(std::pow(10.0L, 19 - f)) - low;
        const std::uint64_t whole = low + random() % span;
        const std::uint64_t odd = f == 0 ? 0 : (random() % (std::uint64_t{1} << f)) | 1;
        both(static_cast<long double>(whole) + std::ldexp(static_cast<long double>(odd), -f));
    }
    std::uniform_int_distribution<int> exponent(-720, 720);
    for (std::size_t i = 0; i < randomCount / 2; ++i) {
        const std::uint64_t m = random() | (std::uint64_t{1} << 63);
        const long double v = std::ldexp(static_cast<long double>(m), exponent(random) - 64);
        values.push_back(random() % 2 ? v : -v);
    }
    const long double factors[] = {0.3048L, 25.4L, 4.4482216152605L, 1.0L / 3.0L, 6.02214076e23L, 1.602176634e-19L};
    for (std::size_t i = 0; i < randomCount / 4; ++i) {
        const int digits = 1 + static_cast<int>(random() % 9);
        const long double typed = static_cast<long double>(random() % static_cast<std::uint64_t>(std::pow(10.0, digits)))
                                  * std::pow(10.0L, static_cast<long double>(static_cast<int>(random() % 40) - 20 - digits));
        values.push_back(typed);
        values.push_back(typed * factors[random() % std::size(factors)]);
        values.push_back(typed / factors[random() % std::size(factors)]);
    }
    // Far out in the range, a few only: the exact expansion there has thousands of digits.
    std::uniform_int_distribution<int> farExponent(-16445, 16383);
    for (std::size_t i = 0; i < randomCount / 4000; ++i)
        values.push_back(std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)),
                                    farExponent(random) - 64));
    return values;
}

} // namespace

TEST(FaithfulDigits, FastRouteAgreesWithExactExpansionOnSeededSample)
{
    std::size_t mismatches = 0;
    for (const long double v : digitSample(200000, 400)) {
        const FaithfulDigits fast = faithfulDigits(v);
        const FaithfulDigits exact = faithfulDigitsExact(v);
        if (fast != exact && ++mismatches <= 10) {
            char text[64];
            std::snprintf(text, sizeof text, "%.21Lg", v);
            ADD_FAILURE() << text << ": fast " << fast.digits << " E" << fast.exponent << ", exact " << exact.digits
                          << " E" << exact.exponent;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

// Every format gives the same text whichever route its digits take.
TEST(FaithfulDigits, EveryFormatWritesTheSameTextByEitherRoute)
{
    // Far out both routes are the exact one: only values the fast route takes.
    std::vector<long double> values = digitSample(8000, 20);
    std::erase_if(values, [](long double v) { return std::fabs(v) < 1e-200L || std::fabs(v) > 1e200L; });
    const auto texts = [](long double v) {
        std::vector<std::string> t;
        for (const int p : {1, 6, 15, 18}) {
            t.push_back(formatGeneral(v, p, ','));
            t.push_back(formatGeneral(v, p, '.', 3));
            t.push_back(formatReportNumber(v, '.', p));
            for (const int d : {0, 2, 15})
                t.push_back(formatFixed(v, p, d, '.'));
        }
        for (const int d : {0, 4, 9})
            t.push_back(formatFieldValue(v, d, '.'));
        return t;
    };
    std::size_t mismatches = 0;
    for (const long double v : values) {
        setExactDecimalRoute(true);
        const std::vector<std::string> exact = texts(v);
        setExactDecimalRoute(false);
        const std::vector<std::string> fast = texts(v);
        if (exact != fast && ++mismatches <= 10) {
            for (std::size_t i = 0; i < exact.size(); ++i)
                EXPECT_EQ(fast[i], exact[i]) << "form " << i;
        }
    }
    setExactDecimalRoute(false);
    EXPECT_EQ(mismatches, 0u);
}
