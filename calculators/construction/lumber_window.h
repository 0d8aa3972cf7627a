#pragma once
// The Lumber window (TLumber): board feet and cubic metres of lumber, and the
// imperial and metric cost tables of 16 nominal sizes each.

#include "calculators/construction/lumber.h"
#include "core/calculator_frame.h"

namespace velmar::construction {

class TLumber : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLumber(QWidget *owner = nullptr);
};

} // namespace velmar::construction
