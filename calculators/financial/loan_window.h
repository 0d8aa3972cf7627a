#pragma once
// TLoanForm: "Loan", a level-payment loan (loan.h), opened by the pop-up
// calculator's Loan key.

#include "core/calculator_frame.h"

class QButtonGroup;
class QComboBox;
class QSpinBox;

namespace velmar::financial {

class TLoanForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLoanForm(QWidget *owner = nullptr);

    Report report() const override;

public slots:
    void LoanSolveButtonClick();
    void DownPayEnterExit();

private:
    FieldTexts tapeTexts() const;

    QButtonGroup *LoanGroup;
    QComboBox *LoanDropDownBox;
    QSpinBox *NoPerSpin;
    QSpinBox *AfterPayNoSpin;
};

} // namespace velmar::financial
