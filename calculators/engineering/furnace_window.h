#pragma once
// The Furnace Efficiency window: savings and payback of a more efficient furnace.

#include "calculators/engineering/furnace.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

namespace velmar {

class TFurnaceDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFurnaceDlg(QWidget *owner = nullptr);

private:
    engineering::Furnace m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
