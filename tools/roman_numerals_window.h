#pragma once
// The Roman numerals window (TRomanNum): two operand rows, each a Roman
// numeral beside its decimal value, an operation, and the result row; logic in
// roman_numerals.h.

#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar {

class TRomanNum : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRomanNum(QWidget *owner = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void romanKeyUp(QLineEdit *roman, NumericEdit *decimal);
    void decimalKeyUp(NumericEdit *decimal, QLineEdit *roman);
    void computeResult();

    QLineEdit *RomanEdit;
    QLineEdit *Roman2Edit;
    QLineEdit *RomanEqualEdit;
    NumericEdit *DecimalEdit;
    NumericEdit *Decimal2Edit;
    NumericEdit *DecimalEqualEdit;
    QComboBox *FunctionPick;
};

} // namespace velmar
