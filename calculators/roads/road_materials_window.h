#pragma once
// The "Road Materials" window (TRoadMatDlg): asphalt mix, aggregate and
// cutback or emulsion quantities on three pages, each group solvable from the
// others.

#include "calculators/roads/road_materials.h"
#include "calculators/roads/road_window_support.h"
#include "core/calculator_frame.h"

class QCheckBox;
class QComboBox;

namespace velmar {

class TRoadMatDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TRoadMatDlg(QWidget *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCheckBoxes();
    void buildLists();
    void RoadMatSolveClick();
    roads::RoadPage activePage() const;

    roads::RoadMaterials m_logic;
    roads::FieldsSync m_sync;
    QComboBox *AgType = nullptr;
    QComboBox *AgSize = nullptr;
    QList<QCheckBox *> m_checkBoxes;
};

} // namespace velmar
