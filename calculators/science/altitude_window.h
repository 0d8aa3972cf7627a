#pragma once
// The Altitude Calculation window: a pressure in seven units, an altitude in four,
// the air temperature of the standard atmosphere there, and the altimeter
// setting of a station. Every key release (but Tab and Shift) in an input field
// recomputes from that field.

#include "calculators/science/altitude.h"
#include "core/calculator_frame.h"

namespace velmar::science {

class TAltitudeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAltitudeDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
