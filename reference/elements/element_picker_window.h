#pragma once
// The element picker (TElementDlg): the 103 elements by name in four columns;
// OK, Enter or a double-click opens the chosen element's data sheet.

#include "core/calculator_frame.h"

namespace velmar::elements {

class TElementDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TElementDlg(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace velmar::elements
