#pragma once
// The Tire/Gear window: four solvers on four pages (gear ratio, actual speed,
// metric tire size, crawl ratio), each finding the fourth of four quantities.

#include "core/calculator_frame.h"

namespace velmar::household {

class TTireDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTireDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
