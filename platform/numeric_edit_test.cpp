#include "platform/numeric_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;

TEST(NumericEdit, ShowsValueWithItsDecimals)
{
    struct Case { long double v; int decimals; QChar sep; const char *text; };
    const Case cases[] = {
        {3.0L, 3, '.', "3.000"}, {0, 2, '.', "0.00"}, {2.345678L, 5, '.', "2.34568"},
        {-1.5L, 0, '.', "-2"}, {1234567.891L, 2, '.', "1234567.89"}, {-0.001L, 2, '.', "-0.001"},
        {12.5L, 1, ',', "12,5"}, {99.999L, 2, '.', "100.00"}, {1.0L / 3, 10, '.', "0.3333333333"},
        {2.5L, 12, '.', "2.5000000000"},   // ten places at most
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumericEdit::formatValue(c.v, c.decimals, c.sep), c.text) << c.text;
}

TEST(NumericEdit, ReadsTheValueShown)
{
    NumericEdit edit(nullptr, 2);
    edit.setDecimalSeparator('.');
    edit.setValue(1.0L / 3.0L);
    EXPECT_EQ(edit.text(), "0.33");
    EXPECT_EQ(edit.value(), 0.33L);
    edit.setText("");
    EXPECT_THROW(edit.value(), NumericConversionError);
    edit.setText("abc");
    try {
        edit.value();
        FAIL();
    } catch (const NumericConversionError &e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid floating point value");
    }
    for (const char *bad : {"inf", "nan", "0x10", "1.2.3", "--1"}) {
        long double v = 0;
        EXPECT_FALSE(NumericEdit::parseValue(bad, '.', v)) << bad;
    }
}

TEST(NumericEdit, TypingKeepsEveryKeyAndASignStaysWhereTyped)
{
    NumericEdit edit(nullptr, 2);
    edit.setDecimalSeparator(',');
    edit.clear();
    QTest::keyClicks(&edit, "12a,5,x7");
    EXPECT_EQ(edit.text(), "12a,5,x7") << "no key lost";
    EXPECT_FALSE(edit.readsAsTyped());
    EXPECT_FALSE(edit.holdsNumber());
    edit.clear();
    QTest::keyClicks(&edit, "12,57");
    EXPECT_TRUE(edit.readsAsTyped());
    QTest::keyClick(&edit, Qt::Key_Minus);
    EXPECT_EQ(edit.text(), "12,57-") << "the minus stays at the end, where it was typed";
    EXPECT_FALSE(edit.readsAsTyped());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    edit.home(false);
    QTest::keyClick(&edit, Qt::Key_Minus);
    EXPECT_EQ(edit.text(), "-12,57") << "typed before the first digit, it is the sign";
    EXPECT_EQ(edit.value(), -12.57L);
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "-12,5");

    // Deleting every digit leaves 0, never an empty field; a pasted word stays,
    // no number.
    edit.setText("5");
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.value(), 0.0L);
    edit.setText("-7");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "0");
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.text(), "3") << "the 0 left behind is selected, so typing replaces it";
    edit.setText("12,5");
    edit.selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "abc");
    EXPECT_FALSE(edit.holdsNumber());
}

// Two fields in a shown window, for typing with real key and mouse events.
class NumericEditTyping : public ::testing::Test {
protected:
    QWidget window;
    NumericEdit *first = new NumericEdit(&window, 5);
    NumericEdit *second = new NumericEdit(&window, 0);

    void SetUp() override
    {
        first->setDecimalSeparator('.');
        second->setDecimalSeparator('.');
        first->setGeometry(10, 10, 120, 24);
        second->setGeometry(10, 40, 120, 24);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void click(NumericEdit *e, int x = -1)
    {
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(x < 0 ? e->width() / 2 : x, e->height() / 2));
    }
};

TEST_F(NumericEditTyping, AZeroFieldIsSelectedWhenItGetsTheFocusSoTheFirstKeyReplacesIt)
{
    click(first);
    QTest::keyClicks(first, "100");
    EXPECT_EQ(first->text(), "100") << "a click into 0.00000, then 100";
    EXPECT_EQ(first->value(), 100.0L);

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    QTest::keyClicks(second, "12");
    EXPECT_EQ(second->text(), "12") << "Tab into 0, then 12";

    // A field holding a number keeps it: the click places the caret.
    click(first, first->width() - 2);
    EXPECT_FALSE(first->hasSelectedText());
    QTest::keyClicks(first, "5");
    EXPECT_EQ(first->text(), "1005");

    // The window's own focus (no click, no Tab) selects a zero field too.
    second->setValue(0);
    second->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(second, "7");
    EXPECT_EQ(second->text(), "7");
}

TEST_F(NumericEditTyping, TypingOverASelectionReplacesItTheMinusToo)
{
    struct Case {
        const char *before;
        int selectFrom, selectLength;   // -1: no selection, caret at the end; length 0: the caret there
        const char *typed;
        const char *after;
    };
    const Case cases[] = {
        {"1", 0, 1, "-5", "-5"},              // Ctrl+A then -5 over 1
        {"0.00000", 0, 7, "-5", "-5"},
        {"123", 1, 2, "-", "1-"},             // "1-" is no number, but typed
        {"123", 0, 2, "-", "-3"},
        {"36", -1, 0, "-", "36-"},            // no selection: typed where the caret is
        {"-36", -1, 0, "-", "-36-"},
        {"36", 0, 0, "-", "-36"},             // caret before the first digit: the sign
        {"1e", -1, 0, "+3", "1e+3"},
        {"1e", -1, 0, "-3", "1e-3"},          // after e: the exponent's sign
        {"", -1, 0, "-2", "-2"},
        {"12.5", 0, 4, ".5", "0.5"},          // a separator at the start gets its 0
        {"0", -1, 0, "7", "7"},               // a lone 0 gives way to the first digit
        {"1", -1, 0, "e3", "1e3"},            // an exponent is typed as it is
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
        first->setFocus();
        first->setText(c.before);
        if (c.selectFrom >= 0 && c.selectLength > 0)
            first->setSelection(c.selectFrom, c.selectLength);
        else if (c.selectFrom >= 0)
            first->setCursorPosition(c.selectFrom);
        else
            first->end(false);
        QTest::keyClicks(first, c.typed);
        EXPECT_EQ(first->text(), c.after);
    }
    first->setText("1");
    first->end(false);
    QTest::keyClicks(first, "e3");
    EXPECT_EQ(first->value(), 1000.0L) << "1e3 is a thousand, never 13";
}

// A text the user typed is never taken for the value set before, even where it
// reads the same: a set 0, a 1 typed over it, then a 0 typed over the 1 is a
// typed 0; so is a set value deleted and typed again, or pasted.
TEST_F(NumericEditTyping, ATypedTextIsNoSetValueEvenWhereItReadsTheSame)
{
    struct Case {
        const char *set;
        const char *firstTyping;
        const char *thenTyped;
    };
    const Case cases[] = {{"0", "1", "0"}, {"51", "5", "51"}, {"7", "", "7"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.set) + " then " + c.firstTyping + " then " + c.thenTyped);
        second->setEmptyAllowed(true);
        second->setValue(QString::fromLatin1(c.set).toInt());
        ASSERT_TRUE(second->showsSetValue());
        second->setFocus();
        second->selectAll();
        if (*c.firstTyping)
            QTest::keyClicks(second, c.firstTyping);
        else
            QTest::keyClick(second, Qt::Key_Backspace);
        second->selectAll();
        QTest::keyClicks(second, c.thenTyped);
        EXPECT_EQ(second->text(), QString::fromLatin1(c.set));
        EXPECT_FALSE(second->showsSetValue());
    }
    second->setValue(3);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    second->setFocus();
    second->selectAll();
    QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->text(), QStringLiteral("3"));
    EXPECT_FALSE(second->showsSetValue()) << "pasted";
}

// No key is lost and none is refused: what cannot be part of a number stays
// where it was typed, and the field says that its text no longer reads as one.
TEST_F(NumericEditTyping, EveryCharacterTypedStaysTheFieldTellsWhetherItIsStillANumber)
{
    struct Case {
        const char *typed;
        const char *shown;
        bool reads;   // a number, or the beginning of one
    };
    const Case cases[] = {
        {"12a.5.x7", "12a.5.x7", false},
        {"$1,200", "$1,200", false},
        {"1a5", "1a5", false},
        {"123-4", "123-4", false},  // a sign stays where it was typed
        {"5-", "5-", false},
        {"12.5-", "12.5-", false},
        {"1-2-3", "1-2-3", false},
        {"12+3", "12+3", false},
        {"-5", "-5", true},
        {"1e-5", "1e-5", true},     // the exponent's sign is in its place
        {"12.57ee", "12.57ee", false},
        {"12.57e", "12.57e", true},
        {"1,2", "1,2", true},       // a group still being typed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        first->clear();
        click(first);
        QTest::keyClicks(first, c.typed);
        EXPECT_EQ(first->text(), c.shown);
        EXPECT_EQ(first->readsAsTyped(), c.reads);
    }

    // Beyond the typing limit the characters stay too; the field is too long.
    first->setTypingLimit(4);
    first->setText("1234");
    first->end(false);
    EXPECT_FALSE(first->isTooLong());
    QTest::keyClicks(first, "5");
    EXPECT_EQ(first->text(), "12345");
    EXPECT_TRUE(first->isTooLong());
    EXPECT_FALSE(first->readsAsTyped());

    // A pasted word stays; deleting every digit leaves 0, selected.
    first->setTypingLimit(0);
    first->setText("12.5");
    first->selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "abc");
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Delete);
    EXPECT_EQ(first->text(), "0");
    QTest::keyClicks(first, "3");
    EXPECT_EQ(first->text(), "3");
}

TEST_F(NumericEditTyping, ThousandsAreGroupedByTheOtherSeparatorAndNeverReadAsDecimals)
{
    // "." the decimal separator: "," only between groups of three digits.
    click(first);
    QTest::keyClicks(first, "1,000");
    EXPECT_EQ(first->text(), "1,000");
    EXPECT_EQ(first->value(), 1000.0L);
    QTest::keyClicks(first, "0");
    EXPECT_EQ(first->text(), "1,0000") << "a fourth digit after the group separator stays";
    EXPECT_FALSE(first->holdsNumber()) << "never 10000 nor 1";
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, ".5");
    EXPECT_EQ(first->value(), 1000.5L);

    // An open group is no number, and leaving the field keeps it as typed:
    // never 2.5, never 0.
    first->setFocus(Qt::TabFocusReason);
    first->selectAll();
    QTest::keyClicks(first, "2,5");
    EXPECT_EQ(first->text(), "2,5");
    EXPECT_FALSE(first->holdsNumber());
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->text(), "2,5");
    EXPECT_FALSE(first->holdsNumber());

    // "," the decimal separator: "." groups.
    first->setDecimalSeparator(',');
    first->setFocus(Qt::TabFocusReason);
    first->selectAll();
    QTest::keyClicks(first, "12.345,6");
    EXPECT_EQ(first->text(), "12.345,6");
    EXPECT_EQ(first->value(), 12345.6L);
}

// The typing limit is the user's, not the window's: a computed value longer
// than the field's limit shows whole (11 feet stays "11" in a field of one
// character), while a text typed or pasted beyond it is too long (and kept).
// A value set is shown in no more characters than the field takes typed where
// some form of it fits them (fewer decimals, then fewer significant digits),
// and read as it was set; one that no form fits is shown whole, not cut. A
// result, which is never typed into, shows its decimals.
TEST_F(NumericEditTyping, TheTypingLimitBoundsTypingAndTheValuesShown)
{
    first->setDecimals(0);
    first->setTypingLimit(1);
    first->setValue(11);
    EXPECT_EQ(first->text(), "11");
    EXPECT_EQ(first->value(), 11);
    EXPECT_FALSE(first->isTooLong());
    first->setDecimals(2);
    first->setTypingLimit(7);
    first->setValue(10020.7L);
    EXPECT_EQ(first->text(), "10020.7");
    first->setTypingLimit(5);
    first->setValue(10020.7L);
    EXPECT_EQ(first->text(), "10021");
    EXPECT_EQ(first->value(), 10020.7L);
    first->setReadOnly(true);
    first->setValue(10020.7L);
    EXPECT_EQ(first->text(), "10020.70");
    EXPECT_FALSE(first->isTooLong());
    first->setReadOnly(false);
    first->setTypingLimit(4);

    click(first);
    first->selectAll();
    QTest::keyClicks(first, "12345");
    EXPECT_EQ(first->text(), "12345");
    EXPECT_TRUE(first->isTooLong());
    first->selectAll();
    QApplication::clipboard()->setText("98765");
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "98765");
    EXPECT_TRUE(first->isTooLong());
    first->selectAll();
    QApplication::clipboard()->setText("987");
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "987");
    EXPECT_FALSE(first->isTooLong());
    // Deleting from a shown value longer than the limit (no form of it fits
    // the limit) is typing too.
    first->setDecimals(0);
    first->setTypingLimit(1);
    first->setValue(11);
    first->end(false);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "1");
}

TEST_F(NumericEditTyping, LeavingTheFieldRoundsToItsDecimalsAndCompletesAnUnfinishedNumber)
{
    QSignalSpy normalised(second, &NumericEdit::normalised);
    // A decimal point in a whole-number field is taken, not dropped: 0.5 stays
    // half a unit while typed and is rounded when the field is left.
    click(second);
    QTest::keyClicks(second, "0.5");
    EXPECT_EQ(second->text(), "0.5");
    EXPECT_EQ(second->value(), 0.5L);
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(second->text(), "1");
    EXPECT_EQ(normalised.count(), 1);

    struct Case { const char *typed; const char *left; };
    const Case cases[] = {
        {"2.123456", "2.12346"}, {"1e3", "1000.00000"}, {"29.", "29.00000"}, {"-", "0.00000"},
        {"100", "100"},   // a number within the field's decimals stays as typed
    };
    for (const Case &c : cases) {
        first->setFocus(Qt::TabFocusReason);
        first->selectAll();
        QTest::keyClicks(first, c.typed);
        second->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(first->text(), c.left) << c.typed;
    }
}

TEST_F(NumericEditTyping, AHeldFieldKeepsItsText)
{
    click(first);
    QTest::keyClicks(first, "1.");
    first->holdText(true);
    first->setValue(0);
    EXPECT_EQ(first->text(), "1.");
    first->holdText(false);
    first->setValue(0);
    EXPECT_EQ(first->text(), "0.00000");
}

TEST(NumericEdit, KnowsTheBeginningsOfNumbers)
{
    for (const char *yes : {"", "-", ".", "-.", "1", "1.", "1.5", ".5", "1e", "1e-", "1E+5", "-0.5e-3"})
        EXPECT_TRUE(NumericEdit::isNumberBeginning(yes, '.')) << yes;
    for (const char *no : {"e5", "1-", "--1", "1.2.3", "1e5.", "a", "1 2", ".e", "1e5e"})
        EXPECT_FALSE(NumericEdit::isNumberBeginning(no, '.')) << no;
    EXPECT_TRUE(NumericEdit::isNumberBeginning("1,5", ','));
    // The other separator groups digits in threes: "1.5" where "," is the
    // decimal separator may still become 1.500, but it is no number.
    EXPECT_TRUE(NumericEdit::isNumberBeginning("1.5", ','));
    EXPECT_FALSE(NumericEdit::isNumberBeginning("1.5,2", ','));
    EXPECT_TRUE(NumericEdit::isNumberBeginning("1,23", '.'));
    EXPECT_FALSE(NumericEdit::isNumberBeginning("1,2345", '.'));
    long double v = 0;
    EXPECT_FALSE(NumericEdit::parseValue("2.25", ',', v));
    EXPECT_TRUE(NumericEdit::parseValue("2.250", ',', v));
    EXPECT_EQ(v, 2250.0L);
    EXPECT_TRUE(NumericEdit::parseValue("2,25", ',', v));
    EXPECT_EQ(v, 2.25L);
    EXPECT_FALSE(NumericEdit::parseValue("2,2.5", ',', v));
    EXPECT_TRUE(NumericEdit::parseValue("1,000", '.', v));
    EXPECT_EQ(v, 1000.0L);
}

TEST_F(NumericEditTyping, AFieldThatMayBeEmptyIsLeftEmptyWhenItsDigitsAreDeleted)
{
    first->setEmptyAllowed(true);
    click(first);
    QTest::keyClicks(first, "12");
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "");
    EXPECT_FALSE(first->holdsNumber());
    // A lone minus left behind is no number either: the field is left empty.
    QTest::keyClicks(first, "-");
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(first->text(), "");
    // Without it (the older windows), deleting every digit leaves 0.
    click(second);
    QTest::keyClicks(second, "7");
    QTest::keyClick(second, Qt::Key_Backspace);
    EXPECT_EQ(second->text(), "0");
}

TEST_F(NumericEditTyping, AValueTooWideForTheFieldIsShownShorterNeverCut)
{
    const QFontMetrics metrics = first->fontMetrics();
    struct Case {
        long double value;
        const char *full;
    };
    // Values that fit are shown as always (read back as shown); the others shorter.
    const Case cases[] = {{8.3333333333333333e898L, nullptr}, {-123456789012.34567L, nullptr}, {1.0L / 3, "0.33333"},
                          {7.25e300L, nullptr}};
    for (const Case &c : cases) {
        first->setValue(c.value);
        const QString shown = first->text();
        EXPECT_LE(metrics.horizontalAdvance(shown), first->textWidthAvailable()) << shown.toStdString();
        EXPECT_EQ(first->setValueText(), NumericEdit::formatValue(c.value, 5, '.')) << "the full text for reports";
        if (c.full) {
            EXPECT_EQ(shown, c.full);
            continue;
        }
        // The figure shown is the value's, to the digits it keeps, and the value
        // is read as it was set, not from the shortened text.
        long double back = 0;
        ASSERT_TRUE(NumericEdit::parseValue(shown, '.', back)) << shown.toStdString();
        EXPECT_NEAR(double(back / c.value), 1.0, 0.01) << shown.toStdString();
        EXPECT_EQ(first->value(), c.value);
    }
    // Wider again, the field shows the whole text once more.
    first->setValue(-123456789012.34567L);
    first->resize(first->width() * 3, first->height());
    EXPECT_EQ(first->text(), "-123456789012.34567");
}

// A window scaled to its size changes every field's size and lettering one
// after the other: in a deferral each field is fitted once, at its end, to what
// it then has, as a field changed outside one shows after each change.
TEST(NumericEdit, AFieldChangedInADeferralIsFittedOnceWhenItEnds)
{
    QWidget window;
    NumericEdit deferred(&window, 5), atOnce(&window, 5);
    QFont larger = deferred.font();
    larger.setPixelSize(20);
    for (NumericEdit *e : {&deferred, &atOnce}) {
        e->setDecimalSeparator('.');
        e->setGeometry(0, 0, 200, 24);
        e->setValue(1.0L / 3);
    }
    window.show();
    ASSERT_EQ(deferred.text(), "0.33333");
    QSignalSpy changes(&deferred, &QLineEdit::textChanged);
    {
        const NumericEdit::FittingDeferred once;
        deferred.resize(60, 24);
        deferred.setFont(larger);
        EXPECT_EQ(deferred.text(), "0.33333") << "not yet fitted";
        {
            const NumericEdit::FittingDeferred nested;
            deferred.resize(50, 24);
        }
        EXPECT_EQ(changes.count(), 0) << "the inner deferral is not the end";
    }
    atOnce.resize(60, 24);
    atOnce.setFont(larger);
    atOnce.resize(50, 24);
    EXPECT_NE(atOnce.text(), "0.33333") << "too wide for 50 pixels";
    EXPECT_EQ(deferred.text(), atOnce.text());
    EXPECT_EQ(changes.count(), 1);

    // A value set meanwhile is shown at once.
    const NumericEdit::FittingDeferred once;
    deferred.setValue(2);
    atOnce.setValue(2);
    EXPECT_EQ(deferred.text(), atOnce.text());
}
