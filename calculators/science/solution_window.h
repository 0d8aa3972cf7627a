#pragma once
// The Dilution/Concentration window (TSolutionDlg): four aqueous-solution
// problems in Imperial or Metric units; logic in solution.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TSolutionDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSolutionDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
