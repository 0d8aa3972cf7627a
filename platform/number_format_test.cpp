#include "number_format.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace velmar;

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

struct ResultCase {
    long double value;
    int decimalPlaces;
    const char *plain;
    const char *grouped;
};

} // namespace

// ---- The Calculation window's result text ------------------------------------

TEST(ConversionResult, WritesTheWindowsExamples)
{
    const ResultCase cases[] = {
        // DecimalPlaces 15
        {1234.56789L, 15, "1234.56789000000", "1 234.567 890 000 00"},       // c = 4, d = 11
        {5.5L, 15, "5.500000000000000", "5.500 000 000 000 000"},           // c = 0, 15 decimals
        {-0.5L, 15, "-0.5000000000000", "-0.500 000 000 000 0"},            // c = 2, 13 decimals
        {1000, 15, "1000.00000000000", "1 000.000 000 000 00"},             // c = 4
        {1e20L, 15, "1E20", "1 E20"},
        {1234567.5L, 15, "1234567.50000000", "1 234 567.500 000 00"},       // c = 7, d = 8
        {123.5L, 15, "123.500000000000", "123.500 000 000 000"},            // c = 3, d = 12
        {-123456.5L, 15, "-123456.50000000", "-123 456.500 000 00"},        // c = 7, d = 8
        {0, 15, "0.00000000000000", "0.000 000 000 000 00"},                // c = 1, 14 decimals
        {5, 15, "5.00000000000000", "5.000 000 000 000 00"},                // c = 1 (no separator in g)
        {2.0L / 3.0L, 15, "0.666666666666667", "0.666 666 666 666 667"},   // rounded to 15 digits
        {1.5e-5L, 15, "0.000015000000000", "0.000 015 000 000 000"},        // g = 1.5E-5, c = 0
        // DecimalPlaces 2
        {1000, 2, "1000.00", "1 000.00"},
        {-1234567.891L, 2, "-1234567.89", "-1 234 567.89"},
        {0.004L, 2, "0.00", "0.00"},
        {-0.004L, 2, "0.00", "0.00"},                                       // no "-0.00"
        // 1e15 and up: the exponent form of the general text, whatever DecimalPlaces
        {123456789012345678901.0L, 15, "1.23456789012346E20", "1.234 567 890 123 46 E20"},
        {123456789012345678901.0L, 0, "1.23456789012346E20", "1.234 567 890 123 46 E20"},
        {1e15L, 0, "1E15", "1 E15"},
        {999999999999999.9L, 15, "1E15", "1 E15"},                          // rounds up to 16 digits
        {-2.5e300L, 2, "-2.5E300", "-2.5 E300"},
        {999999999999999.0L, 15, "999999999999999", "999 999 999 999 999"}, // 15 digits stay fixed
        {999999999999999.0L, 0, "999999999999999", "999 999 999 999 999"},
        {1e450L, 15, "1E450", "1 E450"},
        {-1e450L, 15, "-1E450", "-1 E450"},
    };
    for (const ResultCase &c : cases) {
        EXPECT_EQ(formatConversionResult(c.value, c.decimalPlaces, false, '.'), c.plain)
            << "value " << static_cast<double>(c.value) << " places " << c.decimalPlaces;
        EXPECT_EQ(formatConversionResult(c.value, c.decimalPlaces, true, '.'), c.grouped)
            << "value " << static_cast<double>(c.value) << " places " << c.decimalPlaces;
    }
}

TEST(ConversionResult, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(formatConversionResult(1234.56789L, 15, false, ','), "1234,56789000000");
    EXPECT_EQ(formatConversionResult(1234.56789L, 15, true, ','), "1 234,567 890 000 00");
    EXPECT_EQ(formatConversionResult(-123456.5L, 15, true, ','), "-123 456,500 000 00");
    EXPECT_EQ(formatConversionResult(5.5L, 15, false, ','), "5,500000000000000"); // c = 0 with a comma too
    EXPECT_EQ(formatConversionResult(1000, 2, true, ','), "1 000,00");
    EXPECT_EQ(formatConversionResult(1.5e20L, 15, true, ','), "1,5 E20");
}

TEST(ConversionResult, NonFiniteGivesEmptyText)
{
    for (const long double v : {kInf, -kInf, kNaN}) {
        EXPECT_EQ(formatConversionResult(v, 15, true, '.'), "");
        EXPECT_EQ(formatGeneral(v), "");
        EXPECT_EQ(formatReportNumber(v), "");
        EXPECT_EQ(formatFixed(v, 10, 2), "");
        EXPECT_EQ(formatFieldValue(v, 2), "");
    }
}

TEST(ConversionResult, GroupsDigitsAroundSeparatorAndExponent)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1234567", "1 234 567"},     // no separator: all digits grouped from the end
        {"-1234", "-1 234"},          // nothing between the minus sign and the first digit
        {"123", "123"},               // no blank before the first digit
        {"-123.4567", "-123.456 7"},  // no blank at the end
        {"1.5E-20", "1.5 E-20"},
        {"12E20", "12 E20"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(groupDigitsWithBlanks(in, '.'), out) << in;
    EXPECT_EQ(groupDigitsWithBlanks("1234,5678", ','), "1 234,567 8");
}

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

TEST(ConversionInput, ReadsTypedValues)
{
    using A = ConversionInput::Action;
    struct Case {
        const char *text;
        char sep;
        long double value;
    };
    const Case cases[] = {
        {"1 2", '.', 12},
        {"1  2", '.', 12},
        {"-5", '.', -5},
        {"1E450", '.', 1e450L},
        {"-1E450", '.', -1e450L},
        {"1,5", ',', 1.5L},
        {"1 234,567 8", ',', 1234.5678L},  // a result with thousands blanks read back
        {"1 E20", '.', 1e20L},
        {"5E", '.', 5},
    };
    for (const Case &c : cases) {
        const ConversionInput in = readConversionInput(QString::fromUtf8(c.text), c.sep);
        EXPECT_EQ(in.action, A::Convert) << c.text;
        EXPECT_EQ(in.value, c.value) << c.text;
        EXPECT_FALSE(in.clearField) << c.text;
        EXPECT_FALSE(in.outOfRange) << c.text;
    }
}

TEST(ConversionInput, EmptyLetterEAndLoneMinus)
{
    using A = ConversionInput::Action;
    EXPECT_EQ(readConversionInput(u"", '.').action, A::EmptyOther);
    EXPECT_EQ(readConversionInput(u"   ", '.').action, A::EmptyOther);
    EXPECT_EQ(readConversionInput(u"E5", '.').action, A::EmptyBoth);
    EXPECT_EQ(readConversionInput(u"e5", '.').action, A::EmptyBoth);
    EXPECT_EQ(readConversionInput(u" E", '.').action, A::EmptyBoth);
    EXPECT_EQ(readConversionInput(u"-", '.').action, A::Ignore);
    EXPECT_EQ(readConversionInput(u" - ", '.').action, A::Ignore);
}

TEST(ConversionInput, RemovesTheFirstWrongCharacterAtItsPlace)
{
    using A = ConversionInput::Action;
    struct Case {
        const char *text;
        qsizetype at;
        qsizetype count;
    };
    const Case cases[] = {
        {"12a", 2, 1},
        {"12A", 2, 1},
        {"a12", 0, 1},
        {"1 234.5x", 7, 1},       // behind blanks: the index counts them
        {"1 2 3/4", 5, 1},        // the first wrong one of several
        {"12\xC3\xA9", 2, 1},      // é
        {"1\xF0\x9F\x98\x80", 1, 2}, // a character outside the basic plane: both halves
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const ConversionInput in = readConversionInput(text, '.');
        ASSERT_EQ(in.action, A::RemoveCharacter) << c.text;
        EXPECT_EQ(in.removeAt, c.at) << c.text;
        EXPECT_EQ(in.removeCount, c.count) << c.text;
        QString after = text;
        after.remove(in.removeAt, in.removeCount);
        EXPECT_FALSE(after.contains(QChar(0xFFFD)));
    }
}

TEST(ConversionInput, FailuresConvertZero)
{
    // Not a number: the field is emptied and 0 converted, no message.
    ConversionInput in = readConversionInput(u"1,5", '.');
    EXPECT_EQ(in.action, ConversionInput::Action::Convert);
    EXPECT_TRUE(in.clearField);
    EXPECT_FALSE(in.outOfRange);
    EXPECT_EQ(in.value, 0);

    for (const char16_t *text : {u"2E450", u"-2E450", u"1.0000001E450", u"1E5000"}) {
        in = readConversionInput(text, '.');
        EXPECT_EQ(in.action, ConversionInput::Action::Convert);
        EXPECT_TRUE(in.outOfRange) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(in.clearField);
        EXPECT_EQ(in.value, 0);
    }
    EXPECT_STREQ(kValueOutOfRangeMessage, "You have entered a value outside the allowed range!  Try again. . .");
    EXPECT_STREQ(kResultOutOfRangeMessage,
                 "The conversion results in a value outside the allowed range!  Try again. . .");
}

TEST(ConversionInput, RangeIncludesBothEnds)
{
    EXPECT_TRUE(withinConversionRange(1e450L));
    EXPECT_TRUE(withinConversionRange(-1e450L));
    EXPECT_TRUE(withinConversionRange(0));
    EXPECT_FALSE(withinConversionRange(std::nextafter(1e450L, kInf)));
    EXPECT_FALSE(withinConversionRange(std::nextafter(-1e450L, -kInf)));
    EXPECT_FALSE(withinConversionRange(kInf));
    EXPECT_FALSE(withinConversionRange(kNaN));
}

TEST(DecimalSeparator, ComesFromTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(userDecimalSeparator(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(userDecimalSeparator(), '.');
    QLocale::setDefault(saved);
}
