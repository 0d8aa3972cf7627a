#pragma once
// The Weekday/Week window: the day of the week, day of the year and ISO week
// number of a date typed in one of five layouts.

#include "core/calculator_frame.h"

namespace velmar::earth {

class TDayWeekDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDayWeekDlg(QWidget *owner = nullptr);
};

} // namespace velmar::earth
