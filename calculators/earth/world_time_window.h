#pragma once
// The world-time window TWTimeDlg: this computer's clock, universal time and
// the clock of a place from the place file, linked both ways.

#include "core/calculator_frame.h"
#include "calculators/earth/world_time.h"

#include <QStringList>

namespace velmar::earth {

class TWTimeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWTimeDlg(QWidget *owner = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void placesListed(Sheet &s);
    // The clock `changed` entered, with the chosen place's clock.
    void entered(Sheet &s, WorldClock changed);

    // The places' clocks (the place list's rules), kept from the opening until
    // the window closes.
    QStringList m_rules;
    WorldPlaceChoice m_place;   // the place chosen last, or the saved one
    bool m_savingSettings = false;
};

} // namespace velmar::earth
