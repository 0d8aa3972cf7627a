#pragma once
// The element data sheet (TElementForm): the record of one element from
// ELEMENTS.STO, browsing to the first, previous, next and last element, Copy
// and Print.

#include "core/calculator_frame.h"


namespace velmar::elements {

class TElementForm : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TElementForm(QWidget *owner = nullptr);

    // Fills the sheet from the record of ElementNumber. A file that cannot be
    // read is reported in the error box (once until a read succeeds or the user
    // browses) and the sheet keeps what it showed.
    void GetElement();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readElement(Sheet &s);
    void browseTo(Sheet &s, int number);

    bool m_errorShown = false;
};

// Opens the data sheet of element `number` from `caller` (the periodic table or
// the picker) and waits until it closes. `fromPicker` sets TableFlag; the picker
// hides while the sheet is shown. When the sheet was left by Home, the caller
// closes too. A number outside 1 to 103 keeps the element shown last.
void openElementSheet(QDialog *caller, int number, bool fromPicker);

// The sheet while it is shown (for tests), else null.
TElementForm *shownElementSheet();

} // namespace velmar::elements
