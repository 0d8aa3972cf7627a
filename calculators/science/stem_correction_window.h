#pragma once
// The Emergent Stem Correction window (TTempCorrDlg); logic in stem_correction.h.

#include "core/calculator_frame.h"

namespace velmar::science {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &stemCorrectionDesign();

class TTempCorrDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTempCorrDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
