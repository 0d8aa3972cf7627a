#pragma once
// The program's own pictures, drawn in code: the splash picture, the title
// picture of the main window, the program icon and the glyphs of the buttons.

#include <QIcon>
#include <QPixmap>

namespace velmar {

QPixmap splashPicture();                  // 360 x 287
QPixmap titlePicture();                   // 250 x 35
QIcon programIcon();
QIcon buttonGlyph();                      // small arrow at the right of the large buttons
QIcon speedButtonGlyph(const char *name); // the glyph of a speed button by its name

} // namespace velmar
