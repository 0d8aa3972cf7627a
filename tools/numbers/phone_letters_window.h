#pragma once
// The phone number letters window (TPhoneDlg): every letter combination of a
// telephone number of up to ten digits, as a keypad with or without Q and Z
// gives them; the search runs in steps on the window's event loop, shows the
// elapsed time and can be stopped. Logic in phone_letters.h.

#include "core/calculator_frame.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;

namespace velmar::numbers {

class PhoneCombinations;
class PhoneListModel;

class TPhoneDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TPhoneDlg(QWidget *owner = nullptr);
    ~TPhoneDlg() override;

    // The combinations listed.
    QStringList combinations() const;
    bool isSolving() const { return m_search != nullptr; }

private:
    void solve(Sheet &s);
    void solveStep(Sheet &s);
    void endSearch();

    QTimer *m_clock;     // shows the time elapsed while a search runs
    QTimer *m_stepper;   // runs the next step of a search
    PhoneListModel *m_model;
    std::unique_ptr<PhoneCombinations> m_search;
    int m_digits = 0;
    QElapsedTimer m_started;
    bool m_labelsShown = false;   // "Solving. . ." and the time, from Solve to Clear
};

} // namespace velmar::numbers
