#pragma once
// The fraction calculator window (TFraction): a decimal value as a whole number
// and a fraction of the chosen denominator with its remainder, and a typed
// fraction back as a decimal value; logic in fractions.h.

#include "core/calculator_frame.h"

namespace velmar::numbers {

class TFraction : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFraction(QWidget *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace velmar::numbers
