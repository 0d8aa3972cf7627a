#pragma once
// The Irrigation window: rate of water delivery, area, depth of water and
// time, each in several units; Solve finds the fourth from three.

#include "core/calculator_frame.h"

namespace velmar::household {

class TIrrigDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIrrigDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
