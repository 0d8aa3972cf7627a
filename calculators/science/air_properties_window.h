#pragma once
// The Air Properties window (TAirPropDlg); logic in air_properties.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TAirPropDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAirPropDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
