#pragma once
// The Depth of Field window (TDepthFieldDlg); logic in depth_of_field.h.

#include "core/calculator_frame.h"

namespace velmar::science {

class TDepthFieldDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDepthFieldDlg(QWidget *owner = nullptr);
};

} // namespace velmar::science
