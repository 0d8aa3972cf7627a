#include "platform/number_format.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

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
    EXPECT_EQ(formatFieldValue(1.5L, 12), "1.500000000"); // at most 9 decimals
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
