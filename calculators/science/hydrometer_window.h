#pragma once
// The Hydrometry window (THydroDlg): fourteen hydrometer scales, one page each;
// logic in hydrometer.h.

#include "core/calculator_frame.h"

class QLabel;

namespace velmar {

class THydroDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THydroDlg(QWidget *owner = nullptr);

private:
    // `leaving`: the field is being left, so a value outside its range is put
    // back to the limit whichever side it is on.
    void entered(int page, bool density, int key, bool leaving = false);

    QLabel *m_warnings[14] = {};
};

} // namespace velmar
