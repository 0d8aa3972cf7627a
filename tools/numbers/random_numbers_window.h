#pragma once
// The random number generator window (TRandNumN): draws whole or decimal
// numbers between a minimum and a maximum, optionally without repeats, shows
// them as a table of cells, sorts them and reports them; logic in
// random_numbers.h.

#include "core/calculator_frame.h"

#include <QStringList>

class QCheckBox;
class QListWidget;
class QSpinBox;

namespace velmar::numbers {

class TRandNumN : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRandNumN(QWidget *owner = nullptr);

    Report report() const override;

private:
    void GenerateBtnClick();
    void SortBtnClick();
    void RandMaxKeyUp();
    void PlacesChange();
    void copyWithQuestion();
    void printWithQuestion();
    void showLines(const QStringList &cells);
    int maximumLength() const;

    NumericEdit *RandMin;
    NumericEdit *RandMax;
    QSpinBox *GenNumber;
    QSpinBox *Places;
    QCheckBox *Unique;
    QListWidget *RanNumList;

    QStringList m_reportList;     // the cells of the last generation, sorted by Sort
    bool m_sorted = false;
    bool m_singleColumn = true;   // the answer of the last Copy or Print question
};

} // namespace velmar::numbers
