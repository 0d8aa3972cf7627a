#pragma once
// The Parts window (TPartsDlg): one concentration as a ratio, a percentage and
// thirteen "parts per" units; logic in parts.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TPartsDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPartsDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
