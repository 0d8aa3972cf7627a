#pragma once
// The thermal expansion window (TCoeffExpDlg): a material type, a material of
// it, and up to six conditions with their coefficients.

#include "core/calculator_frame.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace velmar::materials {

class TCoeffExpDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TCoeffExpDlg(QWidget *owner = nullptr);

private:
    void ExpComboChange(int type);
    void CoeffExpListBoxClick();
    void hidePairs();

    QComboBox *ExpCombo;
    QListWidget *CoeffExpListBox;
    QLabel *L1;
    QLabel *L2;
    QLabel *EL[6];
    QLabel *EE[6];
    int m_type = 0;   // -1 while the type box holds typed text
};

} // namespace velmar::materials
