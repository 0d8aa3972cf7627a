#include "tools/roman_numerals_window.h"
#include "tools/tool_registration.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;
using namespace velmar::tools;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TRomanNum, registerToolWindows)

class RomanNumWindow : public CalculatorWindowTest<TRomanNum> {
protected:
    QLineEdit *roman(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    std::string shown(const char *name) { return roman(name)->text().toStdString(); }
    QComboBox *pick() { return window.findChild<QComboBox *>(QStringLiteral("FunctionPick")); }
};

TEST_F(RomanNumWindow, OpensWithOneAndOneAndTheFocusOnTheFirstDecimal)
{
    EXPECT_EQ(QApplication::focusWidget(), f("DecimalEdit"));
    EXPECT_EQ(text("DecimalEdit"), "1");
    EXPECT_EQ(shown("RomanEdit"), "I");
    EXPECT_EQ(shown("Roman2Edit"), "I");
    EXPECT_EQ(pick()->currentText(), QStringLiteral("  +"));
    // No result before anything is typed.
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    EXPECT_EQ(shown("RomanEqualEdit"), "");
    // Tab: the first row, the operation, the second row.
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        pressTab(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(), "FunctionPick Roman2Edit Decimal2Edit RomanClearBtn RomanPrintBtn");
}

TEST_F(RomanNumWindow, DecimalAndRomanEntriesFollowEachOther)
{
    typeInto(f("DecimalEdit"), "1994");
    EXPECT_EQ(shown("RomanEdit"), "MCMXCIV");
    EXPECT_EQ(text("DecimalEqualEdit"), "1995");
    EXPECT_EQ(shown("RomanEqualEdit"), "MCMXCV");

    typeInto(roman("Roman2Edit"), "MCMXCIV");
    EXPECT_EQ(text("Decimal2Edit"), "1994");
    EXPECT_EQ(text("DecimalEqualEdit"), "3988");
    EXPECT_EQ(shown("RomanEqualEdit"), "MMMCMLXXXVIII");
    // A character that is no symbol (lower-case i) stays where it was typed:
    // no box while typing, no value for the row while it stands, and the
    // field's message on Enter (or when the field is left).
    QTest::keyClicks(roman("Roman2Edit"), "i");
    EXPECT_EQ(shown("Roman2Edit"), "MCMXCIVi");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("Decimal2Edit"), "");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    QTest::keyClick(roman("Roman2Edit"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text.toStdString(),
              "A Roman numeral takes the symbols I V X L C D M and v x l c d m (thousands) only.");
    env.messages.requests.clear();
    QTest::keyClick(roman("Roman2Edit"), Qt::Key_Backspace);
    EXPECT_EQ(text("Decimal2Edit"), "1994");
    EXPECT_EQ(text("DecimalEqualEdit"), "3988");
    // Pasted, such a text leaves the row without a value: its decimal and the
    // result are empty, the text stays as it came.
    roman("Roman2Edit")->insert(QStringLiteral("i"));
    QTest::keyRelease(roman("Roman2Edit"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("Decimal2Edit"), "");
    EXPECT_EQ(shown("RomanEqualEdit"), "");
    QTest::keyClick(roman("Roman2Edit"), Qt::Key_Backspace);
    EXPECT_EQ(text("Decimal2Edit"), "1994");
    EXPECT_EQ(text("DecimalEqualEdit"), "3988");

    typeInto(f("DecimalEdit"), "9999999");
    EXPECT_EQ(shown("RomanEdit"), "mmmmmmmmmcmxcMxCMXCIX");
    EXPECT_EQ(shown("RomanEqualEdit"), "Result too large!");
    EXPECT_EQ(text("DecimalEqualEdit"), "0");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(RomanNumWindow, OperationsChosenWithTheKeyboard)
{
    typeInto(f("DecimalEdit"), "7");
    typeInto(f("Decimal2Edit"), "2");
    EXPECT_EQ(text("DecimalEqualEdit"), "9");
    pick()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(pick(), Qt::Key_Down);
    EXPECT_EQ(pick()->currentText(), QStringLiteral("  \u00F7"));
    EXPECT_EQ(text("DecimalEqualEdit"), "3");
    EXPECT_EQ(shown("RomanEqualEdit"), "III");
    QTest::keyClick(pick(), Qt::Key_Up);
    QTest::keyClick(pick(), Qt::Key_Up);
    typeInto(f("DecimalEdit"), "5");
    typeInto(f("Decimal2Edit"), "7");
    EXPECT_EQ(text("DecimalEqualEdit"), "-2");
    EXPECT_EQ(shown("RomanEqualEdit"), "");
}

TEST_F(RomanNumWindow, ValuesBeyondTheLimitsAreRefusedWithAMessage)
{
    typeInto(f("DecimalEdit"), "12");
    ASSERT_EQ(text("DecimalEqualEdit"), "13");
    // "1e300" (and anything above 9,999,999) leaves no numeral and no result,
    // and is told when the field is left.
    typeInto(f("DecimalEdit"), "1e300");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(shown("RomanEdit"), "");
    pressTab(f("DecimalEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "The first decimal value must be between 1 and 9,999,999.");
    EXPECT_EQ(text("DecimalEdit").toUpper(), "1E300") << "what was typed stays";
    EXPECT_EQ(shown("RomanEdit"), "");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    EXPECT_EQ(shown("RomanEqualEdit"), "");
    // A 0 is no numeral either: told when the field is left (a digit more could still make it one).
    typeInto(f("Decimal2Edit"), "0");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    pressTab(f("Decimal2Edit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "The second decimal value must be between 1 and 9,999,999.");
    EXPECT_EQ(shown("Roman2Edit"), "");
    // Ctrl+A and a valid value bring everything back.
    f("DecimalEdit")->setFocus();
    QTest::keyClick(f("DecimalEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f("DecimalEdit"), "40000");
    typeInto(f("Decimal2Edit"), "4000");
    EXPECT_EQ(shown("RomanEdit"), "xl");
    EXPECT_EQ(shown("Roman2Edit"), "Mv");
    EXPECT_EQ(text("DecimalEqualEdit"), "44000");
    EXPECT_EQ(shown("RomanEqualEdit"), "xlMv");
}

TEST_F(RomanNumWindow, CopyAndClear)
{
    typeInto(f("Decimal2Edit"), "1");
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
    pick()->setCurrentIndex(2);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("DecimalEdit"), "1");
    EXPECT_EQ(shown("RomanEdit"), "I");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    EXPECT_EQ(shown("RomanEqualEdit"), "");
    EXPECT_EQ(pick()->currentIndex(), 0);
}

// A numeral longer than the field takes is kept whole, typed or pasted (never
// cut to 30 symbols and converted): the row's decimal value and the result
// are empty, and the field tells once, when it is left, how many characters
// it takes.
TEST_F(RomanNumWindow, ANumeralPastTheFieldsLengthIsKeptAndConvertsNothing)
{
    const QString forty(40, QLatin1Char('M'));
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        typeInto(roman("RomanEdit"), "XX");
        ASSERT_EQ(text("DecimalEdit"), "20");
        env.messages.requests.clear();
        if (pasted)
            pasteInto(roman("RomanEdit"), forty);
        else
            typeInto(roman("RomanEdit"), forty);
        EXPECT_EQ(roman("RomanEdit")->text(), forty);
        EXPECT_EQ(text("DecimalEdit"), "") << "nothing converted from a cut numeral";
        EXPECT_EQ(text("DecimalEqualEdit"), "");
        EXPECT_EQ(shown("RomanEqualEdit"), "");
        EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
        pressTab(roman("RomanEdit"));
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text, "The first Roman numeral takes at most 30 characters.");
        EXPECT_EQ(roman("RomanEdit")->text(), forty);
    }
}

} // namespace

// A value with decimals has no Roman numeral: 2.5 is not II. The field keeps
// what was typed, the numeral and the result stay empty, and leaving the field
// says why.
TEST_F(RomanNumWindow, ADecimalValueWithAFractionIsNotConverted)
{
    typeInto(f("DecimalEdit"), "2.5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("DecimalEdit"), "2.5");
    EXPECT_NE(shown("RomanEdit"), "II");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    pressTab(f("DecimalEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "The first decimal value must be a whole number: Roman numerals have no fractions.");
    EXPECT_NE(shown("RomanEdit"), "II");
    EXPECT_EQ(text("DecimalEqualEdit"), "");
    // Mended to a whole number it converts again.
    typeInto(f("DecimalEdit"), "3");
    EXPECT_EQ(shown("RomanEdit"), "III");
    EXPECT_EQ(text("DecimalEqualEdit"), "4");
}
