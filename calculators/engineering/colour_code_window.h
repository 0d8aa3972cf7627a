#pragma once
// The Resistor Calculation window: resistor and capacitor values from the
// colour bands picked in five palettes.

#include "calculators/engineering/colour_code.h"
#include "core/calculator_frame.h"

#include <QHash>

class QLabel;

namespace velmar {

class TResistDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TResistDlg(QWidget *owner = nullptr);

private:
    void colourButtonClick(int number);
    void showBands();
    void ResistBtnClick();

    engineering::ColourCode m_code;
    QHash<QString, QWidget *> m_bands;
    QLabel *RValue;
    QLabel *RTol;
    QLabel *CValue;
    QLabel *CTol;
    QLabel *CCoValue;
};

} // namespace velmar
