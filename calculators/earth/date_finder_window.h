#pragma once
// The Date Finder window: days and weeks between two moments, and the moment an
// amount of time after or before a starting moment.

#include "calculators/earth/date_finder.h"
#include "core/calculator_frame.h"

namespace velmar::earth {

class TDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDateDlg(QWidget *owner = nullptr);

private:
    void tell(const QString &message);
};

} // namespace velmar::earth
