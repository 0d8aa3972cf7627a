#include "platform/numeric_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;

TEST(NumericEdit, ShowsValueWithItsDecimals)
{
    struct Case { long double v; int decimals; QChar sep; const char *text; };
    const Case cases[] = {
        {3.0L, 3, '.', "3.000"}, {0, 2, '.', "0.00"}, {2.345678L, 5, '.', "2.34568"},
        {-1.5L, 0, '.', "-2"}, {1234567.891L, 2, '.', "1234567.89"}, {-0.001L, 2, '.', "0.00"},
        {12.5L, 1, ',', "12,5"}, {99.999L, 2, '.', "100.00"},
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

TEST(NumericEdit, TypingKeepsANumberAndMinusTogglesTheSign)
{
    NumericEdit edit(nullptr, 2);
    edit.setDecimalSeparator(',');
    edit.clear();
    QTest::keyClicks(&edit, "12a,5,x7");
    EXPECT_EQ(edit.text(), "12,57") << "letters refused, one separator only";
    QTest::keyClick(&edit, Qt::Key_Minus);
    EXPECT_EQ(edit.text(), "-12,57");
    EXPECT_EQ(edit.value(), -12.57L);
    QTest::keyClick(&edit, Qt::Key_Minus);
    EXPECT_EQ(edit.text(), "12,57");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12,5");

    // Deleting every digit leaves 0, never an empty field; a pasted word is refused.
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
    EXPECT_EQ(edit.text(), "12,5");

    NumericEdit whole(nullptr, 0);
    whole.clear();
    QTest::keyClicks(&whole, "4.2");
    EXPECT_EQ(whole.text(), "42") << "no separator in a field without decimals";
}
