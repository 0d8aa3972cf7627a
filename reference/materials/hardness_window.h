#pragma once
// The metal hardness window (THardDlg): a number converted from one hardness
// scale of a metal to another.

#include "core/calculator_frame.h"

namespace velmar::materials {

// The window's design table (the logic's tests start their sheet from it).
const design::Design &hardnessDesign();

class THardDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THardDlg(QWidget *owner = nullptr);
};

} // namespace velmar::materials
