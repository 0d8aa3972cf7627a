#pragma once
// The thermal expansion window (TCoeffExpDlg): a material type, a material of
// it, and up to six conditions with their coefficients.

#include "core/calculator_frame.h"

namespace velmar::materials {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &thermalExpansionDesign();

class TCoeffExpDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCoeffExpDlg(QWidget *owner = nullptr);
};

} // namespace velmar::materials
