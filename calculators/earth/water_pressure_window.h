#pragma once
// The Water Pressure window: a pressure in eight units and the depth in sea water
// at a latitude where the sea exerts it, both ways.

#include "core/calculator_frame.h"

namespace velmar {

class TWaterPressDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWaterPressDlg(QWidget *owner = nullptr);

private:
    void pressureTyped(int index);
    void depthTyped(int unit);
    void CalcFromPressure();
    void CalcFromDepth();
    long double latitudeX() const;
};

} // namespace velmar
