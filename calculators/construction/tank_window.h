#pragma once
// The Tank Volume window (TTankDlg): the liquid in a vertical, horizontal or
// rectangular tank, or one missing dimension from the volume (Solve).

#include "calculators/construction/tank.h"
#include "core/calculator_frame.h"

namespace velmar::construction {

class TTankDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTankDlg(QWidget *owner = nullptr);
};

} // namespace velmar::construction
