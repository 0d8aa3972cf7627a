#pragma once
// The Emergent Stem Correction window (TTempCorrDlg); logic in stem_correction.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TTempCorrDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTempCorrDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
