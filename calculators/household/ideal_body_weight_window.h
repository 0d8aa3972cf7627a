#pragma once
// The Ideal Body Weight window: the ideal weight range of a man or a woman for
// a height.

#include "core/calculator_frame.h"

namespace velmar::household {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &idealBodyWeightDesign();

class TIdealBodyWeightDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TIdealBodyWeightDlg(QWidget *owner = nullptr);
};

} // namespace velmar::household
