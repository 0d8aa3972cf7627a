#pragma once
// The Ideal Body Weight window: the range of ideal body weights of a man or a
// woman for a body height.

#include "calculators/household/ideal_body_weight.h"
#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar::health {

class TIdealBodyWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIdealBodyWeightDlg(QWidget *owner = nullptr);

private:
    void showRanges();

    IdealBodyWeight m_logic;
    QComboBox *Sex;
    QLineEdit *IBWlbEdit;
    QLineEdit *IBWkgEdit;
};

} // namespace velmar::health
