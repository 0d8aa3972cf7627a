#pragma once
// The Formula Weight window (TFormulaWeight): the weight of a chemical formula
// while it is typed; logic in formula_weight.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TFormulaWeight : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFormulaWeight(QWidget *owner = nullptr);
};

} // namespace velmar::science
