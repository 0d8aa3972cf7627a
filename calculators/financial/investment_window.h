#pragma once
// TInvestForm: "Investments", how an investment grows (investment.h), opened by
// the pop-up calculator's Investment key.

#include "core/calculator_frame.h"

namespace velmar::financial {

class TInvestForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInvestForm(QWidget *owner = nullptr);
};

} // namespace velmar::financial
