#pragma once
// The Hydrometry window (THydroDlg): fourteen hydrometer scales, one page each;
// logic in hydrometer.h.

#include "core/calculator_frame.h"

namespace velmar::science {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &hydrometerDesign();

class THydroDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THydroDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
