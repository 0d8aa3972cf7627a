#pragma once
// The Resistor Calculation window: resistor and capacitor values from the
// colour bands picked in five palettes.

#include "calculators/engineering/colour_code.h"
#include "core/calculator_frame.h"

#include <QHash>

namespace velmar::engineering {

class TResistDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TResistDlg(QWidget *owner = nullptr);

private:
    void ResistBtnClick();

    // The bands picked so far (their colours, the values they give).
    ColourCode m_code;
    // The band panels of the drawings, painted from m_code.
    QHash<QString, QWidget *> m_bands;
};

} // namespace velmar::engineering
