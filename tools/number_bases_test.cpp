#include "tools/number_bases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace velmar::tools {
namespace {

std::string basesStd(const QString &q)
{
    return q.toStdString();
}

// Binary of a value padded to 32 digits.
std::string pad32(const std::string &bits)
{
    return std::string(32 - bits.size(), '0') + bits;
}

// Values from printf '%08X %011o' and bc (obase=2), not from this code.
struct Independent {
    const char *decimal;
    const char *hex;
    const char *octal;
    const char *binary;
};
constexpr Independent Values[] = {
    {"255", "000000FF", "00000000377", "11111111"},
    {"15", "0000000F", "00000000017", "1111"},
    {"5", "00000005", "00000000005", "101"},
    {"1", "00000001", "00000000001", "1"},
    {"123456789", "075BCD15", "00726746425", "111010110111100110100010101"},
    {"3735928559", "DEADBEEF", "33653337357", "11011110101011011011111011101111"},
    {"2147483648", "80000000", "20000000000", "10000000000000000000000000000000"},
    {"4294967295", "FFFFFFFF", "37777777777", "11111111111111111111111111111111"},
};

TEST(NumberBases, RoutinesAgreeWithPrintfAndBc)
{
    for (const Independent &v : Values) {
        SCOPED_TRACE(v.decimal);
        const QString dec = QString::fromLatin1(v.decimal);
        EXPECT_EQ(basesStd(DecimalToHex(dec)), v.hex);
        EXPECT_EQ(basesStd(DecimalToOctal(dec)), v.octal);
        EXPECT_EQ(basesStd(HexToDecimal(QString::fromLatin1(v.hex))), v.decimal);
        EXPECT_EQ(basesStd(HexToDecimal(QString::fromLatin1(v.hex).toLower())), v.decimal);
        EXPECT_EQ(basesStd(OctalToDecimal(QString::fromLatin1(v.octal))), v.decimal);
        EXPECT_EQ(basesStd(HexToBinary(QString::fromLatin1(v.hex))), pad32(v.binary));
        EXPECT_EQ(basesStd(BinaryToHex(QString::fromLatin1(v.binary))), v.hex);
    }
}

TEST(NumberBases, FromEachFieldTheOtherThreeAndTheCounters)
{
    struct Case {
        BaseField source;
        const char *typed;
        const char *decimal, *hex, *binary, *octal;
        std::array<int, 4> digits;   // decimal, hex, binary, octal
    };
    const std::string zeros24(24, '0'), zeros28(28, '0');
    const std::string ff32 = zeros24 + "11111111";
    const std::string f32 = zeros28 + "1111";
    const std::string five32 = std::string(29, '0') + "101";
    const Case cases[] = {
        {BaseField::Decimal, "255", "255", "000000FF", ff32.c_str(), "00000000377", {3, 2, 8, 3}},
        // Hexadecimal typed in lower case is upper-cased; binary has its two groups only.
        {BaseField::Hex, "ff", "255", "FF", "11111111", "00000000377", {3, 2, 8, 3}},
        // A 0 typed in front of octal 17 is dropped again.
        {BaseField::Octal, "017", "15", "0000000F", f32.c_str(), "17", {2, 1, 4, 2}},
        {BaseField::Binary, "101", "5", "00000005", "101", "00000000005", {1, 1, 3, 1}},
        {BaseField::Binary, "00101", "5", "00000005", "101", "00000000005", {1, 1, 3, 1}},
        {BaseField::Decimal, "4294967295", "4294967295", "FFFFFFFF", "11111111111111111111111111111111",
         "37777777777", {10, 8, 32, 11}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const BaseUpdate u = convertBase(c.source, QString::fromLatin1(c.typed));
        EXPECT_TRUE(u.message.isEmpty());
        EXPECT_FALSE(u.refused);
        EXPECT_EQ(basesStd(u.texts[0]), c.decimal);
        EXPECT_EQ(basesStd(u.texts[1]), c.hex);
        EXPECT_EQ(basesStd(u.texts[2]), c.binary);
        EXPECT_EQ(basesStd(u.texts[3]), c.octal);
        EXPECT_EQ(u.digits, c.digits);
    }
}

TEST(NumberBases, AnEmptyFieldOrALoneZeroEmptiesEverything)
{
    for (BaseField f : {BaseField::Decimal, BaseField::Hex, BaseField::Binary, BaseField::Octal})
        for (const char *typed : {"", "0"}) {
            const BaseUpdate u = convertBase(f, QString::fromLatin1(typed));
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(u.texts[std::size_t(i)].isEmpty());
                EXPECT_EQ(u.digits[std::size_t(i)], 0);
            }
        }
}

// A value beyond 32 bits, or a character that is no digit of the base, converts
// nothing: the field keeps the text, the others are empty, and the message
// says what the field takes.
TEST(NumberBases, ValuesBeyondThirtyTwoBitsAndStrayCharactersAreRefused)
{
    struct Case {
        BaseField source;
        std::string typed;
        bool notADigit;
        QString message;
    };
    const Case cases[] = {
        {BaseField::Decimal, "4294967296", false,
         "Decimal value can be no larger than 4,294,967,295: \"4294967296\" is larger."},
        {BaseField::Decimal, "99999999999", false,
         "Decimal value can be no larger than 4,294,967,295: \"99999999999\" is larger."},
        // However many digits: the text is judged whole, never cut.
        {BaseField::Decimal, "1" + std::string(40, '0'), false,
         QStringLiteral("Decimal value can be no larger than 4,294,967,295: \"1%1\" is larger.")
             .arg(QString(40, QLatin1Char('0')))},
        {BaseField::Octal, "40000000000", false,
         "Error! Octal values can be no larger than 37777777777: \"40000000000\" is larger."},
        {BaseField::Octal, std::string(20, '7'), false,
         QStringLiteral("Error! Octal values can be no larger than 37777777777: \"%1\" is larger.")
             .arg(QString(20, QLatin1Char('7')))},
        {BaseField::Decimal, "-5", true, DecimalDigitsMessage},
        {BaseField::Decimal, "1e300", true, DecimalDigitsMessage},
        {BaseField::Decimal, "12a", true, DecimalDigitsMessage},
        {BaseField::Decimal, "1 2", true, DecimalDigitsMessage},
        {BaseField::Decimal, "1,000", true, DecimalDigitsMessage},
        {BaseField::Decimal, "2.5", true, DecimalDigitsMessage},
        {BaseField::Hex, "FG", true, HexDigitsMessage},
        {BaseField::Hex, "g", true, HexDigitsMessage},
        {BaseField::Hex, "-1", true, HexDigitsMessage},
        {BaseField::Octal, "178", true, OctalDigitsMessage},
        {BaseField::Binary, "102", true, BinaryDigitsMessage},
        {BaseField::Binary, "0b1", true, BinaryDigitsMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const BaseUpdate u = convertBase(c.source, QString::fromStdString(c.typed));
        EXPECT_EQ(u.refused, !c.notADigit);
        EXPECT_EQ(u.notADigit, c.notADigit);
        EXPECT_EQ(u.message, c.message);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(u.texts[std::size_t(i)], BaseField(i) == c.source ? QString::fromStdString(c.typed) : QString());
            EXPECT_EQ(u.digits[std::size_t(i)], 0);
        }
    }
    // The limits themselves are numbers.
    EXPECT_FALSE(convertBase(BaseField::Decimal, QStringLiteral("4294967295")).refused);
    EXPECT_FALSE(convertBase(BaseField::Octal, QStringLiteral("37777777777")).refused);
    EXPECT_FALSE(convertBase(BaseField::Binary, QString(32, QLatin1Char('1'))).refused);
    EXPECT_FALSE(convertBase(BaseField::Hex, QStringLiteral("ffffffff")).refused);
}

// Hexadecimal and binary take as many characters as the largest number has
// digits: a longer text is kept whole, converts nothing and brings no message
// of the conversion's own (the window's line tells of its length). Decimal
// and octal are judged by their value: leading zeros take nothing away.
TEST(NumberBases, TextsLongerThanTheFieldTakesConvertNothing)
{
    for (const auto &[source, typed] : {std::pair{BaseField::Hex, QString(9, QLatin1Char('F'))},
                                        std::pair{BaseField::Hex, QStringLiteral("0000000FF")},
                                        std::pair{BaseField::Binary, QString(33, QLatin1Char('1'))}}) {
        SCOPED_TRACE(typed.toStdString());
        const BaseUpdate u = convertBase(source, typed);
        EXPECT_TRUE(u.tooLong);
        EXPECT_FALSE(u.refused);
        EXPECT_EQ(u.message, QString());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(u.texts[std::size_t(i)], BaseField(i) == source ? typed : QString());
            EXPECT_EQ(u.digits[std::size_t(i)], 0);
        }
    }
    const BaseUpdate zeros = convertBase(BaseField::Decimal, QStringLiteral("000000000000255"));
    EXPECT_FALSE(zeros.tooLong || zeros.refused);
    EXPECT_EQ(zeros.texts[std::size_t(BaseField::Hex)], "000000FF");
    EXPECT_EQ(convertBase(BaseField::Octal, QStringLiteral("0000000000017")).texts[std::size_t(BaseField::Decimal)],
              "15");
}

// On the window's sheet the field typed in takes the window's own form (the
// window rewrites it as it is typed), and a refusal empties what was shown.
TEST(NumberBases, TheHandlerOnTheWindowsSheet)
{
    Sheet s = designSheet(baseConversionDesign());
    s.setText(QStringLiteral("HexMemo"), QStringLiteral("ff"));
    s.typing(QStringLiteral("HexMemo"));
    EXPECT_TRUE(baseTyped(s, BaseField::Hex).isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("HexMemo")), "FF");
    EXPECT_EQ(s.text(QStringLiteral("DecimalMemo")), "255");
    EXPECT_EQ(s.text(QStringLiteral("BinaryDigits")), "8");

    s.typing(QString());
    s.setText(QStringLiteral("OctalMemo"), QStringLiteral("0017"));
    s.typing(QStringLiteral("OctalMemo"));
    baseTyped(s, BaseField::Octal);
    EXPECT_EQ(s.text(QStringLiteral("OctalMemo")), "17");
    EXPECT_EQ(s.text(QStringLiteral("HexMemo")), "0000000F");

    s.typing(QString());
    s.setText(QStringLiteral("DecimalMemo"), QStringLiteral("12a"));
    s.typing(QStringLiteral("DecimalMemo"));
    EXPECT_EQ(baseTyped(s, BaseField::Decimal), DecimalDigitsMessage);
    EXPECT_EQ(s.text(QStringLiteral("DecimalMemo")), "12a");
    EXPECT_EQ(s.text(QStringLiteral("HexMemo")), "");
    EXPECT_EQ(s.text(QStringLiteral("OctalDigits")), "0");
}

TEST(NumberBases, ReportLines)
{
    const Report r = baseConversionReport({{"DecimalMemo", "255"}, {"HexMemo", "000000FF"},
                                           {"BinaryMemo", "11111111"}, {"OctalMemo", "00000000377"}});
    EXPECT_EQ(r.clipboardLines(), (QStringList{" BASE CONVERSION", " Decimal: 255", " Hex: 000000FF",
                                               " Binary: 11111111", " Octal: 00000000377"}));
    EXPECT_EQ(r.convertTxtEntry(),
              (QStringList{" ", QString(48, QLatin1Char('*')), " ", "Base Conversion Results", " ", " Decimal: 255",
                           "Hex: 000000FF", "Binary: 11111111", "Octal: 00000000377"}));
    EXPECT_EQ(r.printerLines(), (QStringList{"BASE CONVERSION", "Decimal: 255", "Hex: 000000FF", "Binary: 11111111",
                                             "Octal: 00000000377"}));
    EXPECT_EQ(r.textFileLines(), r.printerLines());
}

} // namespace
} // namespace velmar::tools
