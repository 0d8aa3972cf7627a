#pragma once
// The program's own pictures: the splash picture, drawn when it is shown, and
// the title picture of the main window, the program icon and the glyphs of the
// buttons, drawn when the program was built and carried in it
// (picture_painting.h).

#include <QIcon>
#include <QPixmap>

namespace velmar {

QPixmap splashPicture();                  // 360 x 287
QPixmap titlePicture();                   // 250 x 35
QIcon programIcon();
QIcon buttonGlyph();                      // small arrow at the right of the large buttons
QIcon speedButtonGlyph(const char *name); // the glyph of a speed button by its name

} // namespace velmar
