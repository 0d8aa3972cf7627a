#pragma once
// The Fuel Economy window: distance and fuel to economy, and any economy figure
// to all the others, in US or UK gallons.

#include "core/calculator_frame.h"

namespace velmar::household {

class TFuelEconomy : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFuelEconomy(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;
};

} // namespace velmar::household
