#pragma once
// The Air Properties window (TAirPropDlg); logic in air_properties.h.

#include "core/calculator_frame.h"

class QLabel;

namespace velmar {

class TAirPropDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAirPropDlg(QWidget *owner = nullptr);

private:
    void keyUp(int typed, int key);

    QLabel *TCf;
    QLabel *m_problem;
};

} // namespace velmar
