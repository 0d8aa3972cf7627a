#pragma once
// The lunar data window TMoonShine: phase, rise and set, seasons, distances,
// eclipses, perigee and apogee for a local date and time at a place.

#include "core/calculator_frame.h"
#include "platform/time_zone.h"

#include <QStringList>

class QComboBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;
class QTimer;

namespace velmar::moon {
class TMoon;
}

namespace velmar::earth {

class TMoonShine : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMoonShine(QWidget *owner = nullptr);

    Report report() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void FormClick();            // refresh
    void EarthLocListChange();   // place change
    void selectSavedPlace();
    void coordinatesChanged();
    void namePlaceOfCoordinates();
    void takePlaceZone(int index);
    void MoonTimerTimer();
    void saveSettings();
    DateTimeNumber localMoment() const;

    NumericEdit *MoonLong;
    NumericEdit *MoonLongMin;
    NumericEdit *MoonLat;
    NumericEdit *MoonLatMin;
    QDateEdit *MoonDate = nullptr;
    QTimeEdit *MoonTime = nullptr;
    QComboBox *EarthLocList = nullptr;
    QComboBox *DisplayDropDown = nullptr;
    QRadioButton *West = nullptr;
    QRadioButton *East = nullptr;
    QRadioButton *North = nullptr;
    QRadioButton *South = nullptr;
    moon::TMoon *MoonShow = nullptr;
    QTimer *MoonTimer = nullptr;

    // The place lists, kept from the opening until the window closes.
    QStringList m_coords;
    QStringList m_rules;
    int m_listIndex = 0;
    bool m_computerZone = true;
    PlaceZone m_zone;
    bool m_savingSettings = false;
    // False until the window's coordinates were once saved: the first opening
    // takes the saved place's coordinates.
    bool m_coordinatesSaved = false;
};

} // namespace velmar::earth
