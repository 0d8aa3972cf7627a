#pragma once
// How the program's own pictures are drawn: the emblem, the title picture, the
// arrow of the large buttons and the glyphs of the speed buttons. They are
// drawn once, when the program is built (make_pictures.cpp), into images the
// program carries (pictures.cpp), so that a start opens no font engine and
// runs no painter for them. The splash picture, shown only while a start
// waits on purpose, is drawn when it is shown.

#include <QImage>
#include <QRectF>

class QPainter;

namespace velmar {

// The emblem in `r`: a rounded square with a stylised V over a scale mark.
void paintEmblem(QPainter &p, const QRectF &r);

// Each picture on a transparent image (ARGB32, premultiplied).
QImage drawEmblem(int size);             // the program icon, size x size
QImage drawTitlePicture();               // 250 x 35
QImage drawButtonGlyph();                // 12 x 12, the arrow at the right of the large buttons
QImage drawSpeedButtonGlyph(const char *name); // 16 x 16, a speed button's glyph by its name

// The icon sizes and the speed buttons, in the order the carried images keep.
inline constexpr int kEmblemSizes[] = {16, 24, 32, 48, 64};
inline constexpr const char *kSpeedButtonNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                                    "SpeedButton4", "SpeedButton5", "SpeedButton6"};

} // namespace velmar
