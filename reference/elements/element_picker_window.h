#pragma once
// The element picker (TElementDlg): the 103 elements by name in four columns;
// OK or a double-click opens the chosen element's data sheet.

#include "core/calculator_frame.h"

class QListWidget;

namespace velmar::elements {

class TElementDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TElementDlg(QWidget *owner = nullptr);

    // OK and a double-click: the sheet of the selected entry. With no entry
    // selected nothing opens.
    void ElementListDblClick();

protected:
    bool event(QEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void backToFirstEntry();

    QListWidget *ElementList;
};

} // namespace velmar::elements
