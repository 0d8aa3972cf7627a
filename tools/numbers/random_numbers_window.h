#pragma once
// The random number generator window (TRandNumN): draws whole or decimal
// numbers between a minimum and a maximum, optionally without repeats, shows
// them as a table of cells, sorts them and reports them; logic in
// random_numbers.h.

#include "core/calculator_frame.h"

#include <QStringList>

namespace velmar::numbers {

class TRandNumN : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRandNumN(QWidget *owner = nullptr);

private:
    void generate(Sheet &s);
    void limitPlaces(Sheet &s) const;
    void copyWithQuestion();
    void printWithQuestion();

    QStringList m_reportList;     // the cells of the last generation, sorted by Sort
    bool m_sorted = false;
    bool m_singleColumn = true;   // the answer of the last Copy or Print question
    int m_placesLimit = 6;        // the most decimal places the maximum allows
};

} // namespace velmar::numbers
