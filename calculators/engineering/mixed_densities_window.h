#pragma once
// The Mixing Densities window: the density of a mixture of two materials, or their percentages.

#include "calculators/engineering/mixed_densities.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

class QLineEdit;

namespace velmar {

class TMixDenDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMixDenDlg(QWidget *owner = nullptr);

private:
    void showStatus();
    void unitKeyUp(QLineEdit *from);
    QLineEdit *Den1Unit;
    QLineEdit *Den2Unit;
    QLineEdit *DenComUnit;
    engineering::MixedDensities m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
