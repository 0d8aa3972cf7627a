#pragma once
// "Miscellaneous II": the second menu window, 40 launch buttons (among them the
// conversion lists "Metric Prefix", "Numbers by Name", "Paper" and "Temperature
// Interval"), then "M&isc I", "Ho&me" and "&Help". Unlike "Miscellaneous I", Esc
// does not close it. Before the lunar-data and world-time windows open, it loads
// the place list LatLong.sto for them.

#include "app/misc_select_menu.h"

#include "core/place_lists.h"

#include <QStringList>

#include <optional>

namespace velmar {

class TMiscSelect2 : public MenuSelectWindow {
    Q_OBJECT
public:
    static constexpr int HelpContext = 110;

    explicit TMiscSelect2(QWidget *owner = nullptr);

protected:
    void launchButtonClick(const MenuButton &button) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The form variable "MiscSelect2"; null when the window does not exist.
TMiscSelect2 *MiscSelect2();

// Loads LatLong.sto for the lunar-data (every line) or world-time (all but the
// first) window: LocationCoords and LocationRest are made anew and the place names
// returned. A file that cannot be read is reported to the user; nothing is
// returned then.
std::optional<QStringList> loadPlacesForWindow(QWidget *parent, PlaceListVariant variant);

// Puts the place names into the window's location box EarthLocList.
void fillLocationBox(QDialog *window, const QStringList &names);

} // namespace velmar
