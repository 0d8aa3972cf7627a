#pragma once
// The Emission Calculation window (TEmissionDlg): a pollutant's weight and
// volume concentrations through its molecular weight; logic in emission.h.

#include "calculators/science/emission.h"
#include "core/calculator_frame.h"

namespace velmar::science {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &emissionDesign();

class TEmissionDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TEmissionDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
