#pragma once
// The Emergent Stem Correction window (TTempCorrDlg); logic in stem_correction.h.

#include "core/calculator_frame.h"

class QComboBox;

namespace velmar {

// The scale last shown in the window's scale box (at most 10 characters); kept
// in custom.ini, section "Temperature Correction", key TempCorrUnits.
extern QString TempCorrUnits;

class TTempCorrDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTempCorrDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void calculate();

    QComboBox *TempCorrDropDown;
};

} // namespace velmar
