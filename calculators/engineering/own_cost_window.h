#pragma once
// The Cost of Ownership window: owning and operating cost per hour, kilometre or mile.

#include "calculators/engineering/own_cost.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TOwnCostDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TOwnCostDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
