#pragma once
// The Meteorology window: cloud base, dew point, heat index and summer simmer
// index, relative humidity and wind chill, one page each.

#include "core/calculator_frame.h"

namespace velmar::earth {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &meteorologyDesign();

class THumidityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THumidityDlg(QWidget *owner = nullptr);
};

} // namespace velmar::earth
