#pragma once
// The tap drill fit: any three of outside diameter, threads per inch, % full
// thread and drill size give the fourth, in an imperial and a metric group kept
// in step, with the closest smaller and larger drills of GAUGE.STO.

#include "reference/gauges/tap_drill_fit.h"

#include "core/calculator_frame.h"

class QLineEdit;

namespace velmar::gauges {

class TDrillFit : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDrillFit(QWidget *owner = nullptr);

    const TapEntered &entered() const { return m_entered; }

    // Solves for the quantity not entered (the imperial fields).
    void Calc();
    // The closest drills to the drill size shown.
    void SetSizes();

private:
    struct Quantity;
    void typed(const Quantity &q, NumericEdit *field, int key);
    void clearClosestDrills();

    NumericEdit *ODEdit;
    NumericEdit *TpIEdit;
    NumericEdit *FTEdit;
    NumericEdit *DSEdit;
    NumericEdit *ODmmEdit;
    NumericEdit *TpMMEdit;
    NumericEdit *FTmmEdit;
    NumericEdit *DSmmEdit;
    NumericEdit *SmallInEdit;
    NumericEdit *LargeInEdit;
    NumericEdit *SmallMmEdit;
    NumericEdit *LargeMmEdit;
    QLineEdit *SmallerBit;
    QLineEdit *LargerBit;
    // Which quantities the user typed in this window (Clear forgets them).
    TapEntered m_entered;
    // A negative result was refused and has not been followed by a good one: the
    // message is shown once, not again at each key while the values stay so.
    bool m_refused = false;
};

} // namespace velmar::gauges
