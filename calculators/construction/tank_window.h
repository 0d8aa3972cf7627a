#pragma once
// The Tank Volume window (TTankDlg): six pages of vertical, horizontal and
// rectangular tanks in imperial and metric units; Solve fills the missing value.

#include "calculators/construction/construction_window.h"
#include "calculators/construction/tank.h"
#include "core/calculator_frame.h"

namespace velmar {

class TTankDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTankDlg(QWidget *owner = nullptr);

    TankPage shownPage() const;

private:
    void solve();

    construction::ConstructionSheet m_sheet;
    construction::SheetBinding m_binding;
};

} // namespace velmar
