#pragma once
// TInflatForm: "Inflation Calculator", buying power between two years by a
// price index (inflation.h), opened by the pop-up calculator's Inflation key.

#include "core/calculator_frame.h"

class QComboBox;

namespace velmar::financial {

class TInflatForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInflatForm(QWidget *owner = nullptr);

    Report report() const override;

public slots:
    void SolveButtonClick();
    void CountryComboChange();
    void FromYearComboChange();
    void ToYearComboChange();

private:
    // The year lists of the country shown, at their first and last year.
    void showCountryLists();
    QComboBox *fromYear() const;
    QComboBox *toYear() const;
    FieldTexts tapeTexts() const;

    QComboBox *CountryCombo;
    QComboBox *FromYearCombo;
    QComboBox *ToYearCombo;
    QComboBox *AusFromYearCombo;
    QComboBox *AusToYearCombo;
    // Which amount the next solution computes, and whether it skips the tape.
    bool SolveForPower = false;
    bool SolveForDollar = false;
    bool SkipTape = false;
};

} // namespace velmar::financial
