#pragma once
// The Angle/Pitch of Roof window (TRoofDlg): rise, run and angle of a roof.

#include "calculators/construction/roof.h"
#include "core/calculator_frame.h"

namespace velmar::construction {

class TRoofDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRoofDlg(QWidget *owner = nullptr);

private:
    RoofEntries m_entries;   // the groups entered since the window opened or was cleared
};

} // namespace velmar::construction
