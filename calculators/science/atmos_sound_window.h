#pragma once
// The Atmospheric Sound Absorption window (TAtmosSoundDlg); logic in
// atmos_sound.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TAtmosSoundDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAtmosSoundDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
