#pragma once
// The Mechanical Advantage window: the theoretical advantage of eight simple machines.

#include "calculators/engineering/mechanical_advantage.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TWorkDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWorkDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
