#pragma once
// TInterestForm ("Interest"), TDividendForm ("Dividend Calculator") and
// TPricingForm ("Pricing and Profit"): three small solvers of the pop-up
// calculator (rates.h), each solving the chosen value from the other fields.

#include "core/calculator_frame.h"

namespace velmar::financial {

class TInterestForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInterestForm(QWidget *owner = nullptr);
};

class TDividendForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDividendForm(QWidget *owner = nullptr);
};

class TPricingForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPricingForm(QWidget *owner = nullptr);
};

} // namespace velmar::financial
