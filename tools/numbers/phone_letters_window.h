#pragma once
// The phone number letters window (TPhoneDlg): every letter combination of a
// telephone number of up to ten digits, as a keypad with or without Q and Z
// gives them; the search runs in steps on the window's event loop, shows the
// elapsed time and can be stopped. Logic in phone_letters.h.

#include "core/calculator_frame.h"

#include <QElapsedTimer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;

namespace velmar::numbers {

class PhoneCombinations;
class PhoneListModel;

class TPhoneDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPhoneDlg(QWidget *owner = nullptr);
    ~TPhoneDlg() override;

    Report report() const override;
    // The combinations listed.
    QStringList combinations() const;
    bool isSolving() const { return m_search != nullptr; }

private:
    void PhoneCalcBtnClick();
    void solveStep();
    void finishSolve();
    void Timer2Timer();
    void QZClick();

    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QCheckBox *QZ;
    QCheckBox *Stop;
    QLabel *Solving;
    QLabel *Time;
    QListView *ListBox1;
    QWidget *Image1;
    QWidget *Image2;
    QTimer *Timer2;
    QTimer *m_stepper;
    PhoneListModel *m_model;
    std::unique_ptr<PhoneCombinations> m_search;
    int m_digits = 0;
    QElapsedTimer m_started;
};

} // namespace velmar::numbers
