#pragma once
// The twist-drill window: the 138 drills with diameter, cross-section area and
// the screw size each is the tap drill for, a list of screw sizes that picks
// their tap drills, and the button that opens the tap drill fit.

#include "core/calculator_frame.h"

class QComboBox;
class QListWidget;

namespace velmar::gauges {

class TDrillDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDrillDlg(QWidget *owner = nullptr);

    // Shows the drill selected in the list and sets the screw size it taps.
    void DrillListClick();
    // Selects and shows the tap drill of the chosen screw size.
    void ScrewSizeComboClick();
    // Opens the tap drill fit.
    void CalcTapBtnClick();

private:
    // Shows drill j; false when its record could not be read.
    bool showDrill(int j);

    QListWidget *DrillList;
    QComboBox *ScrewSizeCombo;
};

} // namespace velmar::gauges
