#pragma once
// The Furnace Efficiency window: savings and payback of a more efficient furnace.

#include "calculators/engineering/furnace.h"
#include "core/calculator_frame.h"

namespace velmar::engineering {

class TFurnaceDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TFurnaceDlg(QWidget *owner = nullptr);
};

} // namespace velmar::engineering
