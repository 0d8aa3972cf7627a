#pragma once
// The number-base converter (TBaseConv): a whole number of 32 bits in decimal,
// hexadecimal, binary and octal, converted on every key that edits a field;
// logic in number_bases.h.

#include "core/calculator_frame.h"

namespace velmar::tools {

class TBaseConv : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBaseConv(QWidget *owner = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace velmar::tools
