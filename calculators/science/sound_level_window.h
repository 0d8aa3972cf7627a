#pragma once
// The Sound window (TSoundDlg): power, distance and level of a point source;
// logic in sound_level.h.

#include "calculators/science/sound_level.h"
#include "core/calculator_frame.h"

class QLabel;

namespace velmar {

class TSoundDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSoundDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void entry(SoundField field, int key);
    void showValues(const SoundState &s, const SoundOutcome &o);

    SoundState m_state;
    QLabel *m_problem;
};

} // namespace velmar
