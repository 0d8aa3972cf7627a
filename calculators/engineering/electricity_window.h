#pragma once
// The Electrical Calculations window: energy cost, Ohm's law and motor horsepower.

#include "calculators/engineering/electricity.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TElectricityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TElectricityDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
