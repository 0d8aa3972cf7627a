#pragma once
// The Resistance/Conductance Calculation window: resistance and conductance of uniform conductors.

#include "calculators/engineering/conductors.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

class QComboBox;

namespace velmar {

class TResConDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TResConDlg(QWidget *owner = nullptr);

private:
    void showLists();
    QComboBox *ConductorDropDown;
    QComboBox *GaugeCombo;
    engineering::Conductors m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
