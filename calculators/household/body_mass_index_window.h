#pragma once
// The Body Mass Index window: weight, height and the index, each from the other
// two, and the ranking of the index.

#include "calculators/household/body_mass_index.h"
#include "core/calculator_frame.h"

class QLabel;

namespace velmar::health {

class TBodyMassIndexDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TBodyMassIndexDlg(QWidget *owner = nullptr);

private:
    void showState();

    BodyMassIndex m_logic;
    QLabel *BMIRank;
    QLabel *Label1;
};

} // namespace velmar::health
