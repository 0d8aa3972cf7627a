#pragma once
// TFinancialForm: "Financial Calculations", compound interest and annuities
// (financial.h), opened by the pop-up calculator's Financial key.

#include "core/calculator_frame.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace velmar::financial {

class TFinancialForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFinancialForm(QWidget *owner = nullptr);

    Report report() const override;

public slots:
    void FinSolveButtonClick();
    void FinSelectGroupClick();
    void AnnuityGroupClick();
    void RateTypeClick();

private:
    FieldTexts tapeTexts() const;

    QButtonGroup *AnnuityGroup;
    QButtonGroup *FinSelectGroup;
    QButtonGroup *RateType;
    QComboBox *FinDropDownBox;
    QLabel *FinPeriodLabel;
};

} // namespace velmar::financial
