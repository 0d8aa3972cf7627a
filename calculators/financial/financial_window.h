#pragma once
// TFinancialForm: "Financial Calculations", compound interest and annuities
// (financial.h), opened by the pop-up calculator's Financial key.

#include "core/calculator_frame.h"

namespace velmar::financial {

class TFinancialForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFinancialForm(QWidget *owner = nullptr);
};

} // namespace velmar::financial
