#pragma once
// The tray icon's four animations and the pictures of their frames.
//
// Each animation is a list of frame names and an interval. The frames are
// pictures of our own, 32 x 32 in the sixteen standard colours, drawn here and
// looked up by name in capitals; the tray shows them at 16 x 16:
//   I    unit symbols one after the other,
//   II   the program icon shrinking to a point and growing back, then held,
//   III  a large letter F dissolving into a letter C and back,
//   IV   the program's name moving across the icon.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace velmar {

struct TrayAnimation {
    int interval = 1000;     // milliseconds
    QStringList frames;      // frame names in order; a name may repeat
};

// Animation 1 to 4. Animation III has 17 frames when set up at start and 18 when
// chosen from a menu (its middle frame twice).
TrayAnimation trayAnimation(int number, bool chosenFromMenu);

// The frame named `name` (any case); a null image for a name without a picture.
QImage trayFrameImage(const QString &name);
QIcon trayFrameIcon(const QString &name);
// Every frame name that has a picture, in capitals.
QStringList trayFrameNames();

// The tray's still picture, a 16-colour program icon (the main window may give
// the tray its own program icon instead).
QImage trayStillImage(int size = 32);
QIcon trayStillIcon();

} // namespace velmar
