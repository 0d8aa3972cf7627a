#include "tools/numbers/fractions.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace velmar;
using namespace velmar::numbers;

namespace {

// Remainders checked with bc -l: 3.14159 - (3 + 9/64) = .000965,
// 1.1 - (1 + 12/128) = .00625, 0.1 - 6/64 = .00625.
TEST(Fractions, DecimalToFraction)
{
    struct Case {
        long double value;
        const char *choice;
        const char *text;
    };
    const Case cases[] = {
        {3.14159L, "1/64", "3 9/64 (0.000965)"},
        {2.5L, "1/4", "2 2/4 (0.000000)"},
        {1.1L, "1/128", "1 12/128 (0.006250)"},
        {7, "1/8", "7 0/8 (0.000000)"},               // no fractional part
        {0.5L, "1/2", "0 1/2 (0.000000)"},
        {0.015625L, "1/64", "0 1/64 (0.000000)"},     // exactly one step
        {0.015624L, "1/64", "0 0/64 (0.015624)"},     // just below it
        {0.999999L, "1/2", "0 1/2 (0.499999)"},
        {3.14159L, "1/10", "3 0/1 (0.141590)"},       // not a choice: whole numbers
        // Negative values: the fraction of the size, the sign in front, the
        // remainder the value less the fraction.
        {-3.25L, "1/64", "-3 16/64 (0.000000)"},
        {-3.14159L, "1/64", "-3 9/64 (-0.000965)"},
        {-0.1L, "1/64", "-0 6/64 (-0.006250)"},
        {999999999999999.0L, "1/2", "999999999999999 0/2 (0.000000)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decimalToFractionText(c.value, fractionDenominator(QString::fromLatin1(c.choice))),
                  QString::fromLatin1(c.text))
            << c.text;

    EXPECT_EQ(decimalToFractionText(0, 64), QString()) << "0 empties the field";
    EXPECT_EQ(decimalToFractionText(std::numeric_limits<long double>::infinity(), 64), QString());
    EXPECT_EQ(decimalToFractionText(std::numeric_limits<long double>::quiet_NaN(), 64), QString());
    EXPECT_EQ(decimalToFractionText(2.75L, 4, ','), QStringLiteral("2 3/4 (0,000000)"));
}

TEST(Fractions, DenominatorChoices)
{
    const char *const texts[] = {"1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2"};
    const int expected[] = {128, 64, 32, 16, 8, 4, 2};
    ASSERT_EQ(std::size(FractionDenominatorChoices), std::size(texts));
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(FractionDenominatorChoices[i], texts[i]);
        EXPECT_EQ(fractionDenominator(QString::fromLatin1(texts[i])), expected[i]);
    }
    EXPECT_EQ(fractionDenominator(QStringLiteral("1/3")), 1);
    EXPECT_EQ(fractionDenominator(QString()), 1);
}

// Every fraction n/d the window offers reads back to its exact value, and the
// shown fraction plus the remainder gives the value back.
TEST(Fractions, FractionAndRemainderAddUp)
{
    for (int d : {2, 4, 8, 16, 32, 64, 128})
        for (int n = 0; n < d; ++n) {
            const long double exact = 5 + static_cast<long double>(n) / d;
            const QString text = decimalToFractionText(exact, d);
            EXPECT_EQ(text, QStringLiteral("5 %1/%2 (0.000000)").arg(n).arg(d));
            const FractionReading back = fractionTextToDecimal(fractionWithoutRemainder(text));
            ASSERT_TRUE(back.ok);
            EXPECT_EQ(back.value, exact);
        }
    for (long double v : {3.14159L, -2.71828L, 0.333333L, 12.987654L}) {
        const DecimalFraction f = decimalToFraction(v, 64);
        const long double size = f.whole + static_cast<long double>(f.numerator) / f.denominator;
        EXPECT_NEAR(double((f.negative ? -size : size) + f.remainder), double(v), 1e-15);
        EXPECT_LT(std::fabs(double(f.remainder)), 1.0 / 64);
    }
}

TEST(Fractions, FractionToDecimal)
{
    struct Case {
        const char *text;
        long double value;
    };
    const Case cases[] = {
        {"3 9/64", 3.140625L}, {"9/64", 0.140625L}, {"3 ", 3}, {"3", 0}, {"3 9/", 3}, {"3 9/0", 3},
        {"3 1/2", 3.5L},       {"3 0/2", 3},        {"0 3/4", 0.75L},
        {"-3 16/64", -3.25L},  {"-0 6/64", -0.09375L},   // a negative whole part takes the fraction with it
        {"12 5/3", 12 + 5.0L / 3},
    };
    for (const Case &c : cases) {
        const FractionReading r = fractionTextToDecimal(QString::fromLatin1(c.text));
        ASSERT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

TEST(Fractions, FractionTextsThatAreNoIntegers)
{
    struct Case {
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"3 9/6/4", "'6/4' is not a valid integer value"},
        {"3 9/64 ", "'64 ' is not a valid integer value"},
        {"99999999999 1/2", "'99999999999' is not a valid integer value"},   // beyond 32 bits
        {"3.5 1/2", "'3.5' is not a valid integer value"},
    };
    for (const Case &c : cases) {
        const FractionReading r = fractionTextToDecimal(QString::fromLatin1(c.text));
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, QString::fromLatin1(c.message));
    }
}

TEST(Fractions, TypingRules)
{
    EXPECT_EQ(fractionWithoutRemainder(QStringLiteral("3 9/64 (0.000965)")), QStringLiteral("3 9/64"));
    EXPECT_EQ(fractionWithoutRemainder(QStringLiteral("-3 9/64 (-0.000965)")), QStringLiteral("-3 9/64"));
    EXPECT_EQ(fractionWithoutRemainder(QStringLiteral("3 9/64")), QStringLiteral("3 9/64"));
    for (const char *good : {"3 ", "3 9/", "3 9/6", ""})
        EXPECT_TRUE(fractionTextEndsWell(QString::fromLatin1(good))) << good;
    for (const char *bad : {"3.", "3 9-", "3a"})
        EXPECT_FALSE(fractionTextEndsWell(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(collapseDoubledBlanks(QStringLiteral("3  ")), QStringLiteral("3 "));
    EXPECT_EQ(collapseDoubledBlanks(QStringLiteral("3   9/64")), QStringLiteral("3 9/64"));
}

// The fraction's line as it is typed: the text a change would make, its
// caret and the text before, and what the line then shows.
TEST(Fractions, TheFractionsLineClosesUpBlanksAndRefusesStrayEnds)
{
    const struct {
        const char *typed;
        int caret;
        const char *before;
        const char *shown;
        int caretAfter;
        bool taken;
    } cases[] = {
        {"3 ", 2, "3", "3 ", 2, true},
        {"3  ", 3, "3 ", "3 ", 2, true},              // a doubled blank closes up, the caret with it
        {"3 9/6", 5, "3 9/", "3 9/6", 5, true},
        {"3 9/6a", 6, "3 9/6", "3 9/6a", 6, false},   // a letter at the end
        {"3.", 2, "3", "3.", 2, false},
        {"-", 1, "", "-", 1, false},
        {"3 9/", 4, "3 9/6", "3 9/", 4, true},        // deleting is taken
        {"3a", 2, "3a7", "3a", 2, true},              // even where a stray end is left
        {"", 0, "3", "", 0, true},
    };
    for (const auto &c : cases) {
        QString text = QString::fromLatin1(c.typed);
        int caret = c.caret;
        EXPECT_EQ(fractionTyped(text, caret, QString::fromLatin1(c.before)), c.taken) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
        EXPECT_EQ(caret, c.caretAfter) << c.typed;
    }
}

// The window's handlers on its own sheet, typed into as the user would.
TEST(FractionsSheet, DecimalValueToFraction)
{
    struct Case {
        const char *typed;
        const char *denominator;
        const char *fraction;
    };
    const Case cases[] = {
        {"3.14159", "1/64", "3 9/64 (0.000965)"},
        {"3.14159", "1/4", "3 0/4 (0.141590)"},
        {"2.5", "1/4", "2 2/4 (0.000000)"},
        {"-3.25", "1/64", "-3 16/64 (0.000000)"},
        {"0", "1/64", ""},
        {"", "1/64", ""},
        {"-", "1/64", ""},                    // a sign on its own holds no number yet
        {"1e300", "1/64", ""},                // beyond the 32-bit whole part: no fraction
        {"2147483648", "1/2", ""},
        {"-2147483647", "1/2", "-2147483647 0/2 (0.000000)"},
    };
    for (const Case &c : cases) {
        Sheet s = designSheet(fractionDesign());
        s.setSeparator('.');
        EXPECT_EQ(s.text("FracSelect"), "1/64") << "as the window opens";
        s.setIndex("FracSelect", int(QStringList{"1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2"}.indexOf(
                                     QString::fromLatin1(c.denominator))));
        s.type("DecimalEdit", c.typed);
        s.typing("DecimalEdit");
        fractionOfDecimal(s);
        EXPECT_EQ(s.text("FractionEdit"), c.fraction) << c.typed << " at " << c.denominator;
    }
}

TEST(FractionsSheet, TypedFractionToDecimalValue)
{
    struct Case {
        const char *fraction;
        int key;
        const char *decimal;   // as the field shows it afterwards; "1.000000" where nothing was written
        const char *error;
    };
    const Case cases[] = {
        {"3 9/64", Qt::Key_4, "3.140625", ""},
        {"9/64", Qt::Key_4, "0.140625", ""},
        {"3 1/2", Qt::Key_2, "3.500000", ""},
        {"3 ", Qt::Key_Space, "3.000000", ""},
        {"3", Qt::Key_3, "0.000000", ""},
        {"3 9/", Qt::Key_Slash, "3.000000", ""},
        {"3 9/0", Qt::Key_0, "3.000000", ""},
        {"3 9/64", Qt::Key_Backspace, "3.140625", ""},
        {"3 9/64", Qt::Key_Tab, "3.140625", ""},        // a Tab into the field computes it too
        {"3 9/64", Qt::Key_Left, "1.000000", ""},       // a key that types nothing leaves it
        {"3 9/64", Qt::Key_Shift, "1.000000", ""},
        {"/64", Qt::Key_4, "1.000000", ""},
        {"", Qt::Key_Backspace, "1.000000", ""},
        {"3 1/2/", Qt::Key_Slash, "1.000000", "'2/' is not a valid integer value"},
    };
    for (const Case &c : cases) {
        Sheet s = designSheet(fractionDesign());
        s.setSeparator('.');
        s.set("DecimalEdit", 1);
        s.setText("FractionEdit", QString::fromLatin1(c.fraction));
        s.typing("FractionEdit");
        EXPECT_EQ(decimalOfFraction(s, c.key).toStdString(), c.error) << c.fraction;
        EXPECT_EQ(s.text("DecimalEdit"), c.decimal) << c.fraction << " key " << c.key;
        EXPECT_EQ(s.text("FractionEdit"), c.fraction) << "the fraction typed is never rewritten";
    }
}

TEST(Fractions, Report)
{
    const Report r = fractionReport({{"DecimalEdit", "3.140625"}, {"FractionEdit", "3 9/64"}});
    EXPECT_EQ(r.clipboardLines(), (QStringList{" FRACTION CALCULATION", " Fraction: 3 9/64", " Decimal value: 3.140625"}));
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, '*'), " ", "Fraction Calculation Results", " ",
                                                " Fraction: 3 9/64", "Decimal value: 3.140625"}));
    EXPECT_EQ(r.printerLines(), (QStringList{"FRACTION CALCULATION", "Fraction: 3 9/64", "Decimal Value: 3.140625"}));
    EXPECT_EQ(r.textFileLines(), r.printerLines());
    // The value in the general form: no trailing zeros.
    EXPECT_EQ(fractionReport({{"DecimalEdit", "3.500000"}, {"FractionEdit", ""}}).clipboardLines().at(2),
              QStringLiteral(" Decimal value: 3.5"));
}

} // namespace
