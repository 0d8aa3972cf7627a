#pragma once
// The Angle/Pitch of Roof window (TRoofDlg): rise, run and angle of a roof.

#include "calculators/construction/construction_window.h"
#include "calculators/construction/roof.h"
#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar {

class TRoofDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRoofDlg(QWidget *owner = nullptr);

private:
    // Runs a handler of the logic and shows what it wrote.
    void run(const std::function<void()> &work);
    void fractionKeyUp(RoofSide side, int key);

    Roof m_roof;
    construction::SheetBinding m_binding;
    QLineEdit *RiFrIn;
    QLineEdit *RuFrIn;
    QComboBox *FracSelect;
};

} // namespace velmar
