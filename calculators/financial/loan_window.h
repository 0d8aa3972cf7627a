#pragma once
// TLoanForm: "Loan", a level-payment loan (loan.h), opened by the pop-up
// calculator's Loan key.

#include "core/calculator_frame.h"

namespace velmar::financial {

class TLoanForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLoanForm(QWidget *owner = nullptr);
};

} // namespace velmar::financial
