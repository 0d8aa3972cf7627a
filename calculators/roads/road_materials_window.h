#pragma once
// The "Road Materials" window (TRoadMatDlg): asphalt mix, aggregate and
// cutback or emulsion quantities on three pages, each group solvable from the
// others.

#include "calculators/roads/road_materials.h"
#include "core/calculator_frame.h"

namespace velmar::roads {

class TRoadMatDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRoadMatDlg(QWidget *owner = nullptr);
};

} // namespace velmar::roads
