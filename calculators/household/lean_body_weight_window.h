#pragma once
// The Lean Body Weight window: the lean body weight of a man or a woman from
// height and weight, and the weight or height that gives a lean body weight.

#include "calculators/household/lean_body_weight.h"
#include "core/calculator_frame.h"

class QComboBox;
class QLabel;

namespace velmar::health {

class TLeanBodyWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLeanBodyWeightDlg(QWidget *owner = nullptr);

private:
    LeanBodyWeight m_logic;
    QComboBox *Sex;
    QLabel *NoSolutionLabel;
};

} // namespace velmar::health
