#pragma once
// The Paint window (TPaintDlg): area, wet film and quantity of paint, the dry
// film from the volume solids; check boxes choose what is computed.

#include "calculators/construction/construction_window.h"
#include "calculators/construction/paint.h"
#include "core/calculator_frame.h"

class QCheckBox;

namespace velmar {

class TPaintDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPaintDlg(QWidget *owner = nullptr);

    // What the check boxes choose (the first box of each group).
    PaintChecks checks() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A click on a box of `group`: its boxes checked, the others unchecked, then Clear.
    void chooseGroup(PaintGroup group);

    construction::ConstructionSheet m_sheet;
    construction::SheetBinding m_binding;
    QCheckBox *SqFtBut;
    QCheckBox *SqMBut;
    QCheckBox *MilsBut;
    QCheckBox *MMBut;
    QCheckBox *GallonsBut;
    QCheckBox *LitersBut;
    QCheckBox *GallonsUKBut;
};

} // namespace velmar
