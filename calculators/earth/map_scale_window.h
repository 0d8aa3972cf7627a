#pragma once
// The Map Scale window: a distance measured on a map turned into the distance on
// the ground for a map scale.

#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar {

class TMapScaleDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMapScaleDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void ScaleBoxChange(int item);
    void selectUserDefined();
    void CalcDistance();
    void FractionCalc();
    void CalcIn();

    QComboBox *ScaleBox;
    QComboBox *FracSelect;
    QLineEdit *FInEdit;
    QLineEdit *IntoSM;
    QLineEdit *IntoNM;
    QLineEdit *CmtoKm;
    int m_scaleItem = -1;   // the item chosen in ScaleBox; -1: none (or text typed)
};

} // namespace velmar
