#pragma once
// The Mixing Densities window: the density of a mixture of two materials, or their percentages.

#include "calculators/engineering/mixed_densities.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TMixDenDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMixDenDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
