#pragma once
// The Vapor Transmission window: water-vapour transmission, permeance and
// permeability in metric and inch-pound units.

#include "calculators/engineering/permeability.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TPermeabilityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPermeabilityDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
