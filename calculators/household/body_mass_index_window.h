#pragma once
// The Body Mass Index window: weight, height and the index, each from the other
// two, and the ranking of the index.

#include "core/calculator_frame.h"

namespace velmar::household {

class TBodyMassIndexDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBodyMassIndexDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
