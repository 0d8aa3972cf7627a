#pragma once
// The inorganic-chemicals windows: the picker TMiscDlg ("Inorganic Chemicals"), a
// searchable list of compounds, and the data sheet TInorgData ("Inorganic
// Chemical Data") of the highlighted compound, read from INORG.STO.

#include "core/calculator_frame.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace velmar {
class IncrementalListBox;
}

namespace velmar::chemicals {

class TMiscDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMiscDlg(QWidget *owner = nullptr);

    // OK, a double-click and Enter: the data sheet of the highlighted entry; with
    // no entry highlighted nothing opens.
    void OKBtnClick();
    // Empties the search display, selects the first entry and focuses the list.
    void EscButtonClick();

    // The data sheet while it is shown (for tests), else null.
    static QDialog *openDataSheet();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IncrementalListBox *RzInorgList;
    QLineEdit *InorgSearchStr;
    QLabel *EscNote;
};

// The data sheet's design table.
const design::Design &inorganicSheetDesign();

class TInorgData : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInorgData(QWidget *owner = nullptr);
};

} // namespace velmar::chemicals
