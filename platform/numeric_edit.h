#pragma once
// The calculators' numeric field: holds one number and shows it right-aligned in
// fixed point with exactly `decimals` places (0 to 9), the user's decimal
// separator and no thousands separator. Typing is limited to digits, one decimal
// separator and "-", which toggles the sign, so the text stays a number. Reading
// the value parses the text shown, so a value read back is the shown value.
// The maximum is kept for the window's design but not enforced.

#include <QLineEdit>

#include <stdexcept>

namespace velmar {

// Raised by NumericEdit::value() when the field holds no number (for instance an
// emptied field). The calculator frame shows its message in an error box.
class NumericConversionError : public std::runtime_error {
public:
    explicit NumericConversionError(const QString &text);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(QWidget *parent = nullptr, int decimals = 2);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    long double maxValue() const { return m_maxValue; }
    void setMaxValue(long double max) { m_maxValue = max; }

    // The number shown; throws NumericConversionError when the text is not a number.
    long double value() const;
    // True and the value when the text is a number.
    bool tryValue(long double &v) const;
    void setValue(long double v);

    // The text a value gets in a field of `decimals` places with separator `sep`.
    static QString formatValue(long double v, int decimals, QChar sep);
    static bool parseValue(const QString &text, QChar sep, long double &v);

    QChar decimalSeparator() const { return m_separator; }
    void setDecimalSeparator(QChar sep);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_decimals = 2;
    long double m_maxValue = 0;
    QChar m_separator;
};

} // namespace velmar
