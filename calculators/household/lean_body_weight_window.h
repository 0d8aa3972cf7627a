#pragma once
// The Lean Body Weight window: the lean body weight of a man or a woman from
// height and weight, and the weight or the height that gives a lean weight.

#include "core/calculator_frame.h"

namespace velmar::household {

class TLeanBodyWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLeanBodyWeightDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
