#pragma once
// The Earth Distance window: distance and initial heading between two points
// typed in or pasted from the place file.

#include "core/calculator_frame.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace velmar {

class TEarthDis : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TEarthDis(QWidget *owner = nullptr);
    Report report() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Side {
        QGroupBox *group;
        QRadioButton *east, *west, *north, *south;
        const char *longDeg, *longMin, *latDeg, *latMin;
        bool from;
    };
    void buildSide(Side &side, QWidget *group);
    void Dummy2ButtonClick();
    void paste(Side &side);
    void UnitComboChange();

    Side m_from{};
    Side m_to{};
    QListWidget *EarthLocList;
    QComboBox *UnitCombo;
    QLabel *DistLabel;
    QStringList m_coordinates;   // index-aligned with EarthLocList
    bool m_radioRecalc = false;
    bool m_savingSettings = false;
};

} // namespace velmar
