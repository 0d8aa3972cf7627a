#include "tools/roman_numerals.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velmar {
namespace {

std::string romanStd(const QString &q)
{
    return q.toStdString();
}

// A second way to write the numerals, place by place: each decimal digit is
// written from the symbols for one, five and ten of its place with the classic
// digit patterns; millions are repeated "m".
std::string digitWise(int n)
{
    static const char *const Patterns[] = {"", "a", "aa", "aaa", "ab", "b", "ba", "baa", "baaa", "ac"};
    static const char Places[][3] = {{'I', 'V', 'X'}, {'X', 'L', 'C'}, {'C', 'D', 'M'},
                                     {'M', 'v', 'x'}, {'x', 'l', 'c'}, {'c', 'd', 'm'}};
    std::string numeral(std::size_t(n / 1000000), 'm');
    for (int place = 5; place >= 0; --place) {
        int divisor = 1;
        for (int i = 0; i < place; ++i)
            divisor *= 10;
        for (const char *p = Patterns[(n / divisor) % 10]; *p; ++p)
            numeral += Places[place][*p - 'a'];
    }
    return numeral;
}

TEST(RomanNumerals, WorkedExamples)
{
    struct Case {
        int value;
        const char *numeral;
    };
    const Case cases[] = {
        {1994, "MCMXCIV"}, {4000, "Mv"},    {9000, "Mx"},      {40000, "xl"},   {400000, "cd"},
        {9999999, "mmmmmmmmmcmxcMxCMXCIX"}, {1, "I"},          {3, "III"},      {2, "II"},
        {14, "XIV"},        {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}, {5000, "v"}, {1000000, "m"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(romanStd(DecimalToRoman(c.value)), c.numeral) << c.value;
        EXPECT_EQ(RomanToDecimal(QString::fromLatin1(c.numeral)), c.value) << c.numeral;
    }
    EXPECT_EQ(romanStd(DecimalToRoman(0)), "");
    EXPECT_EQ(romanStd(DecimalToRoman(-2)), "");
}

TEST(RomanNumerals, ReadingLeftToRight)
{
    struct Case {
        const char *numeral;
        long long value;
    };
    const Case cases[] = {
        {"IV", 4}, {"IX", 9}, {"IIII", 4}, {"VX", 15}, {"x", 10000}, {"X", 10}, {"i", 0}, {"", 0},
        {"MCMXCIV", 1994}, {"XiV", 15}, {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", 30000000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RomanToDecimal(QString::fromLatin1(c.numeral)), c.value) << c.numeral;
    for (const char *symbol : {"I", "V", "X", "L", "C", "D", "M", "v", "x", "l", "c", "d", "m"})
        EXPECT_TRUE(isRomanSymbol(QLatin1Char(symbol[0]))) << symbol;
    for (const char *other : {"i", "A", "1", " ", "y"})
        EXPECT_FALSE(isRomanSymbol(QLatin1Char(other[0]))) << other;
}

TEST(RomanNumerals, RoundTripAgainstADigitWiseWriter)
{
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> any(1, RomanMaximum);
    std::vector<int> values = {1, 2, 3, 4, 5, 9, 10, 999, 1000, 3999, 4000, 4999, 5000, 9999, 10000, 999999,
                               1000000, 9999998, 9999999};
    for (int i = 0; i < 100000; ++i)
        values.push_back(any(random));
    for (int n : values) {
        const QString numeral = DecimalToRoman(n);
        ASSERT_EQ(numeral.toStdString(), digitWise(n)) << n;
        ASSERT_EQ(RomanToDecimal(numeral), n) << numeral.toStdString();
    }
}

TEST(RomanNumerals, ResultRow)
{
    using Op = RomanOperation;
    struct Case {
        int a, b;
        std::optional<Op> op;
        long long last;
        long long value;
        const char *numeral;
    };
    const Case cases[] = {
        {1, 1, Op::Plus, 0, 2, "II"},
        {7, 2, Op::DividedBy, 0, 3, "III"},
        {-7, 2, Op::DividedBy, 0, -3, ""},
        {5, 7, Op::Minus, 0, -2, ""},
        {3, 3, Op::Minus, 0, 0, ""},
        {5000, 5000, Op::Times, 0, 0, "Result too large!"},
        {50000, 50000, Op::Times, 0, 0, "Result too large!"},
        {9999999, 9999999, Op::Times, 0, 0, "Result too large!"},
        {9999999, 1, Op::Plus, 0, 0, "Result too large!"},
        {9999998, 1, Op::Plus, 0, 9999999, "mmmmmmmmmcmxcMxCMXCIX"},
        {3162, 3162, Op::Times, 0, 9998244, "mmmmmmmmmcmxcvMMMCCXLIV"},
        // No operation: the last result stays.
        {4, 5, std::nullopt, 12, 12, "XII"},
        // A negative product beyond 32 bits keeps its value and has no numeral
        // (-46341 x 46341 = -2147488281, bc).
        {-46341, 46341, Op::Times, 0, -2147488281LL, ""},
        {-9999999, 9999999, Op::Times, 0, -99999980000001LL, ""},
        {4, 5, std::nullopt, -99999980000001LL, -99999980000001LL, ""},
        // A divisor of 0 is named, never divided by.
        {5, 0, Op::DividedBy, 0, 0, "Division by zero!"},
    };
    for (const Case &c : cases) {
        const RomanResult r = romanResult(c.a, c.b, c.op, c.last);
        EXPECT_EQ(r.value, c.value) << c.a << " " << c.b;
        EXPECT_EQ(romanStd(r.numeral), c.numeral) << c.a << " " << c.b;
    }
}

TEST(RomanNumerals, ReportLines)
{
    const FieldTexts t = {{"DecimalEdit", "1"},      {"RomanEdit", "I"},       {"Decimal2Edit", "1"},
                          {"Roman2Edit", "I"},       {"DecimalEqualEdit", "2"}, {"RomanEqualEdit", "II"},
                          {"FunctionPick", "  +"}};
    const QStringList values = {" First decimal value: 1", " First Roman Numeral: I", "@plus",
                                " Second decimal value: 1", " Second Roman Numeral: I", "   equals",
                                " Decimal result: 2",     " Roman Numeral result: II"};
    auto with = [&](const char *indent) {
        QStringList v = values;
        v[2].replace(QLatin1Char('@'), QLatin1String(indent));
        return v;
    };
    const Report r = romanReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList{" ROMAN NUMERAL"} + with("   "));
    const QStringList file = QStringList{"ROMAN NUMERAL", " "} + with("  ");
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, QLatin1Char('*')), " "} + file));
    EXPECT_EQ(r.printerLines(), file);

    struct Word {
        const char *text;
        const char *word;
    };
    for (const Word w : {Word{"  -", "minus"}, Word{"  \u00D7", "multiplied by"}, Word{"  \u00F7", "divided by"},
                         Word{"x", ""}}) {
        FieldTexts other = t;
        other.set(QStringLiteral("FunctionPick"), QString::fromUtf8(w.text));
        EXPECT_EQ(romanStd(romanReport(other).clipboardLines().at(3)), std::string("   ") + w.word);
    }
}

} // namespace
} // namespace velmar

namespace velmar {
namespace {

TEST(RomanNumerals, WhatARomanFieldKeeps)
{
    struct Case {
        const char *typed;
        int caret;
        const char *kept;
        int keptCaret;
    };
    const Case cases[] = {
        {"MCMi", 4, "MCM", 3},      // an invalid character typed at the end is taken back
        {"XiV", 2, "XV", 1},        // ... and in the middle
        {"XIV", 3, "XIV", 3},
        {"1994", 4, "", 0},
        {"mmmmmmmmmcmxcMxCMXCIX", 21, "mmmmmmmmmcmxcMxCMXCIX", 21},
        // Ten millions is more than the window holds: the numeral is cut back.
        {"mmmmmmmmmm", 10, "mmmmmmmmm", 9},
        {"mmmmmmmmmcmxcMxCMXCIXI", 22, "mmmmmmmmmcmxcMxCMXCIX", 21},
    };
    for (const Case &c : cases) {
        int caret = c.caret;
        EXPECT_EQ(keptRomanText(QString::fromLatin1(c.typed), caret).toStdString(), c.kept) << c.typed;
        EXPECT_EQ(caret, c.keptCaret) << c.typed;
    }
}

} // namespace
} // namespace velmar
