#pragma once
// The "Traffic Marking" window (TTrafficMarkDlg): paint, thermoplastic and the
// cost of a striping project on three pages.

#include "calculators/roads/road_window_support.h"
#include "calculators/roads/traffic_marking.h"
#include "core/calculator_frame.h"

class QCheckBox;
class QDoubleSpinBox;

namespace velmar {

class TTrafficMarkDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTrafficMarkDlg(QWidget *owner = nullptr);

    const roads::TrafficMarking &logic() const { return m_logic; }

private:
    void buildProjectLabels();
    void buildGravity();
    // PaintCk and ThermoCK: a ticked box imports its page's figures, an unticked
    // one clears them.
    void importClicked(QCheckBox *box, bool checked);
    void showCaptions();

    roads::TrafficMarking m_logic;
    roads::FieldsSync m_sync;
    QCheckBox *PaintCk = nullptr;
    QCheckBox *ThermoCK = nullptr;
    QDoubleSpinBox *ThermoSpin = nullptr;
};

} // namespace velmar
