#pragma once
// The Paint window (TPaintDlg): area, wet film and quantity of paint, the dry
// film from the volume solids; check boxes choose what is computed.

#include "calculators/construction/paint.h"
#include "core/calculator_frame.h"

namespace velmar::construction {

class TPaintDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPaintDlg(QWidget *owner = nullptr);
};

} // namespace velmar::construction
