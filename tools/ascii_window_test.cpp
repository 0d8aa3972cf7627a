#include "tools/ascii_window.h"
#include "tools/tool_registration.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::tools;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TASCIIDlg, registerToolWindows)

class AsciiWindow : public CalculatorWindowTest<TASCIIDlg> {
protected:
    QLineEdit *line(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    std::string shown(const char *name) { return line(name)->text().toStdString(); }
    // Keyboard field, hexadecimal, decimal, octal, binary, virtual key.
    std::string all(const char *keyboard = "ASCIIEnter")
    {
        std::string s;
        for (const char *name : {keyboard, "HexEnter", "DecEnter", "OctEnter", "BinEnter", "VirEnter"})
            s += shown(name) + "|";
        return s;
    }
    void pressAndRelease(QWidget *w, Qt::Key key, const QString &text, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, m, text);
        QApplication::sendEvent(w, &release);
    }
    void asciiMode()
    {
        window.findChild<QRadioButton *>(QStringLiteral("ASCIIRadio"))->click();
        ASSERT_EQ(window.mode(), AsciiMode::Ascii);
    }
};

TEST_F(AsciiWindow, KeysInVirtualKeyMode)
{
    ASSERT_EQ(QApplication::focusWidget(), line("ASCIIEnter"));
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_A);
    EXPECT_EQ(all(), "a|41|65|101|1000001||");
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_Space);
    EXPECT_EQ(all(), "Space|20|32|40|100000|VK_SPACE|");
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_F1);
    EXPECT_EQ(all(), "F1|70|112|160|1110000|VK_F1|");
    EXPECT_TRUE(env.help.shown.empty()) << "F1 is reported, no help opens";
    QTest::keyRelease(line("ASCIIEnter"), Qt::Key_Print);
    EXPECT_EQ(all(), "Print Screen|2C|44|54|101100|VK_SNAPSHOT|");
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(all(), "Numeric Keypad 5|65|101|145|1100101|VK_NUMPAD5|");
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_Escape);
    EXPECT_EQ(all(), "Esc|1B|27|33|11011|VK_ESCAPE|");
    EXPECT_TRUE(window.isVisible()) << "Esc is a key to report";
    QTest::keyClick(line("ASCIIEnter"), Qt::Key_Tab);
    EXPECT_EQ(all(), "Tab|9|9|11|1001|VK_TAB|");

    // A left click on the decimal field reports the mouse button.
    QTest::mouseClick(line("DecEnter"), Qt::LeftButton);
    EXPECT_EQ(all(), "Left Mouse|1|1|1|1|VK_LBUTTON|");
    EXPECT_EQ(shown("ASCIIEnterTer"), "Left Mouse");
}

TEST_F(AsciiWindow, EveryMouseButtonsClickIsReportedAndNoLineOpensAMenu)
{
    struct Case {
        const char *line;
        Qt::MouseButton button;
        const char *all;
    };
    const Case cases[] = {
        {"HexEnter", Qt::RightButton, "Right Mouse|2|2|2|10|VK_RBUTTON|"},
        {"VirEnter", Qt::MiddleButton, "Middle Mouse|4|4|4|100|VK_MBUTTON|"},
        {"ASCIIEnter", Qt::RightButton, "Right Mouse|2|2|2|10|VK_RBUTTON|"},
        {"BinEnter", Qt::LeftButton, "Left Mouse|1|1|1|1|VK_LBUTTON|"},
    };
    for (const Case &c : cases) {
        clickWith(line(c.line), c.button);
        EXPECT_EQ(all(), c.all) << c.line;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.line << ": no menu of the line's own";
    }
    // A left click selects the number clicked.
    EXPECT_EQ(line("BinEnter")->selectedText(), "1");

    // In ASCII mode a click selects the character of the keyboard field and
    // reports no button.
    asciiMode();
    pressAndRelease(line("ASCIIEnterTer"), Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    line("ASCIIEnterTer")->deselect();
    clickWith(line("ASCIIEnterTer"), Qt::RightButton);
    EXPECT_EQ(line("ASCIIEnterTer")->selectedText(), "A");
    EXPECT_EQ(all("ASCIIEnterTer"), "A|41|65|101|1000001|Undefined for ASCII|");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(AsciiWindow, NumbersInVirtualKeyMode)
{
    typeInto(line("HexEnter"), "1b");
    EXPECT_EQ(all(), "Esc|1b|27|33|11011|VK_ESCAPE|");
    // 300: no box under the caret; the field keeps what was typed and the
    // others empty, so no code stands that was not typed; the message when the
    // field is left.
    typeInto(line("DecEnter"), "300");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(all(), "||300||||");
    pressTab(line("DecEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text.toStdString(),
              "The maximum decimal value for a virtual key code is 255: \"300\" is larger.");
    EXPECT_EQ(all(), "||300||||");
    typeInto(line("DecEnter"), "255");
    EXPECT_EQ(all(), "\u00FF|FF|255|377|11111111||");

    // An 8 in the octal field stays where it was typed: no box while typing,
    // no code from it, and the field's message when it is left; emptying the
    // field empties every field.
    env.messages.requests.clear();
    typeInto(line("OctEnter"), "18");
    EXPECT_EQ(shown("OctEnter"), "18");
    EXPECT_EQ(shown("DecEnter"), "");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(line("OctEnter"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text.toStdString(), "Octal takes the digits 0 to 7 only.");
    line("OctEnter")->setFocus();
    line("OctEnter")->selectAll();
    QTest::keyClick(line("OctEnter"), Qt::Key_Backspace);
    EXPECT_EQ(all(), "||||||");
}

TEST_F(AsciiWindow, AsciiModeCharactersAndCodesAgree)
{
    asciiMode();
    EXPECT_EQ(QApplication::focusWidget(), line("ASCIIEnterTer"));
    EXPECT_FALSE(line("ASCIIEnter")->isVisible());
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral("254"));

    pressAndRelease(line("ASCIIEnterTer"), Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    EXPECT_EQ(all("ASCIIEnterTer"), "A|41|65|101|1000001|Undefined for ASCII|");
    // The Windows code of a typed character, drawn as the DOS glyph of that code.
    pressAndRelease(line("ASCIIEnterTer"), Qt::Key_Eacute, QStringLiteral("\u00E9"));
    EXPECT_EQ(all("ASCIIEnterTer"), "\u0398|E9|233|351|11101001|Undefined for ASCII|");
    // Code 255 is above the ASCII maximum: the message, and the character shown is 254's.
    pressAndRelease(line("ASCIIEnterTer"), Qt::Key_ydiaeresis, QStringLiteral("\u00FF"));
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text.toStdString(), "The maximum decimal value for ASCII is 254");
    EXPECT_EQ(all("ASCIIEnterTer"), "\u25A0|FE|254|376|11111110|Undefined for ASCII|");
    // A key that types no character leaves no code behind.
    QTest::keyClick(line("ASCIIEnterTer"), Qt::Key_F5);
    EXPECT_EQ(all("ASCIIEnterTer"), "|||||Undefined in ASCII|");

    typeInto(line("DecEnter"), "0");
    EXPECT_EQ(all("ASCIIEnterTer"), "NULL|0|0|0|0|Undefined for ASCII|");
    typeInto(line("HexEnter"), "0");
    EXPECT_EQ(all("ASCIIEnterTer"), "NULL|0|0|0|0|Undefined in ASCII|");
    typeInto(line("DecEnter"), "3");
    EXPECT_EQ(shown("ASCIIEnterTer"), "\u2665");
}

TEST_F(AsciiWindow, ModesKeepTheKeyboardFieldReachableAndCopy)
{
    // The two keyboard fields take turns in one place of the Tab order.
    asciiMode();
    window.findChild<QRadioButton *>(QStringLiteral("VirtualRadio"))->click();
    line("HexEnter")->setFocus();
    QTest::keyClick(line("HexEnter"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), line("ASCIIEnter"));
    asciiMode();
    line("HexEnter")->setFocus();
    QTest::keyClick(line("HexEnter"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), line("ASCIIEnterTer"));

    pressAndRelease(line("ASCIIEnterTer"), Qt::Key_A, QStringLiteral("a"));
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " -------- ASCII CONVERSION --------\n Keyboard Input: a\n Hexadecimal: 61\n"
                                   " Decimal: 97\n Octal: 141\n Binary: 1100001\n VirtuaL Key Code: Undefined for ASCII\n");
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n --- ASCII CONVERSION ---\n Keyboard Input: a\n"
                                " Hexadecimal: 61\n Decimal: 97\n Octal: 141\n Binary: 1100001\n"
                                " Virtual Key Code: Undefined for ASCII\n");
    // Clear empties every field and keeps the mode.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(all("ASCIIEnterTer"), "||||||");
    EXPECT_EQ(QApplication::focusWidget(), line("ASCIIEnterTer"));
}

} // namespace

// The number fields keep a number of any length, typed or pasted: "12345" is
// never cut to 1234 and converted. Nothing is converted from it and the
// message, when the field is left, names the maximum and the text typed.
TEST_F(AsciiWindow, ANumberPastTheFieldsLengthIsKeptAndToldWithItsMaximum)
{
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        typeInto(line("DecEnter"), "27");
        ASSERT_EQ(shown("HexEnter"), "1B");
        env.messages.requests.clear();
        if (pasted)
            pasteInto(line("DecEnter"), QStringLiteral("12345"));
        else
            typeInto(line("DecEnter"), "12345");
        EXPECT_EQ(all(), "||12345||||");
        EXPECT_TRUE(env.messages.requests.empty());
        pressTab(line("DecEnter"));
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests[0].text.toStdString(),
                  "The maximum decimal value for a virtual key code is 255: \"12345\" is larger.");
    }
    // Leading zeros count nothing: a code of more digits than the field takes.
    typeInto(line("BinEnter"), "0000011011");
    EXPECT_EQ(shown("DecEnter"), "27");
}

namespace {

// Each mode says its limit as it is: the maximum shown beside the decimal
// field is taken without a word, and 300 (or one more than it) is told with
// that same maximum when the field is left. The virtual-key mode comes first,
// then ASCII and back.
TEST_F(AsciiWindow, TheLimitToldIsTheLimitShownAndTaken)
{
    auto radio = [&](const char *name) { return window.findChild<QRadioButton *>(QString::fromLatin1(name)); };
    const struct {
        const char *radio;
        const char *maximum;
        const char *message;
    } modes[] = {
        {"VirtualRadio", "255", "The maximum decimal value for a virtual key code is 255"},
        {"ASCIIRadio", "254", "The maximum decimal value for ASCII is 254"},
        {"VirtualRadio", "255", "The maximum decimal value for a virtual key code is 255"},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.radio);
        radio(m.radio)->click();
        ASSERT_EQ(window.findChild<QLabel *>(QStringLiteral("Label8"))->text(), m.maximum);
        env.messages.requests.clear();
        typeInto(line("DecEnter"), QString::fromLatin1(m.maximum));
        pressTab(line("DecEnter"));
        QApplication::processEvents();
        EXPECT_TRUE(env.messages.requests.empty()) << "the maximum is taken";
        EXPECT_EQ(shown("DecEnter"), m.maximum);
        for (const QString &beyond : {QString::number(QString::fromLatin1(m.maximum).toInt() + 1), QStringLiteral("300")}) {
            env.messages.requests.clear();
            typeInto(line("DecEnter"), beyond);
            pressTab(line("DecEnter"));
            QApplication::processEvents();
            ASSERT_EQ(env.messages.requests.size(), 1u) << beyond.toStdString();
            EXPECT_EQ(env.messages.requests[0].text, QString::fromLatin1(m.message)
                                                         + QStringLiteral(": \"%1\" is larger.").arg(beyond));
        }
    }
}

} // namespace
