#pragma once
// The Blood Sugar Converter window: each key release in one unit's field shows
// the level in the other unit.

#include "core/calculator_frame.h"

namespace velmar {

class NumericEdit;

class TBloodSugarDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBloodSugarDlg(QWidget *owner = nullptr);

protected:
    CalculatorReport report() const override;
    void shown() override;
    void activated() override;

private:
    void USBSEnterKeyUp();
    void EUBSEnterKeyUp();

    NumericEdit *USBSEnter;
    NumericEdit *EUBSEnter;
    QWidget *m_note;
};

} // namespace velmar
