#pragma once
// TInflatForm: "Inflation Calculator", buying power between two years by a
// price index (inflation.h), opened by the pop-up calculator's Inflation key.

#include "calculators/financial/inflation.h"
#include "core/calculator_frame.h"

namespace velmar::financial {

class TInflatForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInflatForm(QWidget *owner = nullptr);

private:
    // Which amount the next solution computes, and whether it skips the tape.
    InflationDirection m_direction = InflationDirection::None;
    bool m_skipTape = false;
    // The country has just been chosen: its years go to their first and last.
    bool m_newCountry = false;
};

} // namespace velmar::financial
