#pragma once
// The Ideal Body Weight window: the ideal weight range of a man or a woman for
// a height.

#include "core/calculator_frame.h"

namespace velmar::household {

class TIdealBodyWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIdealBodyWeightDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
