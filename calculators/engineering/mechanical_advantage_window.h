#pragma once
// The Mechanical Advantage window: the theoretical advantage of eight simple machines.

#include "calculators/engineering/mechanical_advantage.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

namespace velmar {

class TWorkDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWorkDlg(QWidget *owner = nullptr);

private:
    PageControl *TAControl;
    engineering::MechanicalAdvantage m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
