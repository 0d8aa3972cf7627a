#pragma once
// The Electrical Calculations window: energy cost, Ohm's law and motor horsepower.

#include "calculators/engineering/electricity.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

namespace velmar {

class TElectricityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TElectricityDlg(QWidget *owner = nullptr);

private:
    engineering::ElecPage activePage() const;
    void ElecClearClick();
    void ElecPageControlChange(int index);
    PageControl *ElecPageControl;
    engineering::Electricity m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
