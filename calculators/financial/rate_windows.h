#pragma once
// TInterestForm ("Interest"), TDividendForm ("Dividend Calculator") and
// TPricingForm ("Pricing and Profit"): three small solvers of the pop-up
// calculator (rates.h), each solving the chosen value from the other fields.

#include "core/calculator_frame.h"

class QButtonGroup;
class QComboBox;

namespace velmar::financial {

class TInterestForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInterestForm(QWidget *owner = nullptr);
    Report report() const override;

public slots:
    void InterestSolveButtonClick();

private:
    QButtonGroup *InterestGroup;
    QComboBox *PeriodDropDown;
};

class TDividendForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDividendForm(QWidget *owner = nullptr);
    Report report() const override;

public slots:
    void DivSolveButtonClick();

private:
    QButtonGroup *DividendGroup;
};

class TPricingForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPricingForm(QWidget *owner = nullptr);
    Report report() const override;

public slots:
    void SolveButtonClick();

private:
    QButtonGroup *ProfitGroup;
};

} // namespace velmar::financial
