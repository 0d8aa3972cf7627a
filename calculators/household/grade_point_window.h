#pragma once
// The grade point average window (TGradeDlg) and its "Grade Point List" window
// (TSaveGradePtDlg), where the points of the letter grades are edited, saved
// to and loaded from grade point files and taken into use.

#include "calculators/household/grade_point.h"
#include "core/calculator_frame.h"

#include <QDialog>

namespace velmar {
class NumericEdit;
}

namespace velmar::household {

class TGradeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TGradeDlg(QWidget *owner = nullptr);

    const GradeList &list() const { return m_list; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GradeList m_list;
};

class TSaveGradePtDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSaveGradePtDlg(QWidget *owner = nullptr);

    NumericEdit *pointField(int index) const { return m_fields[index]; }

private:
    void save();
    void open();
    void use();

    NumericEdit *m_fields[LetterGradeCount] = {};
};

// Reads the section "Grade Point" of custom.ini into gradePoints() (a missing or
// unreadable value keeps its default), and writes it back.
void readGradePointSettings();
void writeGradePointSettings();

} // namespace velmar::household
