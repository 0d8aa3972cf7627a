#pragma once
// The Shoe Size Conversion window: one tab of aligned size boxes each for men,
// women, boys and girls.

#include "core/calculator_frame.h"

namespace velmar::household {

class TShoeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TShoeDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
