#pragma once
// The periodic table window (TTable): one button per element, which opens the
// element's data sheet, with the legend, group and period numbers and the bands
// that name the parts of the table.

#include "core/calculator_frame.h"

namespace velmar::elements {

class TTable : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TTable(QWidget *owner = nullptr);

    // An element button's click: shows the sheet of element `number`.
    void showElement(int number);

protected:
    bool event(QEvent *event) override;
    void done(int result) override;

private:
    void addBandEnds();
};

} // namespace velmar::elements
