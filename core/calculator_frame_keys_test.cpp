// Keys and typing in the calculator frame, tested once for all calculators
// through small windows: key releases and their rule, accelerators, the first
// focus, numbers typed key by key, keys a field cannot take, spin boxes and
// times typed into, and bad texts told once.

#include "core/calculator_frame.h"
#include "core/field_messages.h"
#include "core/calculator_frame_testing.h"
#include "core/frame_test_window_testing.h"
#include "core/sheet_test_window_testing.h"

#include "core/global.h"
#include "core/globals_guard_testing.h"
#include "core/window_colors.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;
using namespace velmar::testing::frame_window;
using namespace velmar::testing::sheet_window;

namespace {

// ---- Keys ----------------------------------------------------------------------------------

TEST_F(Frame, KeyReleasesRecalculateAndAnEmptiedFieldEmptiesItsResults)
{
    TestCalculator w(testOptions("TConcrete"));
    showActive(w);
    typeInto(w.input, "12.5");
    EXPECT_EQ(w.output->text(), "25.000");
    EXPECT_EQ(w.recalculations, 4);

    // Deleting every digit empties the field and the result computed from it,
    // with no message while the field is being typed in.
    w.input->setFocus();
    w.input->selectAll();
    QTest::keyClick(w.input, Qt::Key_Backspace);
    EXPECT_EQ(w.input->text(), "");
    EXPECT_EQ(w.output->text(), "");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(Frame, TheFieldBeingTypedInKeepsItsTextWhileOthersFollow)
{
    // A handler that writes every field, the typed one too, as windows that
    // recompute a whole group do.
    class WritesAll : public TestCalculator {
    public:
        explicit WritesAll(const FrameOptions &s)
            : TestCalculator(s)
        {
            onKeyUp("InEdit", [this](Sheet &s) {
                s.set("InEdit", s["InEdit"]);
                s.set("OutEdit", s["InEdit"] * Number(2));
                ++recalculations;
            });
        }
    };
    WritesAll w(testOptions("TConcrete"));
    showActive(w);
    typeInto(w.input, "1.");
    EXPECT_EQ(w.input->text(), "1.") << "the handler does not rewrite the field typed in";
    EXPECT_EQ(w.output->text(), "2.000");
    QTest::keyClicks(w.input, "5");
    EXPECT_EQ(w.input->text(), "1.5");
    EXPECT_EQ(w.input->cursorPosition(), 3) << "nor moves its caret";

    // An unfinished number counts as empty: no message, the result empties.
    typeInto(w.input, "-");
    EXPECT_EQ(w.input->text(), "-");
    EXPECT_EQ(w.output->text(), "");
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClicks(w.input, "2");
    EXPECT_EQ(w.output->text(), "-4.000");
}

TEST_F(Frame, TheKeyUpRuleCanIgnoreTabAndShift)
{
    FrameOptions options = testOptions("TAltitudeDlg");
    options.keyUp = KeyUpRule::IgnoreTabAndShift;
    TestCalculator w(options);
    showActive(w);
    typeInto(w.input, "3");
    const int after = w.recalculations;
    QTest::keyClick(w.input, Qt::Key_Shift);
    QTest::keyRelease(w.input, Qt::Key_Tab);
    EXPECT_EQ(w.recalculations, after);
    QTest::keyClick(w.input, Qt::Key_Left);
    EXPECT_EQ(w.recalculations, after + 1) << "any other key recomputes";

    TestCalculator every(testOptions("TConcrete"));
    showActive(every);
    QTest::keyRelease(every.input, Qt::Key_Tab);
    EXPECT_EQ(every.recalculations, 1) << "the default rule: every key";
}

TEST_F(Frame, AcceleratorsActOnlyWithAlt)
{
    TestCalculator w(testOptions("TConcrete"));
    showActive(w);

    // Plain letters typed in a field or on a button press nothing.
    typeInto(w.input, "3");
    QTest::keyClicks(w.input, "cplm");
    w.button(FrameButton::Help)->setFocus();
    QTest::keyClicks(w.button(FrameButton::Help), "cpa");
    QTest::qWait(200);   // a pressed accelerator clicks its button after a short delay
    EXPECT_EQ(env.prints.dialogCount, 0);
    EXPECT_TRUE(env.clipboard.content.isEmpty());
    EXPECT_EQ(w.input->text(), "3cplm") << "the letters went into the field; Clear was not pressed";
    EXPECT_TRUE(w.isVisible()) << "Cancel was not pressed";

    // Alt and the letter press the button, also from within a field.
    QTest::keyClick(w.input, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(env.prints.dialogCount, 1);
    QTest::keyClick(w.input, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!env.clipboard.content.isEmpty());
    QTest::keyClick(w.input, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(w.input->text(), QString("0.00"));
}

TEST_F(Frame, WithoutTheAltRuleALetterOnAButtonPressesItsButton)
{
    FrameOptions frameOptions = testOptions("TFurnaceDlg");
    frameOptions.altOnlyAccelerators = false;
    TestCalculator w(frameOptions);
    showActive(w);
    typeInto(w.input, "3");
    QTest::keyClicks(w.input, "p");
    EXPECT_EQ(env.prints.dialogCount, 0) << "a field keeps its letters";
    w.button(FrameButton::Help)->setFocus();
    QTest::keyClick(w.button(FrameButton::Help), Qt::Key_P);
    EXPECT_EQ(env.prints.dialogCount, 1);
}

TEST_F(Frame, TheFirstFocusIsTheFirstFieldOrTheNamedControlOnShowOrEveryActivation)
{
    {
        TestCalculator w(testOptions("TConcrete"));
        showActive(w);
        EXPECT_EQ(QApplication::focusWidget(), w.input) << "the first control of the Tab order";
        EXPECT_TRUE(w.input->hasSelectedText()) << "its zero value is selected, so typing replaces it";
        QTest::keyClicks(w.input, "7");
        EXPECT_EQ(w.input->text(), "7");
    }
    {
        FrameOptions options = testOptions("TConcrete");
        options.firstFocus = "TestCloseBtn";
        TestCalculator w(options);
        showActive(w);
        EXPECT_EQ(QApplication::focusWidget(), w.button(FrameButton::Cancel));
    }
    {
        FrameOptions options = testOptions("TBloodSugarDlg");
        options.firstFocus = "InEdit";
        options.focusWhen = FocusWhen::EveryActivation;
        TestCalculator w(options);
        showActive(w);
        EXPECT_EQ(QApplication::focusWidget(), w.input);
        w.button(FrameButton::Help)->setFocus();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_EQ(QApplication::focusWidget(), w.input) << "again on each activation";
    }
}

// ---- Typing: the number read, no box under the caret --------------------------------------------

TEST_F(SheetFrame, NoMessageOpensWhileANumberIsTypedAndTheKeysReachTheField)
{
    SheetCalculator w;
    showActive(w);
    NumericEdit *air = f(w, "AirEdit");
    // Out of range (above 60): no box while typing, the results need it.
    typeInto(air, QStringLiteral("70"));
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(air->text(), "70");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0), "The air temperature must be between -90 and 60.");

    // A handler's own message waits until the field is left, then comes once.
    typeInto(air, QStringLiteral("55"));
    EXPECT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "55.0");
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(1), "Very warm air.");
    // Enter tells at once.
    typeInto(air, QStringLiteral("56"));
    QTest::keyClick(air, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(2), "Very warm air.");
}

TEST_F(SheetFrame, ThousandsTypedKeyByKeyAreReadAndATextOfNoShapeIsNoNumber)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "DepthEdit"), QStringLiteral("1,000"));
    EXPECT_EQ(f(w, "PressureEdit")->text(), "10000.00");
    EXPECT_EQ(*w.sheet()["DepthEdit"], 1000);

    NumericEdit *air = f(w, "AirEdit");
    typeInto(air, QStringLiteral("2,5"));
    EXPECT_EQ(air->text(), "2,5");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "") << "never 25 or 2.5";
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0),
              notANumberMessage(QStringLiteral("The air temperature"), QStringLiteral("2,5")).toStdString());
    EXPECT_EQ(air->text(), "2,5") << "left as typed";
}

// A key a field cannot take goes in all the same, as do the keys after it: no
// box opens under the caret, the results that need the field are empty, and
// the field is told of once when it is left or on Enter.
// No key moves another character: a sign typed after the first character
// stays where it was typed, so the text is no number. It is told once when
// the field is left, and nothing is computed from a number never typed
// ("123-4" is never -1234, "1-2-3" never 123).
TEST_F(SheetFrame, ASignTypedAfterTheFirstCharacterStaysWhereItWasTyped)
{
    SheetCalculator w;
    showActive(w);
    NumericEdit *air = f(w, "AirEdit");
    NumericEdit *dew = f(w, "DewEdit");
    typeInto(dew, QStringLiteral("-20"));
    for (const char *typed : {"123-4", "5-", "12.5-", "1-2-3", "7+", "1e5-"}) {
        SCOPED_TRACE(typed);
        typeInto(air, QStringLiteral("9"));
        ASSERT_NE(f(w, "SpreadEdit")->text(), "") << "a figure to lose";
        const std::size_t before = env.messages.requests.size();
        typeInto(air, QString::fromLatin1(typed));
        EXPECT_EQ(air->text(), QString::fromLatin1(typed)) << "every key where it was typed";
        EXPECT_EQ(f(w, "SpreadEdit")->text(), "") << "no figure from a number never typed";
        EXPECT_EQ(messagesSince(before), "") << "no box while typing";
        pressTab(air);
        QApplication::processEvents();
        EXPECT_EQ(messagesSince(before),
                  notANumberMessage(QStringLiteral("The air temperature"), QString::fromLatin1(typed)).toStdString());
        EXPECT_EQ(air->text(), QString::fromLatin1(typed)) << "left as typed";
        EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    }
    // Before the first digit a minus is the number's sign.
    air->setFocus(Qt::TabFocusReason);
    QTest::keyClick(air, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(air, QStringLiteral("15"));
    QTest::keyClick(air, Qt::Key_Home);
    QTest::keyClick(air, Qt::Key_Minus);
    EXPECT_EQ(air->text(), "-15");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "5.0");
}

TEST_F(SheetFrame, AKeyAFieldCannotTakeStaysAndIsToldOnceWhenTheFieldIsLeft)
{
    SheetCalculator w;
    showActive(w);
    NumericEdit *air = f(w, "AirEdit");
    typeInto(air, QStringLiteral("1x2"));
    EXPECT_EQ(air->text(), "1x2");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    EXPECT_EQ(messagesSince(0), "") << "no box while typing";
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0),
              notANumberMessage(QStringLiteral("The air temperature"), QStringLiteral("1x2")).toStdString());
    EXPECT_EQ(air->text(), "1x2") << "left as typed";
    air->setFocus(Qt::TabFocusReason);
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 1u) << "told once";

    // A line that takes only some characters: the same.
    auto *code = w.findChild<QLineEdit *>(QStringLiteral("CodeLine"));
    typeInto(code, QStringLiteral("1021"));
    EXPECT_EQ(code->text(), "1021");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box while typing";
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(messagesSince(1), "\"2\" cannot be typed here: The code takes only 01.");
    pressTab(code);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u) << "told once for a text";
    typeInto(code, QStringLiteral("101"));
    pressTab(code);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u);
}

// A line and a page of text the window rewrites as they are typed in (upper
// case): a letter typed in the middle stays where it was typed and the caret
// after it, not at either end of the text.
constexpr Control RewrittenControls[] = {
    Line{.name = "WordLine", .rect = {8, 8, 200, 24}, .windowRewrites = true},
    Text{.name = "WordsText", .rect = {8, 40, 200, 60}, .windowRewrites = true},
};

FrameOptions rewritingOptions()
{
    FrameOptions o = sheetOptions();
    o.design = {.controls = RewrittenControls};
    o.firstFocus = nullptr;
    return o;
}

class RewritingWindow : public CalculatorFrame {
public:
    RewritingWindow()
        : CalculatorFrame(nullptr, rewritingOptions())
    {
        for (const char *name : {"WordLine", "WordsText"})
            onKeyUp(name, [text = QString::fromLatin1(name)](Sheet &s) { s.setText(text, s.text(text).toUpper()); });
    }
};

TEST_F(SheetFrame, ALineTheWindowRewritesAsItIsTypedKeepsItsCaret)
{
    RewritingWindow w;
    showActive(w);
    auto *line = w.findChild<QLineEdit *>(QStringLiteral("WordLine"));
    typeInto(line, QStringLiteral("ad"));
    EXPECT_EQ(line->text(), "AD");
    line->setCursorPosition(1);
    QTest::keyClicks(line, QStringLiteral("bc"));
    EXPECT_EQ(line->text(), "ABCD");
    EXPECT_EQ(line->cursorPosition(), 3);

    auto *text = w.findChild<QPlainTextEdit *>(QStringLiteral("WordsText"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("ad"));
    QTextCursor caret = text->textCursor();
    caret.setPosition(1);
    text->setTextCursor(caret);
    QTest::keyClicks(text, QStringLiteral("bc"));
    EXPECT_EQ(text->toPlainText(), "ABCD");
    EXPECT_EQ(text->textCursor().position(), 3);
}


// A number typed into a spin box counts at every key, as in a field, but a
// message waits until the box is left or Enter is pressed: no box opens under
// the caret and takes the digits that follow. A step of the arrows tells at once.
TEST_F(SheetFrame, ASpinBoxHoldsItsMessagesWhileANumberIsTypedAndTellsOnLeaving)
{
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<QSpinBox *>(QStringLiteral("CountSpin"));
    auto *twice = f(w, "TwiceEdit");
    auto *other = f(w, "OtherEdit");
    const auto warnings = [this] {
        return std::count_if(env.messages.requests.begin(), env.messages.requests.end(),
                             [](const MessageRequest &r) { return r.text == QLatin1String("More than 100."); });
    };
    spin->setFocus();
    spin->selectAll();
    for (const auto &[key, value, result] : {std::tuple{Qt::Key_2, 2, "4"}, std::tuple{Qt::Key_5, 25, "50"},
                                            std::tuple{Qt::Key_0, 250, "500"}}) {
        QTest::keyClick(spin, key);
        EXPECT_EQ(spin->value(), value);
        EXPECT_EQ(twice->text(), QString::fromLatin1(result));
        EXPECT_EQ(warnings(), 0) << "while typing " << value;
    }
    QTest::keyClick(spin, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(warnings(), 1) << "on leaving";
    EXPECT_EQ(spin->value(), 250);

    // Enter tells of a number typed; a number that needs no message tells nothing on leaving.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("300"));
    EXPECT_EQ(warnings(), 1);
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(warnings(), 2) << "on Enter";
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("50"));
    QTest::keyClick(spin, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(twice->text(), QStringLiteral("100"));

    // The arrows step: told at once.
    spin->setFocus();
    spin->setValue(100);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 101);
    EXPECT_EQ(warnings(), 3);
}

// A time whose handler writes a result at every change and warns of a time
// past the half hour.
constexpr Control AlarmControls[] = {
    Time{.name = "AlarmPick", .rect = {90, 10, 160, 22}},
};
constexpr Field AlarmFields[] = {
    {.name = "MinuteEdit", .rect = {90, 40, 100, 22}, .decimals = 0, .kind = Kind::Result},
    {.name = "NextEdit", .rect = {90, 70, 100, 22}, .min = 0, .max = 10},
};

class AlarmCalculator : public CalculatorFrame {
public:
    AlarmCalculator()
        : CalculatorFrame(nullptr, smallWindow("Alarm", Design{.fields = AlarmFields, .controls = AlarmControls},
                                               nullptr, "AlarmPick"))
    {
        dateTime("AlarmPick").onChange([this](Sheet &s) {
            const int minute = s.time(QStringLiteral("AlarmPick")).minute();
            s.set("MinuteEdit", Number(minute));
            if (minute > 30)
                messages().warning(this, QStringLiteral("Past the half hour."));
        });
    }
};

// A time is typed key by key as a spin box is: its handler runs as the time
// changes, its message waits until the box is left, and a step of the
// arrows tells at once.
TEST_F(SheetFrame, ATimeTypedKeyByKeyHoldsItsMessagesUntilItIsLeft)
{
    AlarmCalculator w;
    showActive(w);
    auto *alarm = w.findChild<QTimeEdit *>(QStringLiteral("AlarmPick"));
    const auto warnings = [this] {
        return std::count_if(env.messages.requests.begin(), env.messages.requests.end(),
                             [](const MessageRequest &r) { return r.text == QLatin1String("Past the half hour."); });
    };
    alarm->setFocus();
    alarm->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(alarm, QStringLiteral("45"));
    EXPECT_EQ(alarm->time().minute(), 45);
    EXPECT_EQ(f(w, "MinuteEdit")->text(), QStringLiteral("45")) << "the handler ran as it was typed";
    EXPECT_EQ(warnings(), 0) << "while typing";
    // (Tab in a time goes to its next part: the box is left by a click elsewhere.)
    QTest::mouseClick(f(w, "NextEdit"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f(w, "NextEdit")->hasFocus());
    EXPECT_EQ(warnings(), 1) << "on leaving";

    alarm->setFocus();
    alarm->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(alarm, Qt::Key_Down);
    EXPECT_EQ(alarm->time().minute(), 44);
    EXPECT_EQ(warnings(), 2) << "a step";
}

// A spin box reads what is typed with the one reader of numbers and the
// fields' rules: "1,000" is a thousand; "2,5" and "1,00" are no number, "-5"
// and "0" lie below its range. The text stays as typed (never 25, 100 or 5),
// what the box's handler wrote from its last number goes, and the box is told
// of once it is left or Enter is pressed, never while it is typed in.
TEST_F(SheetFrame, ASpinBoxReadsTypedTextAsAFieldDoes)
{
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<NumericSpinBox *>(QStringLiteral("CountSpin"));
    ASSERT_NE(spin, nullptr);
    auto *twice = f(w, "TwiceEdit");
    struct Case {
        const char *typed;
        QString message;
    };
    const Case cases[] = {
        {"2,5", "The count must be a whole number: \"2,5\" is not one."},
        {"1,00", "The count must be a whole number: \"1,00\" is not one."},
        {"-5", "The count must be between 1 and "},
        {"0", "The count must be between 1 and "},
        {"1a5", "The count must be a whole number: \"1a5\" is not one."},
        {"123-4", "The count must be a whole number: \"123-4\" is not one."},
        {"5-", "The count must be a whole number: \"5-\" is not one."},
        {"12.5-", "The count must be a whole number: \"12.5-\" is not one."},
        {"1-2-3", "The count must be a whole number: \"1-2-3\" is not one."},
        // A fraction or an exponent giving one: whole numbers, with the
        // range where that is broken too.
        {"2.5", "The count must be a whole number: \"2.5\" is not one."},
        {"1e-5", "The count must be a whole number between 1 and "},
        {"5000.5", "The count must be a whole number between 1 and "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        spin->setFocus(Qt::TabFocusReason);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("7"));
        EXPECT_EQ(twice->text(), "14");
        spin->selectAll();
        const std::size_t before = env.messages.requests.size();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.typed)) << "the text typed stays";
        EXPECT_EQ(twice->text(), "") << "nothing computed from the number before";
        EXPECT_EQ(env.messages.requests.size(), before) << "no box while typing";
        pressTab(spin);
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), before + 1);
        EXPECT_TRUE(env.messages.requests.back().text.startsWith(c.message))
            << env.messages.requests.back().text.toStdString();
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.typed)) << "left as typed";
        EXPECT_EQ(twice->text(), "");
    }

    // Enter tells too; a thousand typed with its group separator is a thousand.
    spin->setFocus(Qt::TabFocusReason);
    spin->selectAll();
    const std::size_t before = env.messages.requests.size();
    QTest::keyClicks(spin, QStringLiteral("2,5"));
    QTest::keyClick(spin, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), before + 1);
    EXPECT_EQ(spin->text(), "2,5");
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("1,000"));
    EXPECT_EQ(spin->value(), 1000);
    EXPECT_EQ(twice->text(), "2000");
    // The arrows step from the last number held.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("x"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1001);
    EXPECT_EQ(twice->text(), "2002");
}

// Ctrl+Z takes back what was typed into a spin box, Ctrl+Shift+Z brings it
// back, as in a field; the box's handler follows each, and a number beyond
// the range brought back waits, as a typed one does, until the box is left.
TEST_F(SheetFrame, UndoAndRedoInASpinBoxAsInAField)
{
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<NumericSpinBox *>(QStringLiteral("CountSpin"));
    ASSERT_NE(spin, nullptr);
    auto *twice = f(w, "TwiceEdit");
    typeInto(spin, QStringLiteral("7"));
    ASSERT_EQ(twice->text(), "14");
    const QString held = spin->text();
    typeInto(spin, QStringLiteral("250"));
    ASSERT_EQ(twice->text(), "500");
    const std::size_t before = env.messages.requests.size();
    QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(spin->text(), held);
    EXPECT_EQ(twice->text(), "14");
    QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(spin->text(), "250");
    EXPECT_EQ(twice->text(), "500");
    EXPECT_EQ(env.messages.requests.size(), before) << "the handler's warning waits until the box is left";
    pressTab(spin);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(before), "More than 100.");

    // The same keys in a field.
    NumericEdit *field = f(w, "OtherEdit");
    typeInto(field, QStringLiteral("3"));
    typeInto(field, QStringLiteral("9"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "3");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "9");
}

// A field, a spin box that counts at every key and one that counts once it is
// left (as Date Finder's amounts do), whose sum a compute button writes.
constexpr Field TallyFields[] = {
    {.name = "ValueEdit", .rect = {90, 10, 100, 22}, .decimals = 0, .min = 0, .max = 1000, .what = "The value"},
    {.name = "SumEdit", .rect = {90, 100, 100, 22}, .decimals = 0, .kind = Kind::Result},
};
constexpr Control TallyControls[] = {
    SpinBox{.name = "CountSpin", .rect = {90, 40, 80, 22}, .min = 1, .max = 5000, .value = 1,
            .what = "The count"},
    SpinBox{.name = "AmountSpin", .rect = {90, 70, 80, 22}, .min = -999, .max = 9999,
            .what = "The amount", .qt = {{"keyboardTracking", false}}},
};
constexpr design::Button TallyButtons[] = {{.name = "SumBtn", .caption = "&Sum", .rect = {200, 10, 80, 26}}};

class TallyCalculator : public CalculatorFrame {
public:
    TallyCalculator()
        : CalculatorFrame(nullptr, smallWindow("Tally",
                                               Design{.fields = TallyFields, .buttons = TallyButtons,
                                                      .controls = TallyControls},
                                               "SumBtn", "ValueEdit"))
    {
        for (const char *name : {"CountSpin", "AmountSpin"})
            spinBox(name).onChange([](Sheet &s) { s.clear("SumEdit"); });
        buttonControl("SumBtn").onCompute([](Sheet &s) {
            s.set("SumEdit", s["ValueEdit"] + Number(s.index(QStringLiteral("CountSpin")))
                                 + Number(s.index(QStringLiteral("AmountSpin"))));
        });
    }
};

// Every input that holds a text that is no number (a field, a spin box, one
// that counts once it is left) keeps every key, says nothing while typed in,
// and is told once for that text: when it is left, on Enter or on the compute
// button, whatever was told before it (its emptying, another bad text); the
// same text left again says nothing, and a number in between starts over.
TEST_F(SheetFrame, EachBadTextIsToldOnceWhenItsInputIsLeftOrEnteredOrComputed)
{
    TallyCalculator w;
    showActive(w);
    NumericEdit *sum = f(w, "SumEdit");
    auto *button = w.findChild<QPushButton *>(QStringLiteral("SumBtn"));
    ASSERT_NE(button, nullptr);
    enum class Leave { Tab, Enter, Compute };
    // `typed` null: the input entered and left again as it stands.
    const struct {
        const char *typed;
        Leave leave;
        int told;   // messages it brings
    } steps[] = {
        {"1a5", Leave::Tab, 1},   {nullptr, Leave::Tab, 0},     {"$3", Leave::Tab, 1},
        {"2,5", Leave::Enter, 1}, {nullptr, Leave::Compute, 0}, {"123x", Leave::Compute, 1},
        {nullptr, Leave::Enter, 0}, {"7", Leave::Tab, 0},       {"1a5", Leave::Compute, 1},
        {"$1,200", Leave::Tab, 1},
    };
    for (const char *name : {"ValueEdit", "CountSpin", "AmountSpin"}) {
        auto *input = w.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(input, nullptr) << name;
        const auto shown = [input] {
            if (auto *spin = qobject_cast<QSpinBox *>(input))
                return spin->text();
            return static_cast<QLineEdit *>(input)->text();
        };
        // Emptied and left first, as the user clears a box before typing.
        emptyByKeys(input);
        pressTab(input);
        QApplication::processEvents();
        QString typed;
        for (const auto &step : steps) {
            SCOPED_TRACE(std::string(name) + " typed " + (step.typed ? step.typed : "nothing more"));
            const std::size_t before = env.messages.requests.size();
            if (step.typed) {
                typed = QString::fromLatin1(step.typed);
                typeInto(input, typed);
            } else {
                input->setFocus(Qt::TabFocusReason);
            }
            EXPECT_EQ(shown(), typed) << "every key kept";
            EXPECT_EQ(env.messages.requests.size(), before) << "no box while typing";
            switch (step.leave) {
            case Leave::Tab:
                pressTab(input);
                break;
            case Leave::Enter:
                QTest::keyClick(input, Qt::Key_Return);
                break;
            case Leave::Compute:
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            QApplication::processEvents();
            if (input->hasFocus()) {
                pressTab(input);
                QApplication::processEvents();
            }
            ASSERT_EQ(env.messages.requests.size(), before + step.told) << messagesSince(before);
            if (step.told == 0)
                continue;
            // Named by the row's own words; a spin box takes whole numbers.
            const QString what = w.fieldName(QString::fromLatin1(name));
            EXPECT_EQ(messagesSince(before), (qobject_cast<QSpinBox *>(input)
                                                  ? notAWholeNumberMessage(what, typed, {}, false)
                                                  : notANumberMessage(what, typed))
                                                 .toStdString());
            EXPECT_TRUE(what.startsWith(QLatin1String("The "))) << "its words, not its component name";
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(env.messages.requests.size(), before + 1) << "the compute tells no more";
            EXPECT_EQ(sum->text(), "") << "nothing computed beside a text that is no number";
        }
        typeInto(input, QStringLiteral("7"));
        pressTab(input);
        QApplication::processEvents();
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(sum->text(), "21") << "7 + 7 + 7, once every input holds a number again";
}

// Where "," is the decimal separator (German), "2,5" typed key by key is two
// and a half and "1.000" a thousand, in a field and in a spin box alike; "1,5"
// in a box of whole numbers is a number, but none it takes: it is told that
// it takes whole numbers.
TEST_F(SheetFrame, InAGermanLocaleTheCommaIsTheDecimalSeparatorAndThePointGroups)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
    {
        SheetCalculator w;
        showActive(w);
        typeInto(f(w, "AirEdit"), QStringLiteral("2,5"));
        EXPECT_EQ(*w.sheet()["AirEdit"], 2.5L);
        EXPECT_EQ(f(w, "SpreadEdit")->text(), "2,5");
        typeInto(f(w, "DepthEdit"), QStringLiteral("1.000"));
        EXPECT_EQ(*w.sheet()["DepthEdit"], 1000);
        EXPECT_EQ(f(w, "PressureEdit")->text(), "10000,00");
        pressTab(f(w, "DepthEdit"));
        QApplication::processEvents();
        EXPECT_EQ(messagesSince(0), "");
        // "2.5" is no number there, and the message says how one is written there;
        // a minus typed after the digits stays where it was typed.
        for (const char *typed : {"2.5", "12,5-"}) {
            SCOPED_TRACE(typed);
            const std::size_t before = env.messages.requests.size();
            typeInto(f(w, "AirEdit"), QString::fromLatin1(typed));
            EXPECT_EQ(f(w, "AirEdit")->text(), QString::fromLatin1(typed));
            EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
            pressTab(f(w, "AirEdit"));
            QApplication::processEvents();
            EXPECT_EQ(messagesSince(before), "The air temperature must be a number, such as 1234,5: \""
                                                 + std::string(typed) + "\" is not one.");
        }
    }
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<NumericSpinBox *>(QStringLiteral("CountSpin"));
    typeInto(spin, QStringLiteral("1.000"));
    EXPECT_EQ(spin->value(), 1000);
    EXPECT_EQ(f(w, "TwiceEdit")->text(), "2000");
    const std::size_t told = env.messages.requests.size();
    typeInto(spin, QStringLiteral("1,5"));
    EXPECT_EQ(spin->text(), "1,5");
    EXPECT_EQ(f(w, "TwiceEdit")->text(), "");
    pressTab(spin);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(told), "The count must be a whole number: \"1,5\" is not one.");
    // A fraction outside the range names the range too, in the user's form.
    typeInto(spin, QStringLiteral("6000,5"));
    pressTab(spin);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(told + 1), "The count must be a whole number between 1 and 5.000: \"6000,5\" is not one.");
}

// A line of four characters whose handler doubles its number, and a spin box.
// A careless handler reads the characters that fit (what a cutting line would
// have left); a sound one converts nothing from a text too long.
constexpr Field CodeFields[] = {
    {.name = "TwiceCodeEdit", .rect = {90, 40, 100, 22}, .decimals = 0, .kind = Kind::Result},
};
constexpr Control CodeControls[] = {
    Line{.name = "CodeEdit", .rect = {90, 10, 100, 22}, .maxLength = 4, .what = "The code"},
    SpinBox{.name = "PartsSpin", .rect = {90, 70, 80, 22}, .min = 1, .max = 99, .value = 1,
            .what = "The parts"},
};

class CodeCalculator : public CalculatorFrame {
public:
    explicit CodeCalculator(bool mindsLength)
        : CalculatorFrame(nullptr, smallWindow("Codes", Design{.fields = CodeFields, .controls = CodeControls}))
    {
        onKeyUp("CodeEdit", [mindsLength](Sheet &s) {
            bool read = false;
            const int code = s.text("CodeEdit").left(4).toInt(&read);
            s.set("TwiceCodeEdit", read && !(mindsLength && s.isTooLong("CodeEdit")) ? Number(code * 2) : Number());
        });
    }
};

// The battery's checks of lines past their length and of fractions in spin
// boxes: a handler that converts what fits of a text too long is caught,
// typed and pasted; a sound window passes both.
TEST_F(SheetFrame, TheBatteryCatchesALineThatConvertsWhatFitsOfATextTooLong)
{
    {
        CodeCalculator careless(false);
        showActive(careless);
        const std::string faults = lengthFaults(careless, env).join(QLatin1Char('\n')).toStdString();
        EXPECT_NE(faults.find("CodeEdit typed 111111111: TwiceCodeEdit shows \"2222\", converted from it"),
                  std::string::npos)
            << faults;
        EXPECT_NE(faults.find("CodeEdit pasted 111111111: TwiceCodeEdit shows \"2222\", converted from it"),
                  std::string::npos)
            << faults;
    }
    CodeCalculator sound(true);
    showActive(sound);
    EXPECT_EQ(lengthFaults(sound, env).join(QLatin1Char('\n')).toStdString(), "");
    auto *parts = sound.findChild<NumericSpinBox *>(QStringLiteral("PartsSpin"));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(spinFractionFaults(sound, parts, env).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(env.messages.requests.back().text,
              "The parts must be a whole number between 1 and 99: \"1e-5\" is not one.");
}

} // namespace
