#pragma once
// The Tire/Gear window: gear ratio, actual speed, metric tire and crawl ratio,
// each page finding the fourth of its quantities from three entered.

#include "calculators/household/tire_gear.h"
#include "core/calculator_frame.h"

namespace velmar::household {

class TTireDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTireDlg(QWidget *owner = nullptr);

private:
    TireGear m_logic;
};

} // namespace velmar::household
