#pragma once
// The tap drill fit: any three of outside diameter, threads per inch, % full
// thread and drill size give the fourth, in an imperial and a metric group kept
// in step, with the closest smaller and larger drills of GAUGE.STO.

#include "reference/gauges/tap_drill_fit.h"

#include "core/calculator_frame.h"

namespace velmar::gauges {

class TDrillFit : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDrillFit(QWidget *owner = nullptr);

    const TapEntered &entered() const { return m_state.entered; }

private:
    // Which quantities the user typed in this window (Clear forgets them).
    TapFitState m_state;
};

} // namespace velmar::gauges
