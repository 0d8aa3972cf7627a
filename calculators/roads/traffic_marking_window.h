#pragma once
// The "Traffic Marking" window (TTrafficMarkDlg): paint, thermoplastic and the
// cost of a striping project on three pages.

#include "calculators/roads/traffic_marking.h"
#include "core/calculator_frame.h"

namespace velmar::roads {

class TTrafficMarkDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTrafficMarkDlg(QWidget *owner = nullptr);

    const TrafficMarking &logic() const { return m_logic; }

private:
    TrafficMarking m_logic;   // the flags and cost anchors of this window
};

} // namespace velmar::roads
