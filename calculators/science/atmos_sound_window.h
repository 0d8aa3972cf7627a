#pragma once
// The Atmospheric Sound Absorption window (TAtmosSoundDlg); logic in
// atmos_sound.h.

#include "core/calculator_frame.h"

class QLabel;

namespace velmar {

class TAtmosSoundDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAtmosSoundDlg(QWidget *owner = nullptr);

private:
    void keyUp(int typed, int key);

    QLabel *m_problem;
};

} // namespace velmar
