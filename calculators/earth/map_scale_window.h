#pragma once
// The Map Scale window: a distance measured on a map turned into the distance on
// the ground for a map scale.

#include "core/calculator_frame.h"

namespace velmar::earth {

class TMapScaleDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMapScaleDlg(QWidget *owner = nullptr);
};

} // namespace velmar::earth
