#pragma once
// The Emission Calculation window (TEmissionDlg): a pollutant's weight and
// volume concentrations through its molecular weight; logic in emission.h.

#include "calculators/science/emission.h"
#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar {

class TEmissionDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TEmissionDlg(QWidget *owner = nullptr);

private:
    void FormulaEditChange();
    void convert(bool tableFlag);
    void volumeEdited(VolumeField field, const char *name);
    EmissionValues shownValues() const;
    void showValues(const EmissionValues &e);

    QLineEdit *FormulaEdit;
    QComboBox *WtConcCombo;
    bool m_tableFlag = false;   // the volume side was edited last
    bool m_skip = false;        // a change of the formula runs no formula routine
};

} // namespace velmar
