#pragma once
// The Due Date window: from the last menstrual period and the cycle and luteal
// lengths, the dates of a pregnancy and the baby's signs.

#include "core/calculator_frame.h"

#include <QDate>

namespace velmar::household {

class TDueDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDueDateDlg(QWidget *owner = nullptr);

private:
    static QDate today();
};

} // namespace velmar::household
