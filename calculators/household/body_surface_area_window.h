#pragma once
// The Body Surface Area window: height, weight and the body surface area by one
// of five formulas, each from the other two.

#include "calculators/household/body_surface_area.h"
#include "core/calculator_frame.h"

class QComboBox;
class QLabel;

namespace velmar::health {

class TBodySurfaceAreaDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBodySurfaceAreaDlg(QWidget *owner = nullptr);

private:
    BodySurfaceArea m_logic;
    QComboBox *Formula;
    QLabel *Label8;
};

} // namespace velmar::health
