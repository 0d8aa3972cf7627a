#pragma once
// The Resistance/Conductance Calculation window: resistance and conductance of uniform conductors.

#include "calculators/engineering/conductors.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &conductorsDesign();

class TResConDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TResConDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
