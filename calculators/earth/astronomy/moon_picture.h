// Pictures of the moon's phase: the full-moon pictures at three sizes, their
// disc masks, and the shadow that darkens the unlit part line by line.
#pragma once

#include "calculators/earth/astronomy/astro_time.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace velmar::moon {

enum TMoonSize : std::uint8_t { ms64 = 0, ms32 = 1, ms16 = 2 };

struct MoonSizeRow {
    int size;              // width and height of the picture and control
    int centreX, centreY;  // disc centre
    int radius;            // disc radius
    const char *colourPicture;
    const char *maskPicture;
};

const MoonSizeRow &MoonSizeInfo(TMoonSize size);

// The six moon pictures by name: "MOON_LARGE", "MOON_SMALL", "MOON_TINY"
// (colour full moon on black) and "MOON_BW_LARGE", "MOON_BW_SMALL",
// "MOON_BW_TINY" (monochrome, colour 1 on the disc). A null image for any
// other name.
QImage LoadMoonBitmap(const QString &name);

// Half-width of the disc's row `e` rows from the centre; the pictures, masks
// and shadows all use it, so the shadow covers the disc exactly.
int MoonRowHalfWidth(int radius, int e);

// Paints the unlit part of the disc centred at (x, y) with radius r black for
// phase angle `angle` (0..360: 0 full, 90 first quarter, 180 new, 270 last
// quarter as seen from the northern hemisphere).
void PaintMoonShadow(QImage &image, int x, int y, int r, long double angle);

// Angle of the picture for a date: the phase angle reduced to 0..360, mirrored
// left to right (360 minus it) for the southern hemisphere.
long double MoonPictureAngle(TDateTime d, bool mirrored);

// Colour picture of the given size with the shadow of `angle`.
QImage MoonPhaseImage(TMoonSize size, long double angle);

// Icon picture of `iconSize`: 16, 32 and 64 pixels use the picture of that
// size, any other size the 32-pixel one copied into its top left corner.
// Transparent outside the disc.
QImage MoonIconImage(long double angle, QSize iconSize);

}  // namespace velmar::moon
