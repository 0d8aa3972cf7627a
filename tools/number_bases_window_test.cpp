#include "tools/number_bases_window.h"
#include "tools/number_bases.h"
#include "tools/tool_registration.h"

#include "core/calculator_frame_testing.h"
#include "core/window_rows_testing.h"

#include <QLabel>

#include <gtest/gtest.h>

VELMAR_TEST_WINDOW_ROWS(velmar::tools::toolWindows)

using namespace velmar;
using namespace velmar::tools;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TBaseConv, registerToolWindows)

class BaseConvWindow : public CalculatorWindowTest<TBaseConv> {
protected:
    QLineEdit *memo(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    std::string shown(const char *name) { return memo(name)->text().toStdString(); }
    std::string counters()
    {
        std::string c;
        for (const char *name : {"DecimalDigits", "HexDigits", "BinaryDigits", "OctalDigits"})
            c += window.findChild<QLabel *>(QString::fromLatin1(name))->text().toStdString() + " ";
        return c;
    }
};

TEST_F(BaseConvWindow, DecimalTypedKeyByKey)
{
    ASSERT_EQ(QApplication::focusWidget(), memo("DecimalMemo"));
    QTest::keyClicks(memo("DecimalMemo"), "255");
    EXPECT_EQ(shown("HexMemo"), "000000FF");
    EXPECT_EQ(shown("BinaryMemo"), std::string(24, '0') + "11111111");
    EXPECT_EQ(shown("OctalMemo"), "00000000377");
    EXPECT_EQ(counters(), "3 2 8 3 ");

    // 4294967296: no box while it is typed; the field keeps what was typed, the
    // others empty, so no number stands that the user did not type; the
    // message comes when the field is left.
    typeInto(memo("DecimalMemo"), "4294967296");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(shown("DecimalMemo"), "4294967296");
    EXPECT_EQ(shown("HexMemo"), "");
    EXPECT_EQ(shown("OctalMemo"), "");
    EXPECT_EQ(counters(), "0 0 0 0 ");
    pressTab(memo("DecimalMemo"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "Decimal value can be no larger than 4,294,967,295: \"4294967296\" is larger.");
    EXPECT_EQ(shown("DecimalMemo"), "4294967296");
    EXPECT_EQ(shown("HexMemo"), "");

    // Mended: the last digit made a 5, the largest number of 32 bits.
    memo("DecimalMemo")->setFocus();
    memo("DecimalMemo")->end(false);
    QTest::keyClick(memo("DecimalMemo"), Qt::Key_Backspace);
    QTest::keyClicks(memo("DecimalMemo"), "5");
    EXPECT_EQ(shown("DecimalMemo"), "4294967295");
    EXPECT_EQ(shown("HexMemo"), "FFFFFFFF");
    EXPECT_EQ(shown("BinaryMemo"), std::string(32, '1'));
    EXPECT_EQ(shown("OctalMemo"), "37777777777");
    EXPECT_EQ(counters(), "10 8 32 11 ");
    EXPECT_EQ(env.messages.requests.size(), 1u);
}

// Beyond 32 bits, typed, pasted or in octal: told on Enter or when the field
// is left, once, and nothing converted from it.
TEST_F(BaseConvWindow, ANumberBeyondTheLimitIsToldOnEnterOrLeaving)
{
    typeInto(memo("DecimalMemo"), "99999999999");
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClick(memo("DecimalMemo"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, tooLargeMessage(BaseField::Decimal, QStringLiteral("99999999999")));
    EXPECT_EQ(shown("DecimalMemo"), "99999999999");
    EXPECT_EQ(shown("HexMemo"), "");
    EXPECT_EQ(shown("BinaryMemo"), "");

    // Pasted: the release of the paste's V converts nothing and holds the message.
    typeInto(memo("DecimalMemo"), "999999999");
    ASSERT_EQ(shown("HexMemo"), "3B9AC9FF");   // printf '%08X' 999999999
    memo("DecimalMemo")->selectAll();
    memo("DecimalMemo")->insert(QStringLiteral("5000000000"));
    QTest::keyRelease(memo("DecimalMemo"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(memo("DecimalMemo"), Qt::Key_Control);
    EXPECT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(shown("HexMemo"), "");
    pressTab(memo("DecimalMemo"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, tooLargeMessage(BaseField::Decimal, QStringLiteral("5000000000")));

    // Octal beyond 37777777777: its own message.
    typeInto(memo("OctalMemo"), "40000000000");
    EXPECT_EQ(env.messages.requests.size(), 2u);
    pressTab(memo("OctalMemo"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_EQ(env.messages.requests[2].text, tooLargeMessage(BaseField::Octal, QStringLiteral("40000000000")));
    EXPECT_EQ(shown("OctalMemo"), "40000000000");
    EXPECT_EQ(shown("DecimalMemo"), "");
    EXPECT_EQ(shown("HexMemo"), "");
}

// A character that is no digit of the field's base is never dropped to convert
// the digits around it: "1e300" is not 1300 and "-5" is not 5. The field keeps
// what was typed, the others empty, and one message, when the field is left,
// names the field and what it takes; mended, the field converts again.
TEST_F(BaseConvWindow, ACharacterTheFieldCannotTakeIsToldOnLeavingAndConvertsNothing)
{
    struct Case {
        const char *field;
        const char *typed;
        QString message;
    };
    const Case cases[] = {
        {"DecimalMemo", "1e300", DecimalDigitsMessage},
        {"DecimalMemo", "-5", DecimalDigitsMessage},
        {"DecimalMemo", "2.5", DecimalDigitsMessage},
        {"DecimalMemo", "1,000", DecimalDigitsMessage},
        {"HexMemo", "1g", HexDigitsMessage},
        {"BinaryMemo", "102", BinaryDigitsMessage},
        {"OctalMemo", "78", OctalDigitsMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(memo("DecimalMemo"), "255");
        ASSERT_EQ(shown("HexMemo"), "000000FF");
        env.messages.requests.clear();

        typeInto(memo(c.field), c.typed);
        EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
        EXPECT_EQ(shown(c.field), c.typed);
        for (const char *other : {"DecimalMemo", "HexMemo", "BinaryMemo", "OctalMemo"})
            if (std::string(other) != c.field) {
                EXPECT_EQ(shown(other), "") << other;
            }
        EXPECT_EQ(counters(), "0 0 0 0 ");

        // Left: told once; Tab back in and out again tells nothing new, and
        // the typed text stays for the user to mend.
        pressTab(memo(c.field));
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text, c.message);
        EXPECT_EQ(shown(c.field), c.typed);
        memo(c.field)->setFocus(Qt::TabFocusReason);
        pressTab(memo(c.field));
        QApplication::processEvents();
        EXPECT_EQ(shown(c.field), c.typed);
        EXPECT_EQ(env.messages.requests.size(), 1u);
    }

    // Mended key by key: "1e300" loses its e and converts 1300 only now.
    typeInto(memo("DecimalMemo"), "1e300");
    memo("DecimalMemo")->setCursorPosition(2);
    QTest::keyClick(memo("DecimalMemo"), Qt::Key_Backspace);
    EXPECT_EQ(shown("DecimalMemo"), "1300");
    EXPECT_EQ(shown("HexMemo"), "00000514");
    EXPECT_EQ(counters(), "4 3 11 4 ");

    // A second stray character after the field was mended is told again, on Enter.
    env.messages.requests.clear();
    QTest::keyClicks(memo("DecimalMemo"), "x");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(shown("HexMemo"), "");
    QTest::keyClick(memo("DecimalMemo"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, DecimalDigitsMessage);
}

// The decimal field typed with the same key events after a refusal still
// converts what it takes: 255 is FF and eight ones (printf '%X %o' 255).
TEST_F(BaseConvWindow, ValidInputConvertsAfterARefusal)
{
    QTest::keyClicks(memo("DecimalMemo"), "-5");
    EXPECT_EQ(shown("HexMemo"), "");
    memo("DecimalMemo")->selectAll();
    QTest::keyClicks(memo("DecimalMemo"), "255");
    EXPECT_EQ(shown("DecimalMemo"), "255");
    EXPECT_EQ(shown("HexMemo"), "000000FF");
    EXPECT_EQ(shown("BinaryMemo"), std::string(24, '0') + "11111111");
    EXPECT_EQ(shown("OctalMemo"), "00000000377");
    EXPECT_EQ(counters(), "3 2 8 3 ");
    pressTab(memo("DecimalMemo"));
    QApplication::processEvents();
    EXPECT_TRUE(env.messages.requests.empty()) << "mended before it was left: nothing to tell";
}

TEST_F(BaseConvWindow, HexOctalAndBinaryEntries)
{
    typeInto(memo("HexMemo"), "ff");
    EXPECT_EQ(shown("HexMemo"), "FF");
    EXPECT_EQ(shown("DecimalMemo"), "255");
    EXPECT_EQ(shown("BinaryMemo"), "11111111");

    typeInto(memo("OctalMemo"), "17");
    memo("OctalMemo")->setCursorPosition(0);
    QTest::keyClicks(memo("OctalMemo"), "0");
    EXPECT_EQ(shown("OctalMemo"), "17");
    EXPECT_EQ(shown("DecimalMemo"), "15");
    EXPECT_EQ(shown("HexMemo"), "0000000F");

    typeInto(memo("BinaryMemo"), "101");
    EXPECT_EQ(shown("DecimalMemo"), "5");
    EXPECT_EQ(shown("OctalMemo"), "00000000005");
    EXPECT_EQ(counters(), "1 1 3 1 ");
    memo("BinaryMemo")->end(false);
    QTest::keyClick(memo("BinaryMemo"), Qt::Key_Backspace);
    EXPECT_EQ(shown("DecimalMemo"), "2");

    // Emptying a field empties every field.
    memo("BinaryMemo")->selectAll();
    QTest::keyClick(memo("BinaryMemo"), Qt::Key_Delete);
    EXPECT_EQ(shown("DecimalMemo"), "");
    EXPECT_EQ(counters(), "0 0 0 0 ");
}

TEST_F(BaseConvWindow, CopyAndClear)
{
    clickAndType(memo("DecimalMemo"), "255");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(),
              " BASE CONVERSION\n Decimal: 255\n Hex: 000000FF\n Binary: 00000000000000000000000011111111\n"
              " Octal: 00000000377\n");
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \nBase Conversion Results\n \n Decimal: 255\n"
                                "Hex: 000000FF\nBinary: 00000000000000000000000011111111\nOctal: 00000000377\n");
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    EXPECT_EQ(linesPaintedBy(env.prints.printed[0].job),
              (QStringList{"BASE CONVERSION", "Decimal: 255", "Hex: 000000FF",
                           "Binary: 00000000000000000000000011111111", "Octal: 00000000377"}));
    EXPECT_EQ(env.prints.printed[0].job.font.family(), QStringLiteral("Chemical")) << "the printer takes the memo's face";

    memo("HexMemo")->setFocus();
    window.button(FrameButton::Clear)->click();
    for (const char *name : {"DecimalMemo", "HexMemo", "BinaryMemo", "OctalMemo"})
        EXPECT_EQ(shown(name), "");
    EXPECT_EQ(counters(), "0 0 0 0 ");
    EXPECT_EQ(QApplication::focusWidget(), memo("DecimalMemo"));
}

TEST_F(BaseConvWindow, ReleasesOfKeysThatTypeNothingChangeNoValue)
{
    // The release of Tab lands in the field the focus went to, and the release
    // of Shift follows a capital typed with it: neither is a character typed,
    // so neither may take a digit back.
    clickAndType(memo("DecimalMemo"), "255");
    pressTab(memo("DecimalMemo"));
    ASSERT_EQ(QApplication::focusWidget(), memo("HexMemo"));
    EXPECT_EQ(shown("HexMemo"), "000000FF");
    EXPECT_EQ(shown("DecimalMemo"), "255");
    pressTab(memo("HexMemo"));
    pressTab(memo("BinaryMemo"));
    ASSERT_EQ(QApplication::focusWidget(), memo("OctalMemo"));
    EXPECT_EQ(shown("OctalMemo"), "00000000377");
    EXPECT_EQ(shown("DecimalMemo"), "255");
    EXPECT_EQ(shown("BinaryMemo"), std::string(24, '0') + "11111111");

    typeInto(memo("HexMemo"), "");
    QTest::keyPress(memo("HexMemo"), Qt::Key_Shift);
    QTest::keyClick(memo("HexMemo"), Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(memo("HexMemo"), Qt::Key_B, Qt::ShiftModifier);
    QTest::keyRelease(memo("HexMemo"), Qt::Key_Shift);
    EXPECT_EQ(shown("HexMemo"), "AB");
    EXPECT_EQ(shown("DecimalMemo"), "171");

    // The release of a paste shortcut takes none of the pasted digits back.
    memo("DecimalMemo")->setFocus();
    memo("DecimalMemo")->selectAll();
    memo("DecimalMemo")->insert(QStringLiteral("65535"));
    QTest::keyRelease(memo("DecimalMemo"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(memo("DecimalMemo"), Qt::Key_Control);
    EXPECT_EQ(shown("DecimalMemo"), "65535");
    EXPECT_EQ(shown("HexMemo"), "0000FFFF");
}

// A line keeps every key and every paste past the most characters it takes:
// hexadecimal and binary keep the whole text, convert nothing (the other
// fields empty) and tell once, on leaving, how many characters they take;
// decimal is judged by its value, and tells the largest number and the text
// typed. Nothing is cut to a number the user did not type.
TEST_F(BaseConvWindow, ALineKeepsWhatIsTypedOrPastedPastItsLengthAndConvertsNothing)
{
    struct Case {
        const char *field;
        QString text;
        bool pasted;
        QString message;
    };
    const QString forty(40, QLatin1Char('F'));
    const QString big = QStringLiteral("1") + QString(40, QLatin1Char('0'));
    const Case cases[] = {
        {"HexMemo", forty, false, QStringLiteral("Hexadecimal takes at most 8 characters.")},
        {"HexMemo", forty, true, QStringLiteral("Hexadecimal takes at most 8 characters.")},
        {"BinaryMemo", QString(33, QLatin1Char('1')), true, QStringLiteral("Binary takes at most 32 characters.")},
        {"DecimalMemo", big, false,
         QStringLiteral("Decimal value can be no larger than 4,294,967,295: \"%1\" is larger.").arg(big)},
        {"DecimalMemo", big, true,
         QStringLiteral("Decimal value can be no larger than 4,294,967,295: \"%1\" is larger.").arg(big)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.pasted ? " pasted" : " typed"));
        typeInto(memo("DecimalMemo"), "255");
        ASSERT_EQ(shown("HexMemo"), "000000FF");
        env.messages.requests.clear();
        if (c.pasted)
            pasteInto(memo(c.field), c.text);
        else
            typeInto(memo(c.field), c.text);
        EXPECT_EQ(memo(c.field)->text(), c.text) << "every key and the whole paste kept";
        EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
        for (const char *other : {"DecimalMemo", "HexMemo", "BinaryMemo", "OctalMemo"})
            if (std::string(other) != c.field) {
                EXPECT_EQ(shown(other), "") << other << ": nothing converted";
            }
        EXPECT_EQ(counters(), "0 0 0 0 ");
        pressTab(memo(c.field));
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text, c.message);
        memo(c.field)->setFocus(Qt::TabFocusReason);
        pressTab(memo(c.field));
        QApplication::processEvents();
        EXPECT_EQ(env.messages.requests.size(), 1u) << "told once for a text";
        EXPECT_EQ(memo(c.field)->text(), c.text);
    }
    // Mended to what the field takes, it converts again.
    memo("HexMemo")->setFocus();
    memo("HexMemo")->selectAll();
    QTest::keyClicks(memo("HexMemo"), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(shown("DecimalMemo"), "4294967295");
}

} // namespace

