#pragma once
// The Emission Calculation window (TEmissionDlg): a pollutant's weight and
// volume concentrations through its molecular weight; logic in emission.h.

#include "calculators/science/emission.h"
#include "core/calculator_frame.h"

namespace velmar::science {

class TEmissionDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TEmissionDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
