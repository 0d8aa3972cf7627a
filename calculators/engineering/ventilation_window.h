#pragma once
// The Ventilation window: air changes and fans for an enclosed space.

#include "calculators/engineering/ventilation.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TVentilationDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TVentilationDlg(QWidget *owner = nullptr);

protected:
    // The Up and Down keys step a rate field as its arrows do.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velmar::engineering
