#pragma once
// The Hydrometry window (THydroDlg): fourteen hydrometer scales, one page each;
// logic in hydrometer.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class THydroDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THydroDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
