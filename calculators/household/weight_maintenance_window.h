#pragma once
// The Weight Maintenance window: weight, height, age and basal metabolic rate,
// any one from the other three, and the daily Calories of an activity level.

#include "core/calculator_frame.h"

namespace velmar::household {

class TWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWeightDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
