#pragma once
// The Weight Maintenance window: weight, height, age and basal metabolic rate,
// any one from the other three, and the daily Calories of an activity level.

#include "calculators/household/weight_maintenance.h"
#include "core/calculator_frame.h"

class QComboBox;

namespace velmar::health {

class TWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWeightDlg(QWidget *owner = nullptr);

private:
    WeightMaintenance m_logic;
    QComboBox *ALCombo;
};

} // namespace velmar::health
