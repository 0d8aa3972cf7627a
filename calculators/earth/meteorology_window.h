#pragma once
// The Meteorology window: cloud base, dew point, heat index and summer simmer
// index, relative humidity and wind chill, one page each.

#include "core/calculator_frame.h"

namespace velmar::earth {

class THumidityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THumidityDlg(QWidget *owner = nullptr);
};

} // namespace velmar::earth
