#pragma once
// The Sound window (TSoundDlg): power, distance and level of a point source;
// logic in sound_level.h.

#include "calculators/science/sound_level.h"
#include "core/calculator_frame.h"

namespace velmar::science {

class TSoundDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSoundDlg(QWidget *owner = nullptr);

private:
    SoundEntries m_entries;
};

} // namespace velmar::science
