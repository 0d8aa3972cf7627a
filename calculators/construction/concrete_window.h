#pragma once
// The Concrete window: cubic yards from feet and inches on the page "Imperial",
// cubic meters from meters on the page "Metric", recomputed on every key
// release in a dimension field.

#include "calculators/construction/concrete.h"
#include "core/calculator_frame.h"

namespace velmar {

class TConcrete : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TConcrete(QWidget *owner = nullptr);

private:
    ConcreteImperial m_imperial;   // the stored width, length and depth
    NumericEdit *CubicYardsEdit;
    NumericEdit *WMetersEdit, *LMetersEdit, *DMetersEdit;
    NumericEdit *CubicMeters;
};

} // namespace velmar
