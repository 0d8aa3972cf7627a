#pragma once
// The Irrigation window: rate, area, depth and time of watering, converted
// between units as typed; Solve finds the fourth quantity from three.

#include "calculators/household/irrigation.h"
#include "core/calculator_frame.h"

namespace velmar::household {

class TIrrigDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIrrigDlg(QWidget *owner = nullptr);

private:
    Irrigation m_logic;
};

} // namespace velmar::household
