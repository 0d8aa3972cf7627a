#pragma once
// The calculators' numeric field: holds one number and shows it right-aligned in
// fixed point with exactly `decimals` places (0 to 10), the user's decimal
// separator and no thousands separator; a value that is not zero but would show
// as zero is shown with its significant digits (fieldValueText). Reading the
// value parses the text shown, so a value read back is the shown value.
//
// Numbers are read by the one reader of typed numbers (platform/field_number.h):
// the user's decimal separator, and the other one of "," and "." between groups
// of three digits ("1,000" and "12,345.6" where "." is the decimal separator).
// A text of another shape ("2,5" there) is no number, never another value.
//
// Typing, as a user expects it:
//   - A field that gets the focus (Tab, the window's first focus) or is clicked
//     into while it shows its zero value has its text selected, so the first key
//     replaces it.
//   - Typing over a selection replaces the selection. No key moves another
//     character: a "-" or "+" goes where it is typed, so one typed after the
//     first character (and not right after an exponent's "e") makes the text
//     no number ("123-4", "5-"), to be told of as a letter would be.
//   - Every key typed goes in: a character that cannot be part of a number
//     ("$", a letter, a sign in the middle) stays where it was typed, as do
//     characters beyond the typing limit; the field beeps when its text stops
//     being (the beginning of) a number, and the window tells of it when the
//     field is left (readsAsTyped(), isTooLong()). No key is lost, none opens
//     a box. An unfinished group of digits ("1,00") is no number either, until
//     more digits make it one. A decimal separator in a field without
//     decimals is taken; the number is rounded to the field's decimals when
//     it loses the focus, as is a number typed with an exponent or more
//     decimals than the field shows. A text without a digit ("-", "") becomes
//     0 then. normalised() tells that the text was so changed.
//   - Deleting every digit leaves 0, selected.
//   - The typing limit bounds what the user types or pastes, not what the window
//     shows: a computed value longer than it is shown whole.
// While the window recomputes from a key release in this field, holdText() keeps
// the text as the user typed it: setValue() then leaves it alone.
//
// With emptyAllowed (the calculators on the field sheet), a field may hold
// nothing: deleting every digit, or leaving a lone "-", leaves it empty, and an
// empty field has no value.
//
// A value set that is too wide for the field is shown in a shorter form that
// fits (fewer decimals, then fewer significant digits in exponent form), never
// cut; it is fitted again when the field's size or font changes.

#include "platform/field_number.h"

#include <QLineEdit>
#include <QSpinBox>

class QFontMetrics;

#include <optional>

namespace velmar {

class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(QWidget *parent = nullptr, int decimals = 2);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    // The most characters the user may type into the field (0: no limit). Used in
    // place of QLineEdit's maximum length, which would also cut the values set.
    int typingLimit() const { return m_typingLimit; }
    void setTypingLimit(int characters) { m_typingLimit = characters > 0 ? characters : NoTypingLimit; }

    // The number shown; throws NumericConversionError when the text is not a number.
    long double value() const;
    // True and the value when the text is a number.
    bool tryValue(long double &v) const;
    // True when the text is a number (not "", "-" or another unfinished text).
    bool holdsNumber() const;
    void setValue(long double v);
    // The text of the value 0 in this field ("0.00" with two decimals).
    QString zeroText() const;
    // Empties the field (what a result with no value shows).
    void clearValue();
    // True while the field shows the value last set (or the emptiness last set),
    // not something typed since.
    bool showsSetValue() const { return !m_computedText.isNull() && text() == m_computedText; }
    // The full text of the value last set, before it was fitted to the width.
    QString setValueText() const { return m_fullText; }

    // The width in pixels the field has for its text.
    int textWidthAvailable() const;

    // While one of these lives, a field whose size or lettering changes is
    // fitted once, when the last of them ends, rather than at every change (a
    // window scaled to its size changes both for every field, one after the
    // other). A value set meanwhile is still fitted at once.
    class FittingDeferred {
    public:
        FittingDeferred();
        ~FittingDeferred();
        FittingDeferred(const FittingDeferred &) = delete;
        FittingDeferred &operator=(const FittingDeferred &) = delete;
    };

    void setEmptyAllowed(bool on) { m_emptyAllowed = on; }

    // While held, setValue() does not change the text (see above).
    void holdText(bool hold) { m_held = hold; }
    bool isTextHeld() const { return m_held; }

    // The text a value gets in a field of `decimals` places with separator `sep`.
    static QString formatValue(long double v, int decimals, QChar sep);
    // Reads a typed number (platform/field_number.h): `sep` the decimal
    // separator, the other one of "," and "." groups digits in threes.
    static bool parseValue(const QString &text, QChar sep, long double &v);
    // True when `text` is a number or the beginning of one ("", "-", "1.", "1e-", "1,00").
    static bool isNumberBeginning(const QString &text, QChar sep);

    QChar decimalSeparator() const { return m_separator; }
    QChar groupSeparator() const;
    void setDecimalSeparator(QChar sep);

    // True while the text is a number or the beginning of one, within the
    // typing limit: what the user typed still reads as a number.
    bool readsAsTyped() const;
    // True when the user typed more characters than the typing limit.
    bool isTooLong() const;

signals:
    // The field rounded or completed the typed text when it lost the focus.
    void normalised();
    // The user left the field for another control of the window (not when the
    // window itself lost the focus).
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void editByKey(QKeyEvent *event);
    void showFitted();
    // Fitted again for a new size or lettering: now, or when the deferral ends.
    void refit();
    void typeCharacter(QChar c);
    void insertTyped(const QString &s);
    bool showsZero() const;
    int typedDecimals() const;

    static constexpr int NoTypingLimit = 32767;
    int m_decimals = 2;
    int m_typingLimit = NoTypingLimit;
    QChar m_separator;
    bool m_held = false;
    bool m_refitPending = false;
    bool m_emptyAllowed = false;
    bool m_computedKnown = false;
    long double m_computed = 0;
    QString m_computedText;
    QString m_fullText;
    // What the shown text was last fitted for (showFitted).
    struct Fitting {
        long double value;
        int decimals;
        QChar separator;
        int room;
        QFont font;
        int dpi;
        bool readOnly;
        int typingLimit;
        bool operator==(const Fitting &) const = default;
    };
    std::optional<Fitting> m_fitted;
    QString m_fittedText;
};

// Whatever the user pastes into `line` (keys, its menu, a drop) stays on one
// line: pastedOnOneLine (platform/field_number.h), the caret kept after what
// was pasted.
void keepOnOneLine(QLineEdit *line);

// A spin box of whole numbers that reads what is typed as a numeric field does:
// with the one reader of typed numbers (platform/field_number.h), so "1,000"
// is a thousand and "2,5" (where "." is the decimal separator) no number.
// Every key typed stays in the box, whatever it makes ("2,5", "-5" below the
// least, a letter): the box never rewrites the text while it is typed in, nor
// when it is left holding something it cannot take; its window tells of that
// text when the box is left (typedText(), readsWholeNumber()). The arrows step
// from the last whole number the box held. Undo and Redo (Ctrl+Z,
// Ctrl+Shift+Z) work on what was typed, as in a field; a pasted line break
// does not stay (keepOnOneLine).
class NumericSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit NumericSpinBox(QWidget *parent = nullptr);

    // The text typed, without the blanks around it.
    QString typedText() const;
    // The whole number typed, when the text is one within the range.
    bool readsWholeNumber(int &value) const;

    // The whole number a typed text reads as with the decimal separator `sep`
    // (in any range); nothing for no number or a number with decimals.
    static std::optional<long long> wholeNumber(const QString &text, QChar sep);

signals:
    // A key changed the text typed but not the number held (a text that is
    // no whole number in range, or one back at the same number).
    void typedWithoutValue();
    // The user left the box for another control of the window, or pressed
    // Enter in it.
    void committed();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;
    void focusOutEvent(QFocusEvent *event) override;
    void stepBy(int steps) override;

private:
    QChar m_separator;
    bool m_inKeyPress = false;
};

} // namespace velmar
