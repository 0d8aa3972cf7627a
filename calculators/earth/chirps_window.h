#pragma once
// The Chirping Crickets window: the air temperature from the chirps a cricket
// makes in 15 seconds.

#include "core/calculator_frame.h"

namespace velmar::earth {

class TChirpDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TChirpDlg(QWidget *owner = nullptr);
};

} // namespace velmar::earth
