#pragma once
// The Blood Sugar Converter window: each key release in one unit's field shows
// the level in the other unit.

#include "core/calculator_frame.h"

namespace velmar::household {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &bloodSugarDesign();

class TBloodSugarDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBloodSugarDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
