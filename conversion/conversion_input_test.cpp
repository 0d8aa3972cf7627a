#include "conversion/conversion_input.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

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

// The count c of the general text is worked out from the value's digits; here
// it is counted in the text of formatGeneral itself, as the header defines it,
// for values of every size, both signs, the neighbours of powers of ten and
// values whose fifteenth digit carries.
TEST(ConversionResult, AgreesWithTheCountInTheGeneralText)
{
    const auto byTheText = [](long double value, int places, bool grouped, char sep) {
        const std::string g = formatGeneral(value, 15, sep);
        int c = 0;
        if (!(g.size() > 1 && (g[1] == sep || g[1] == 'E'))) {
            const std::size_t pos = g.find(sep);
            c = static_cast<int>(pos == std::string::npos ? g.size() : pos);
        }
        const std::string text = formatFixed(value, 15, std::max(0, std::min(places, 15 - c)), sep);
        return grouped ? groupDigitsWithBlanks(text, sep) : text;
    };
    std::vector<long double> values = {0, 1, 5.5L, 12.5L, 1e15L, 1e16L, 1e-4L, 9.99995e-5L, 1e-5L,
                                       999999999999999.5L, 0.999999999999999999L, 1e-20L, 2.5e300L, 1e450L};
    for (int k = -8; k <= 20; ++k) {
        const long double p = std::pow(10.0L, static_cast<long double>(k));
        for (const long double v : {p, std::nextafter(p, 0.0L), std::nextafter(p, 1e4000L), p * 0.99999999999999995L,
                                    p * 0.999999999999999949L, p * 0.12309999999999999995L, p * 1.5L})
            values.push_back(v);
    }
    std::mt19937_64 random(70);
    std::uniform_int_distribution<int> exponent(-80, 80);
    for (int i = 0; i < 4000; ++i)
        values.push_back(std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)), exponent(random) - 64));
    int compared = 0;
    for (const long double magnitude : values) {
        for (const long double v : {magnitude, -magnitude}) {
            for (const int places : {0, 2, 7, 15}) {
                for (const bool grouped : {false, true}) {
                    for (const char sep : {'.', ','}) {
                        ASSERT_EQ(formatConversionResult(v, places, grouped, sep), byTheText(v, places, grouped, sep))
                            << "value " << static_cast<double>(v) << " places " << places;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 100000);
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

TEST(ConversionInput, ReadsTypedValues)
{
    using A = ConversionInput::Action;
    struct Case {
        const char *text;
        char sep;
        long double value;
    };
    const Case cases[] = {
        {" 12 ", '.', 12},   // blanks around the number
        {"-5", '.', -5},
        {"1E450", '.', 1e450L},
        {"-1E450", '.', -1e450L},
        {"1,5", ',', 1.5L},
        {"5E", '.', 5},
        {"123456789012345678901234567890", '.', 123456789012345678901234567890.0L},   // 30 characters
    };
    for (const Case &c : cases) {
        const ConversionInput in = readConversionInput(QString::fromUtf8(c.text), c.sep);
        EXPECT_EQ(in.action, A::Convert) << c.text;
        EXPECT_EQ(in.value, c.value) << c.text;
        EXPECT_FALSE(in.clearField) << c.text;
        EXPECT_FALSE(in.outOfRange) << c.text;
    }
}

// One reader for every field: a blank inside a number makes it no number, as
// in the calculators (" 1 200 " is refused, never 1200), and a text longer
// than a value field's 30 characters is too long whatever it holds: never
// read from its first 30.
TEST(ConversionInput, BlanksInsideAndTextsTooLongAreNoNumber)
{
    using A = ConversionInput::Action;
    struct Case {
        const char *text;
        ConversionInput::Action action;
    };
    const Case cases[] = {
        {" 1 200 ", A::Refuse},
        {"1 2", A::Refuse},
        {"1 234.567 8", A::Refuse},
        {"1 E20", A::Refuse},
        {"-5 ", A::Convert},
        {"1000000000000000000000000000000", A::TooLong},   // 31 characters
        {"100000000000000000000000000000000000000", A::TooLong},
        {"1                              ", A::TooLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readConversionInput(QString::fromLatin1(c.text), '.', ',').action, c.action);
        if (c.action != A::Convert) {
            EXPECT_FALSE(readConversionNumber(QString::fromLatin1(c.text), '.', ','));
        }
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

// "," groups the digits in threes where the locale says so ("." in German);
// an unfinished group converts nothing yet, and a text that cannot be a number
// is refused whole: no digit of it is ever dropped.
TEST(ConversionInput, DigitGroupsAreReadOrTheTextIsRefused)
{
    using A = ConversionInput::Action;
    struct Case {
        const char *text;
        char decimal;
        char group;
        A action;
        long double value = 0;
    };
    const Case cases[] = {
        {"1,234.5", '.', ',', A::Convert, 1234.5L},
        {"1,234,567.25", '.', ',', A::Convert, 1234567.25L},
        {"-1,234", '.', ',', A::Convert, -1234},
        {"999,999", '.', ',', A::Convert, 999999},
        {"1,234E3", '.', ',', A::Convert, 1234000},
        {"1, 234.5", '.', ',', A::Refuse},               // a blank inside is no group
        {"1234.5", '.', ',', A::Convert, 1234.5L},        // grouping is not required
        {"1.234,5", ',', '.', A::Convert, 1234.5L},       // German
        {"1,5", ',', '.', A::Convert, 1.5L},
        {"12 345,5", ',', 0, A::Refuse},                  // nor are blanks, as in every field
        // A group still being typed: nothing converts yet.
        {"1,", '.', ',', A::EmptyOther},
        {"1,2", '.', ',', A::EmptyOther},
        {"1,23", '.', ',', A::EmptyOther},
        {"-12,345,6", '.', ',', A::EmptyOther},
        {"1.2", ',', '.', A::EmptyOther},
        // A sign or a separator alone: nothing yet.
        {"+", '.', ',', A::Ignore},
        {".", '.', ',', A::Ignore},
        {"-.", '.', ',', A::Ignore},
        {",", ',', '.', A::Ignore},
        // No number: refused, the text stays.
        {"1,2345", '.', ',', A::Refuse},
        {"1,2.5", '.', ',', A::Refuse},
        {"1,23E5", '.', ',', A::Refuse},
        {",5", '.', ',', A::Refuse},
        {"0,5", '.', ',', A::Refuse},
        {"-0,500", '.', ',', A::Refuse},
        {"1234,567", '.', ',', A::Refuse},
        {"1,,234", '.', ',', A::Refuse},
        {"1.5,3", '.', ',', A::Refuse},
        {"1,234.5", ',', '.', A::Refuse},                 // "," is the decimal separator there
        {"1.5", ',', 0, A::Refuse},
        {"1,5", '.', 0, A::Refuse},
        {"1.2.3", '.', ',', A::Refuse},
        {"1..2", '.', ',', A::Refuse},
        {"1-2", '.', ',', A::Refuse},
        {"--1", '.', ',', A::Refuse},
        {"1E5E", '.', ',', A::Refuse},
        {"1E5.5", '.', ',', A::Refuse},
        {"-E5", '.', ',', A::Refuse},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " decimal " + c.decimal + " group " + (c.group ? c.group : '0'));
        const QString text = QString::fromLatin1(c.text);
        const ConversionInput in = readConversionInput(text, c.decimal, c.group);
        EXPECT_EQ(in.action, c.action);
        EXPECT_FALSE(in.clearField);
        const std::optional<long double> number = readConversionNumber(text, c.decimal, c.group);
        if (c.action == A::Convert) {
            EXPECT_EQ(in.value, c.value);
            EXPECT_EQ(number, c.value);
        } else {
            EXPECT_FALSE(number);
        }
    }
}

TEST(ConversionInput, RefusalNamesTheFieldAndShowsANumberAsTheUserWritesIt)
{
    EXPECT_EQ(notANumberMessage(QStringLiteral("From"), u" 1,2345 ", '.'),
              QStringLiteral("From must be a number, such as 1234.5: \"1,2345\" is not one."));
    EXPECT_EQ(notANumberMessage(QStringLiteral("To"), u"1.5", ','),
              QStringLiteral("To must be a number, such as 1234,5: \"1.5\" is not one."));
    // The example the message gives is itself read as a number, grouped or not.
    for (const auto &[decimal, group] : {std::pair{'.', ','}, std::pair{',', '.'}, std::pair{',', '\0'}}) {
        const QString message = notANumberMessage(QStringLiteral("From"), u"x", decimal);
        const QString example = message.section(QStringLiteral("such as "), 1).section(QLatin1Char(':'), 0, 0);
        EXPECT_EQ(example, QStringLiteral("1234") + QLatin1Char(decimal) + QLatin1Char('5'));
        EXPECT_TRUE(readConversionNumber(example, decimal, group));
    }
}

TEST(ConversionInput, DigitGroupSeparatorOfTheLocale)
{
    const QLocale saved;
    const struct {
        QLocale locale;
        char group;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), ','},
        {QLocale::c(), ','},
        {QLocale(QLocale::German, QLocale::Germany), '.'},
        {QLocale(QLocale::French, QLocale::France), '.'},   // the locale's blank is not typed
    };
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(userDigitGroupSeparator(), c.group) << c.locale.name().toStdString();
        EXPECT_NE(userDigitGroupSeparator(), userDecimalSeparator());
    }
    QLocale::setDefault(saved);
}

TEST(ConversionInput, FailuresConvertZero)
{
    ConversionInput in;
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
