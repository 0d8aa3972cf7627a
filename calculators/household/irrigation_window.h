#pragma once
// The Irrigation window: rate of water delivery, area, depth of water and
// time, each in several units; Solve finds the fourth from three.

#include "core/calculator_frame.h"

namespace velmar::household {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &irrigationDesign();

class TIrrigDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIrrigDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
