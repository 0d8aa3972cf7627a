#pragma once
// The sieve-size window: a read-only table of the U.S. standard sieves.

#include "core/calculator_frame.h"

namespace velmar::gauges {

class TSieveDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSieveDlg(QWidget *owner = nullptr);
};

} // namespace velmar::gauges
