#pragma once
// The Blood Sugar Converter window: each key release in one unit's field shows
// the level in the other unit.

#include "core/calculator_frame.h"

namespace velmar::household {

class TBloodSugarDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBloodSugarDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
