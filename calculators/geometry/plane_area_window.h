#pragma once
// TAreaForm: the "Area Calculation" window, the solver window of the sixteen
// plane figures, with the type choices of Sector and Triangle and the number of
// sides of a regular polygon.

#include "calculators/geometry/solver_window.h"

class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace velmar::geometry {

class TAreaForm : public SolverWindow {
    Q_OBJECT
public:
    explicit TAreaForm(QWidget *owner = nullptr);

    // On a change of the sector type and of the triangle type.
    void SectorGroupClick();
    void TriangleTypeGroupClick();

    int sectorType() const;
    int triangleType() const;
    int sides() const;

protected:
    int option(int page) const override;

private:
    QGroupBox *SectorGroup = nullptr;
    QRadioButton *m_sectorTypes[2] = {};
    QGroupBox *TriangleTypeGroup = nullptr;
    QRadioButton *m_triangleTypes[2] = {};
    QSpinBox *PolygonSpinEdit = nullptr;
};

} // namespace velmar::geometry
