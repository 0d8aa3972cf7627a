#pragma once
// The Date Finder window: days and weeks between two moments, and the moment an
// amount of time after or before a starting moment.

#include "calculators/earth/date_finder.h"
#include "core/calculator_frame.h"

class QDateEdit;
class QTimeEdit;

namespace velmar::earth {

class TDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDateDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void tell(const QString &message);
    void showMoments();

    // The pickers are made here (the table has no date or time control); the
    // handlers work on the moments kept beside the sheet, and showMoments puts
    // them into the pickers.
    QDateEdit *StartDatePick = nullptr;
    QTimeEdit *StartTimePick = nullptr;
    QDateEdit *EndDatePick = nullptr;
    QTimeEdit *EndTimePick = nullptr;
    DateFinderMoments m_moments;
};

// The window's design table, for the logic tests.
const design::Design &dateFinderDesign();

} // namespace velmar::earth
