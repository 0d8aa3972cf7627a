#pragma once
// The Due Date window: from the last menstrual period and the cycle and luteal
// lengths, the dates of a pregnancy and the baby's signs.

#include "core/calculator_frame.h"

#include <QDate>

namespace velmar::household {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &dueDateDesign();

class TDueDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDueDateDlg(QWidget *owner = nullptr);

private:
    static QDate today();
};

} // namespace velmar::household
