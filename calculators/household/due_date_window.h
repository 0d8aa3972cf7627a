#pragma once
// The Due Date window: from the last menstrual period and the cycle and luteal
// lengths, the dates of a pregnancy and the baby's signs.

#include "calculators/household/due_date.h"
#include "core/calculator_frame.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace velmar::health {

class TDueDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDueDateDlg(QWidget *owner = nullptr);

    Report report() const override;

private:
    void SetData();
    QDate today() const;

    QDateEdit *DatePicker;
    NumericEdit *Cycle;
    NumericEdit *Luteal;
    QLineEdit *Conception;
    QLineEdit *Due;
    QProgressBar *PregComplete;
    QLabel *Trimester;
};

} // namespace velmar::health
