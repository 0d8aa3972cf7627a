#pragma once
// The "Gradation Conversion" window (TGradDlg): percent retained and total
// percent passing of up to twelve sieves, as required ranges or test results.

#include "calculators/roads/gradation.h"
#include "core/calculator_frame.h"

namespace velmar::roads {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &gradationDesign();

class TGradDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TGradDlg(QWidget *owner = nullptr);
};

} // namespace velmar::roads
