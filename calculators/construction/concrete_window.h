#pragma once
// The Concrete window: cubic yards from feet and inches on the page "Imperial",
// cubic meters from meters on the page "Metric", recomputed on every key
// release in a dimension field.

#include "calculators/construction/concrete.h"
#include "core/calculator_frame.h"

namespace velmar::construction {

class TConcrete : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TConcrete(QWidget *owner = nullptr);
};

} // namespace velmar::construction
