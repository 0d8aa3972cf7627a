#pragma once
// The "Gradation Conversion" window (TGradDlg): percent retained and total
// percent passing of up to twelve sieves, as required ranges or test results.

#include "calculators/roads/gradation.h"
#include "core/calculator_frame.h"

namespace velmar::roads {

class TGradDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TGradDlg(QWidget *owner = nullptr);
};

} // namespace velmar::roads
