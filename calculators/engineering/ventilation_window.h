#pragma once
// The Ventilation window: air changes and fans for an enclosed space.

#include "calculators/engineering/ventilation.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

class QRadioButton;

namespace velmar {

class TVentilationDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TVentilationDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void rateKeyUp(const char *name, int key);
    void CSGroupClick(int choice);
    QRadioButton *m_square;
    QRadioButton *m_triangular;
    engineering::Ventilation m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
