#pragma once
// The Roman numerals window (TRomanNum): two operand rows, each a Roman
// numeral beside its decimal value, an operation, and the result row; logic in
// roman_numerals.h.

#include "core/calculator_frame.h"

namespace velmar::tools {

class TRomanNum : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRomanNum(QWidget *owner = nullptr);
};

} // namespace velmar::tools
