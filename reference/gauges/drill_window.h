#pragma once
// The twist-drill window: the 138 drills with diameter, cross-section area and
// the screw size each is the tap drill for, a list of screw sizes that picks
// their tap drills, and the button that opens the tap drill fit.

#include "core/calculator_frame.h"

namespace velmar::gauges {

class TDrillDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDrillDlg(QWidget *owner = nullptr);
};

} // namespace velmar::gauges
