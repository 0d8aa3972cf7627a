#pragma once
// The lunar data window TMoonShine: phase, rise and set, seasons, distances,
// eclipses, perigee and apogee for a local date and time at a place.

#include "calculators/earth/lunar_data.h"
#include "core/calculator_frame.h"
#include "platform/time_zone.h"

#include <QStringList>

class QComboBox;

namespace velmar::moon {
class TMoon;
}

namespace velmar::earth {

class TMoonShine : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMoonShine(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh(Sheet &s);
    void choosePlace(Sheet &s, int index);
    void coordinatesChanged(Sheet &s);
    void placesListed();
    void takePlaceZone(int index);
    void showPlace();
    void saveSettings();

    // The place box is made here: the opener fills it, and it names a place
    // near the coordinates in its own words. The handlers read the place from
    // the members below, never from it.
    QComboBox *EarthLocList = nullptr;
    moon::TMoon *MoonShow = nullptr;

    // The place lists, kept from the opening until the window closes.
    QStringList m_coords;
    QStringList m_rules;
    int m_placeCount = 0;   // places in the box
    int m_listIndex = 0;    // the place whose clock is used
    // What the place box shows: the place at the coordinates, or none and the
    // nearest place with its distance.
    LunarPlaceMatch m_shownPlace;
    QString m_nearestText;   // what the box says of the nearest place
    bool m_computerZone = true;
    PlaceZone m_zone;
    // The picture's moment.
    DateTimeNumber m_universal = 0;
    bool m_mirrored = false;
    // The settings as read, kept where a field holds no number when saved.
    LunarSettings m_settings;
    bool m_savingSettings = false;
    // False until the window's coordinates were once saved: the first opening
    // takes the saved place's coordinates.
    bool m_coordinatesSaved = false;
    // Whether the figures were worked out since the window was made.
    bool m_computed = false;
};

} // namespace velmar::earth
