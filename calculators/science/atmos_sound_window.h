#pragma once
// The Atmospheric Sound Absorption window (TAtmosSoundDlg); logic in
// atmos_sound.h.

#include "core/calculator_frame.h"

namespace velmar::science {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &atmosSoundDesign();

class TAtmosSoundDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAtmosSoundDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
