#pragma once
// The Ring Size Conversion window: eleven aligned size boxes.

#include "core/calculator_frame.h"

namespace velmar::household {

class TRingDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRingDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
