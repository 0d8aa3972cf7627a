#pragma once
// The Weekday/Week window: the day of the week, day of the year and ISO week
// number of a date typed in one of five layouts.

#include "core/calculator_frame.h"

class QComboBox;
class QLineEdit;

namespace velmar {

class TDayWeekDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDayWeekDlg(QWidget *owner = nullptr);
    Report report() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void DateFormatChange();
    void DayWeekBtnClick();
    void clearResults();
    void focusDate();
    QString typedDate() const;

    QLineEdit *DayWeekEdit;
    QComboBox *DateFormat;
    QLineEdit *DayofWeek;
    QLineEdit *DayofYear;
    QLineEdit *WeekNo;
    QString m_format;   // the layout kept in the settings (DayWeekFormat)
    bool m_savingSettings = false;
};

} // namespace velmar
