#pragma once
// The metal hardness window (THardDlg): a number converted from one hardness
// scale of a metal to another.

#include "core/calculator_frame.h"

namespace velmar::materials {

class THardDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THardDlg(QWidget *owner = nullptr);
};

} // namespace velmar::materials
