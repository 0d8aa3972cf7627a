#include "tools/roman_numerals_window.h"
#include "tools/roman_numerals.h"
#include "tools/tool_registration.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TRomanNum, registerToolWindows)

class RomanNumWindow : public CalculatorWindowTest<TRomanNum> {
protected:
    void SetUp() override
    {
        romanLastResult() = 0;
        CalculatorWindowTest<TRomanNum>::SetUp();
    }
    QLineEdit *roman(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    std::string shown(const char *name) { return roman(name)->text().toStdString(); }
    QComboBox *pick() { return window.findChild<QComboBox *>(QStringLiteral("FunctionPick")); }
};

TEST_F(RomanNumWindow, OpensWithOnePlusOne)
{
    EXPECT_EQ(text("DecimalEdit"), "1");
    EXPECT_EQ(shown("RomanEdit"), "I");
    EXPECT_EQ(text("DecimalEqualEdit"), "2");
    EXPECT_EQ(shown("RomanEqualEdit"), "II");
    EXPECT_EQ(pick()->currentText(), QStringLiteral("  +"));
}

TEST_F(RomanNumWindow, DecimalAndRomanEntriesFollowEachOther)
{
    typeInto(f("DecimalEdit"), "1994");
    EXPECT_EQ(shown("RomanEdit"), "MCMXCIV");
    EXPECT_EQ(text("DecimalEqualEdit"), "1995");
    EXPECT_EQ(shown("RomanEqualEdit"), "MCMXCV");

    roman("Roman2Edit")->clear();
    clickAndType(roman("Roman2Edit"), "MCMXCIV");
    EXPECT_EQ(text("Decimal2Edit"), "1994");
    EXPECT_EQ(text("DecimalEqualEdit"), "3988");
    // An invalid character is taken back on its release; lower-case i is invalid.
    QTest::keyClicks(roman("Roman2Edit"), "i");
    EXPECT_EQ(shown("Roman2Edit"), "MCMXCIV");
    // Emptied, the field shows I again and its decimal 1.
    roman("Roman2Edit")->selectAll();
    QTest::keyClick(roman("Roman2Edit"), Qt::Key_Backspace);
    EXPECT_EQ(shown("Roman2Edit"), "I");
    EXPECT_EQ(text("Decimal2Edit"), "1");

    typeInto(f("DecimalEdit"), "9999999");
    EXPECT_EQ(shown("RomanEdit"), "mmmmmmmmmcmxcMxCMXCIX");
    EXPECT_EQ(shown("RomanEqualEdit"), "Result too large!");
    EXPECT_EQ(text("DecimalEqualEdit"), "0");
}

TEST_F(RomanNumWindow, OperationsAndADivisorOfZero)
{
    typeInto(f("DecimalEdit"), "7");
    typeInto(f("Decimal2Edit"), "2");
    pick()->setCurrentIndex(3);
    EXPECT_EQ(text("DecimalEqualEdit"), "3");
    EXPECT_EQ(shown("RomanEqualEdit"), "III");
    pick()->setCurrentIndex(1);
    typeInto(f("DecimalEdit"), "5");
    typeInto(f("Decimal2Edit"), "7");
    EXPECT_EQ(text("DecimalEqualEdit"), "-2");
    EXPECT_EQ(shown("RomanEqualEdit"), "");

    // A divisor of 0 (the second Roman field without symbols) is named, not divided by.
    pick()->setCurrentIndex(3);
    roman("Roman2Edit")->setText(QStringLiteral("i"));
    roman("Roman2Edit")->setFocus();
    roman("Roman2Edit")->end(false);
    QTest::keyClick(roman("Roman2Edit"), Qt::Key_Left);
    EXPECT_EQ(text("Decimal2Edit"), "0");
    EXPECT_EQ(shown("RomanEqualEdit"), "Division by zero!");
    EXPECT_EQ(text("DecimalEqualEdit"), "0");
    EXPECT_TRUE(env.messages.requests.empty());

    // A decimal 0 becomes 1 on the release of its key.
    typeInto(f("Decimal2Edit"), "0");
    EXPECT_EQ(text("Decimal2Edit"), "1");
    EXPECT_EQ(shown("Roman2Edit"), "I");
}

TEST_F(RomanNumWindow, FirstCopyAndClear)
{
    window.button(FrameButton::Copy)->click();
    const std::string values = " First decimal value: 1\n First Roman Numeral: I\n@plus\n Second decimal value: 1\n"
                               " Second Roman Numeral: I\n   equals\n Decimal result: 2\n Roman Numeral result: II\n";
    auto with = [&](const std::string &indent) {
        std::string v = values;
        v.replace(v.find('@'), 1, indent);
        return v;
    };
    EXPECT_EQ(env.clipboardText(), " ROMAN NUMERAL\n" + with("   "));
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \nROMAN NUMERAL\n \n" + with("  "));

    typeInto(f("DecimalEdit"), "40000");
    EXPECT_EQ(shown("RomanEdit"), "xl");
    pick()->setCurrentIndex(2);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("DecimalEdit"), "1");
    EXPECT_EQ(shown("RomanEdit"), "I");
    EXPECT_EQ(text("DecimalEqualEdit"), "2");
    EXPECT_EQ(shown("RomanEqualEdit"), "II");
    EXPECT_EQ(pick()->currentIndex(), 0);
}

} // namespace
