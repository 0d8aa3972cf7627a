#pragma once
// The Shoe Size Conversion window: one tab of aligned size boxes each for men,
// women, boys and girls.

#include "calculators/household/shoe_sizes.h"
#include "core/calculator_frame.h"

namespace velmar::household {

class SizeBoxes;

class TShoeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TShoeDlg(QWidget *owner = nullptr);

    SizeBoxes *tab(int index) const { return m_tabs[index]; }

private:
    SizeBoxes *m_tabs[ShoeTabs] = {};
};

} // namespace velmar::household
