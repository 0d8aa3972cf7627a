#include "tools/roman_numerals.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velmar::tools {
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
} // namespace velmar::tools

namespace velmar::tools {
namespace {

TEST(RomanNumerals, ValueOfAField)
{
    struct Case {
        const char *typed;
        long long value;   // -1: no value
    };
    const Case cases[] = {
        {"XIV", 14},
        {"mmmmmmmmmcmxcMxCMXCIX", 9999999},
        {"", -1},
        {"i", -1},          // no lower-case i
        {"MCMi", -1},       // a character that is no symbol leaves no value
        {"1994", -1},
        {"X IV", -1},
        {"mmmmmmmmmm", -1},   // ten millions: more than the window writes
    };
    for (const Case &c : cases) {
        const Number n = romanValue(QString::fromLatin1(c.typed));
        EXPECT_EQ(n ? (long long)(*n) : -1, c.value) << c.typed;
    }
}

// The window's sheet as it opens, typed into as the user does.
class RomanSheet : public ::testing::Test {
protected:
    Sheet s = designSheet(romanDesign());

    void SetUp() override
    {
        s = designSheet(romanDesign());
        romanStart(s);
    }
    void typeRoman(int row, const char *text)
    {
        const QString name = row == 1 ? QStringLiteral("RomanEdit") : QStringLiteral("Roman2Edit");
        s.setText(name, QString::fromLatin1(text));
        s.typing(name);
        romanTyped(s, row);
        s.typing(QString());
    }
    void typeDecimal(int row, const char *text)
    {
        const QString name = row == 1 ? QStringLiteral("DecimalEdit") : QStringLiteral("Decimal2Edit");
        s.type(name, QString::fromLatin1(text));
        s.typing(name);
        romanDecimalTyped(s, row);
        s.typing(QString());
    }
    std::string text(const char *name) const { return s.text(QString::fromLatin1(name)).toStdString(); }
};

TEST_F(RomanSheet, OpensWithOneAndOneAndNoResult)
{
    EXPECT_EQ(text("DecimalEdit"), "1");
    EXPECT_EQ(text("RomanEdit"), "I");
    EXPECT_EQ(text("Roman2Edit"), "I");
    EXPECT_EQ(text("FunctionPick"), "  +");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    EXPECT_EQ(text("RomanEqualEdit"), "");
}

TEST_F(RomanSheet, RowsFollowEachOtherAndGiveTheResult)
{
    typeDecimal(1, "1994");
    EXPECT_EQ(text("RomanEdit"), "MCMXCIV");
    EXPECT_EQ(text("DecimalEqualEdit"), "1995");
    EXPECT_EQ(text("RomanEqualEdit"), "MCMXCV");

    typeRoman(2, "MCMXCIV");
    EXPECT_EQ(text("Decimal2Edit"), "1994");
    EXPECT_EQ(text("DecimalEqualEdit"), "3988");

    s.setIndex("FunctionPick", 3);
    typeDecimal(1, "7");
    typeDecimal(2, "2");
    EXPECT_EQ(text("DecimalEqualEdit"), "3");
    EXPECT_EQ(text("RomanEqualEdit"), "III");
    s.setIndex("FunctionPick", 2);
    typeDecimal(1, "5000");
    typeDecimal(2, "5000");
    EXPECT_EQ(text("RomanEqualEdit"), "Result too large!");
    EXPECT_EQ(text("DecimalEqualEdit"), "0");
}

TEST_F(RomanSheet, NothingFromAFieldWithoutAValidNumber)
{
    // A numeral with a character that is no symbol, an emptied numeral, and
    // decimal values outside 1 to 9,999,999 empty the row's partner and the
    // result; the text typed stays as it is.
    struct Case {
        int row;
        bool roman;
        const char *typed;
        const char *partner;
    };
    const Case cases[] = {
        {1, true, "XIi", "DecimalEdit"}, {2, true, "", "Decimal2Edit"},       {2, true, "mmmmmmmmmm", "Decimal2Edit"},
        {1, false, "0", "RomanEdit"},    {2, false, "10000000", "Roman2Edit"}, {1, false, "1e300", "RomanEdit"},
        {1, false, "-5", "RomanEdit"},   {2, false, "", "Roman2Edit"},
    };
    for (const Case &c : cases) {
        SetUp();
        typeDecimal(1, "12");
        typeDecimal(2, "3");
        ASSERT_EQ(text("DecimalEqualEdit"), "15");
        if (c.roman)
            typeRoman(c.row, c.typed);
        else
            typeDecimal(c.row, c.typed);
        const char *typedIn = c.roman ? (c.row == 1 ? "RomanEdit" : "Roman2Edit")
                                      : (c.row == 1 ? "DecimalEdit" : "Decimal2Edit");
        EXPECT_EQ(text(typedIn), c.typed);
        EXPECT_EQ(text(c.partner), "") << c.typed;
        EXPECT_EQ(text("DecimalEqualEdit"), "") << c.typed;
        EXPECT_EQ(text("RomanEqualEdit"), "") << c.typed;
    }
}

} // namespace
} // namespace velmar::tools
