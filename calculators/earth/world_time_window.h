#pragma once
// The world-time window TWTimeDlg: this computer's clock, universal time and
// the clock of a place from the place file, linked both ways.

#include "core/calculator_frame.h"
#include "calculators/earth/world_time.h"
#include "platform/time_zone.h"

#include <QStringList>

#include <optional>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QTimeEdit;
class QTimer;

namespace velmar::earth {

struct WorldTimeResult;

class TWTimeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TWTimeDlg(QWidget *owner = nullptr);

    Report report() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void EarthLocListChange();   // place change, then the local entry
    void FormClick();            // local entry
    void GMTChange();            // universal entry
    void WorldTimeChange();      // world entry
    void selectSavedPlace();
    void showResult(const WorldTimeResult &r);
    void Timer1Timer();

    QDateEdit *WTimeDate = nullptr;
    QTimeEdit *WTimeTime = nullptr;
    QDateTimeEdit *GMT = nullptr;
    QComboBox *EarthLocList = nullptr;
    QDateEdit *WorldDate = nullptr;
    QTimeEdit *WorldTime = nullptr;
    QTimer *Timer1 = nullptr;

    // The place lists, kept from the opening until the window closes.
    QStringList m_coords;
    QStringList m_rules;
    WorldPlaceChoice m_place;   // the place chosen last, or the saved one
    std::optional<PlaceZone> m_placeZone;
    bool m_savingSettings = false;
};

} // namespace velmar::earth
