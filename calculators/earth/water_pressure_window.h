#pragma once
// The Water Pressure window: a pressure in eight units and the depth in sea water
// at a latitude where the sea exerts it, both ways.

#include "calculators/earth/water_pressure.h"
#include "core/calculator_frame.h"

namespace velmar::earth {

class TWaterPressDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWaterPressDlg(QWidget *owner = nullptr);

private:
    WaterBasis m_basis = WaterBasis::Pressure;   // the one of pressure and depth typed last
};

} // namespace velmar::earth
