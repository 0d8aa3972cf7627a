#pragma once
// The Vapor Transmission window: water-vapour quantities in metric and inch-pound units.

#include "calculators/engineering/permeability.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

namespace velmar {

class TPermeabilityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPermeabilityDlg(QWidget *owner = nullptr);

private:
    engineering::Permeability m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
