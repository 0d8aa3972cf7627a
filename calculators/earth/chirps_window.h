#pragma once
// The Chirping Crickets window: the air temperature from the chirps a cricket
// makes in 15 seconds.

#include "core/calculator_frame.h"

class QLabel;
class QSpinBox;

namespace velmar {

class TChirpDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TChirpDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void ChirpSpinChange();

    QSpinBox *ChirpSpin;
    QLabel *WarningLabel;
};

} // namespace velmar
