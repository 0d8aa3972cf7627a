#pragma once
// The Calorie Burning window: body weight, exercise time and the energy an
// activity burns, one of the three from the other two.

#include "core/calculator_frame.h"

namespace velmar::household {

class TCalBurnDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCalBurnDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
