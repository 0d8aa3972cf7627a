#pragma once
// The inorganic-chemicals windows: the picker TMiscDlg ("Inorganic Chemicals"), a
// searchable list of compounds, and the data sheet TInorgData ("Inorganic
// Chemical Data") of the highlighted compound, read from INORG.STO.

#include "core/calculator_frame.h"

namespace velmar::chemicals {

// The picker's design table (the logic's tests start their sheet from it).
const design::Design &inorganicPickerDesign();

// What the search display shows of the list's search string (in capitals).
void showSearch(Sheet &s, const QString &search);
// The list from its top again: the first entry chosen, its search forgotten
// and none shown.
void startPickerAgain(Sheet &s);

class TMiscDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMiscDlg(QWidget *owner = nullptr);

    // The data sheet while it is shown (for tests), else null.
    static QDialog *openDataSheet();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // OK, a double-click and Enter: the data sheet of the highlighted entry; with
    // no entry highlighted nothing opens.
    void openSheetOfChosen(Sheet &s);
    // startPickerAgain, and the focus in the list.
    void startAgain(Sheet &s);
};

class TInorgData : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TInorgData(QWidget *owner = nullptr);
};

} // namespace velmar::chemicals
