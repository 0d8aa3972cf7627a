#pragma once
// The "Gradation Conversion" window (TGradDlg): percent retained and total
// percent passing of up to twelve sieves, as required ranges or test results.

#include "calculators/roads/gradation.h"
#include "core/calculator_frame.h"

class QComboBox;
class QRadioButton;

namespace velmar {

class TGradDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TGradDlg(QWidget *owner = nullptr);

private:
    void buildRows();
    void CalcBtnClick();
    void PRRadioClick();
    void TPPRadioClick();
    void PageControlChange(int index);
    void colourHeadings();

    QRadioButton *PRRadio = nullptr;
    QRadioButton *TPPRadio = nullptr;
    QList<QComboBox *> m_rangeSieves;      // S1 ... S12
    QList<QComboBox *> m_resultSieves;    // S1b ... S12b
};

} // namespace velmar
