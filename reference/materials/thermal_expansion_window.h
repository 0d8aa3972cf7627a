#pragma once
// The thermal expansion window (TCoeffExpDlg): a material type, a material of
// it, and up to six conditions with their coefficients.

#include "core/calculator_frame.h"

namespace velmar::materials {

class TCoeffExpDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCoeffExpDlg(QWidget *owner = nullptr);
};

} // namespace velmar::materials
