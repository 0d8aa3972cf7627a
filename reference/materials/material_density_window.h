#pragma once
// The material density windows: the list (TMatDenDlg), the figures of one
// material (TMatDenSDlg) and the comparison of two (TMatDenCDlg), which the
// list's OK opens.

#include "core/calculator_frame.h"
#include "reference/materials/material_density.h"

namespace velmar::materials {

class TMatDenDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMatDenDlg(QWidget *owner = nullptr);

    const DensityPicks &picks() const { return m_picks; }

private:
    // OK and a double-click: the single-material window for one selected
    // material, the comparison window for two.
    void OKBtnClick(Sheet &s);
    // A row of the list clicked on or off: the picks decide what stays chosen.
    void pickToggled(Sheet &s);
    void showPicks(Sheet &s) const;

    DensityPicks m_picks;
};

class TMatDenSDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMatDenSDlg(QWidget *owner = nullptr);
};

class TMatDenCDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMatDenCDlg(QWidget *owner = nullptr);

private:
    long double DensityRatio = 0;
};

} // namespace velmar::materials
