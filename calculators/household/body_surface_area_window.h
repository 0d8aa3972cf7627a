#pragma once
// The Body Surface Area window: the area from height and weight by one of five
// formulas, and the weight or the height back from the area.

#include "core/calculator_frame.h"

namespace velmar::household {

class TBodySurfaceAreaDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBodySurfaceAreaDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
