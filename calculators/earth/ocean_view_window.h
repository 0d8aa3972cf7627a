#pragma once
// The Viewing Distance to Horizon window: eye height, object height and the
// greatest distance at which the object is in sight over the sea; the group
// whose box is checked is solved from the other two.

#include "core/calculator_frame.h"

namespace velmar::earth {

class TOceanDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TOceanDlg(QWidget *owner = nullptr);

private:
    void keyUp(Sheet &s, const QString &name);
};

} // namespace velmar::earth
