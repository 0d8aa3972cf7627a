#pragma once
// TInvestForm: "Investments", how an investment grows (investment.h), opened by
// the pop-up calculator's Investment key.

#include "core/calculator_frame.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace velmar::financial {

class TInvestForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInvestForm(QWidget *owner = nullptr);

    Report report() const override;

public slots:
    void SolveButtonClick();
    void InvestStartGroupClick();
    void PeriodicRadioClick();

private:
    FieldTexts tapeTexts() const;

    QButtonGroup *InvestStartGroup;
    QRadioButton *PeriodicRadio;
    QSpinBox *NumberPeriodsSpin;
    QComboBox *TypePeriod;
    QComboBox *IntComp;
    QComboBox *PeriodDropDownBox;
    QComboBox *DaysInYear;
};

} // namespace velmar::financial
