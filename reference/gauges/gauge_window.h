#pragma once
// The wire and sheet gauge window: a list of gauge numbers and, for the chosen
// gauge, its thickness in seven gauge systems in inches and centimetres, read
// from GAUGE.STO.

#include "core/calculator_frame.h"

namespace velmar::gauges {

class TGaugeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TGaugeDlg(QWidget *owner = nullptr);

private:
    void placeColumns();
};

} // namespace velmar::gauges
