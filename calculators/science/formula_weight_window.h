#pragma once
// The Formula Weight window (TFormulaWeight): the weight of a chemical formula
// while it is typed; logic in formula_weight.h.

#include "core/calculator_frame.h"

#include <optional>

class QLineEdit;

namespace velmar {

class TFormulaWeight : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFormulaWeight(QWidget *owner = nullptr);

private:
    void FormulaEditKeyUp();

    QLineEdit *FormulaEdit;
    QLineEdit *WtLabel;
};

// The formula routine on a formula field: the entry step (digits before the
// caret into subscripts), then the weight. Returns the weight text to show, or
// nothing when the routine failed (its message is then shown).
std::optional<QString> runFormulaRoutine(CalculatorFrame *window, QLineEdit *formula);

} // namespace velmar
