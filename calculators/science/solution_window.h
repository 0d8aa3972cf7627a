#pragma once
// The Dilution/Concentration window (TSolutionDlg): four aqueous-solution
// problems in Imperial or Metric units; logic in solution.h.

#include "core/calculator_frame.h"

class QComboBox;

namespace velmar {

// The unit system last used ("Imperial" or "Metric"); kept in custom.ini,
// section Solution, key Type.
extern QString SolutionSystem;

class TSolutionDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TSolutionDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    bool imperial() const;
    void setUnitLabels();
    void TypeComboChange();
    void SolSolveClick();
    void clearPage(int page);

    QComboBox *TypeCombo;
};

} // namespace velmar
