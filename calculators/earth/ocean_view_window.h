#pragma once
// The Viewing Distance to Horizon window: eye height, object height and the
// greatest distance at which the object is in sight over the sea; the group
// whose box is checked is solved from the other two.

#include "core/calculator_frame.h"

class QCheckBox;

namespace velmar {

class TOceanDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TOceanDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void heightTyped(const char *const names[4], int unit);
    void distanceTyped(int unit);
    void showHeights(const char *const names[4], long double inches);
    void showDistance(long double statuteMiles);
    void CalcDistance();

    QCheckBox *ViewCk;
    QCheckBox *ViewedCk;
    QCheckBox *MDCk;
};

} // namespace velmar
