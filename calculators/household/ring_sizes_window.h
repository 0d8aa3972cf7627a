#pragma once
// The Ring Size Conversion window: eleven aligned boxes of ring sizes,
// diameters and circumferences.

#include "calculators/household/ring_sizes.h"
#include "core/calculator_frame.h"

namespace velmar::household {

class SizeBoxes;

class TRingDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRingDlg(QWidget *owner = nullptr);

    SizeBoxes *boxes() const { return m_boxes; }

private:
    SizeBoxes *m_boxes = nullptr;
};

} // namespace velmar::household
