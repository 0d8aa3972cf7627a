#pragma once
// The metal hardness window (THardDlg): a number converted from one hardness
// scale of a metal to another.

#include "core/calculator_frame.h"

class QComboBox;
class QLabel;

namespace velmar::materials {

class THardDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THardDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void MetalTypeComboChange();
    void fillScaleLists();
    void Calculate();
    void showWarnings(bool shown);

    QComboBox *MetalTypeCombo;
    QComboBox *HardFromUnit;
    QComboBox *HardToUnit;
    NumericEdit *HardFromEdit;
    NumericEdit *HardToEdit;
    QLabel *FromWarning;
    QLabel *ToWarning;
};

} // namespace velmar::materials
