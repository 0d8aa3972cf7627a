#pragma once
// The Lumber window (TLumber): board feet and cubic metres of lumber, and the
// imperial and metric cost tables of 16 nominal sizes each.

#include "calculators/construction/construction_window.h"
#include "calculators/construction/lumber.h"
#include "core/calculator_frame.h"

class QLabel;

namespace velmar {

class TLumber : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TLumber(QWidget *owner = nullptr);

private:
    construction::ConstructionSheet m_sheet;
    construction::SheetBinding m_binding;
    QLabel *TC;
    QLabel *MTC;
};

} // namespace velmar
