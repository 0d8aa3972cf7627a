#pragma once
// The Cost of Ownership window: owning and operating cost per hour, kilometre or mile.

#include "calculators/engineering/own_cost.h"
#include "calculators/engineering/engineering_window.h"
#include "core/calculator_frame.h"

class QComboBox;

namespace velmar {

class TOwnCostDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TOwnCostDlg(QWidget *owner = nullptr);

    // The report of the basis chosen in the list, whatever its edit line holds.
    Report report() const override;

private:
    void OwnKindChange();
    void applyOwnKind(int index);
    QComboBox *OwnKind;
    engineering::OwnCost m_logic;
    engineering::FieldsBinding m_binding{this, &m_logic.fields()};
};

} // namespace velmar
