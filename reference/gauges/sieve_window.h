#pragma once
// The sieve-size window: a read-only table of the U.S. standard sieves.

#include "core/calculator_frame.h"

namespace velmar::gauges {

// The window's design table.
const design::Design &sieveDesign();

class TSieveDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSieveDlg(QWidget *owner = nullptr);
};

} // namespace velmar::gauges
