#pragma once
// The Calorie Burning window: body weight, exercise time and the energy one of
// 243 activities burns; one of the three from the other two.

#include "calculators/household/calories_burned.h"
#include "core/calculator_frame.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace velmar::health {

class TCalBurnDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCalBurnDlg(QWidget *owner = nullptr);

private:
    CaloriesBurned m_logic;
    QComboBox *TypeBox;
    QButtonGroup *CalcTypeGroup;
    QLabel *NoActivityLabel;
};

} // namespace velmar::health
