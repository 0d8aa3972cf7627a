#pragma once
// The Date Finder window: days and weeks between two moments, and the moment an
// amount of time after or before a starting moment.

#include "core/calculator_frame.h"

#include <array>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace velmar::earth {

struct Moment;

class TDateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TDateDlg(QWidget *owner = nullptr);
    Report report() const override;

private:
    void FormActivate(bool keepDates);
    void StartDatePickChange();
    void YearsEditChange();
    void DirectionComboChange();
    void setLabels();
    void showDaysBetween();
    void showNoResult();
    Moment upper() const;
    Moment lower() const;

    QComboBox *DirectionCombo;
    QDateEdit *StartDatePick;
    QTimeEdit *StartTimePick;
    QDateEdit *EndDatePick;
    QTimeEdit *EndTimePick;
    QLineEdit *DaysBetweenEdit;
    QLineEdit *WeeksBetweenEdit;
    std::array<QSpinBox *, 7> m_amounts{};
};

} // namespace velmar::earth
