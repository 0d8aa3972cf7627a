#pragma once
// The Resistance/Conductance Calculation window: resistance and conductance of uniform conductors.

#include "calculators/engineering/conductors.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TResConDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TResConDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
