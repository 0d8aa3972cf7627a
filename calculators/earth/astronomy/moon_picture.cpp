/*
 * Draws the moon in code: a full moon on black, a one-bit mask of its disc, and a black shadow
 * over the part unlit at a given phase angle. A size selects a table row, the row's picture name
 * selects the drawing, and the shadow is then painted over the result; icons are cut out of it
 * with the mask. Region, mask and shadow all round a row's half-width in the same way, which keeps
 * their edges on the same pixels, so a change of rounding in one has to be made in the others.
 */
#include "calculators/earth/astronomy/moon_picture.h"

#include "calculators/earth/astronomy/sun_moon_position.h"

#include <QPainter>
#include <QRegion>

#include <array>
#include <cmath>

namespace velmar::moon {

namespace {

// Indexed by the numeric value of TMoonSize, so the rows must stay in the order ms64, ms32, ms16.
constexpr std::array<MoonSizeRow, 3> kSizes = {{
    {64, 31, 28, 28, "MOON_LARGE", "MOON_BW_LARGE"},
    {32, 15, 14, 14, "MOON_SMALL", "MOON_BW_SMALL"},
    {16, 7, 7, 7, "MOON_TINY", "MOON_BW_TINY"},
}};

// Colours of a 16-colour palette.
const QColor kSpace(0, 0, 0);
const QColor kHighland(192, 192, 192);
const QColor kMare(128, 128, 128);
const QColor kBright(255, 255, 255);

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int RoundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Builds the disc from one-pixel strips. Each is 2 * half + 1 wide to include the centre column:
// with radius 7 the middle row has 15 pixels, the top and bottom rows one.
QRegion DiscRegion(const MoonSizeRow &row)
{
    QRegion region;
    for (int e = -row.radius; e <= row.radius; ++e) {
        const int half = MoonRowHalfWidth(row.radius, std::abs(e));
        region += QRect(row.centreX - half, row.centreY + e, 2 * half + 1, 1);
    }
    return region;
}

// Full moon as seen from the northern hemisphere: bright highlands, the grey
// maria, and the bright crater Tycho. Offsets and radii in disc radii.
QImage DrawFullMoon(const MoonSizeRow &row)
{
    QImage image(row.size, row.size, QImage::Format_RGB32);
    image.fill(kSpace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const QRegion disc = DiscRegion(row);
    // The clip has to be set before the fill, which covers the whole square; only the clip keeps
    // the space around the disc black and the maria inside the edge.
    p.setClipRegion(disc);
    p.fillRect(image.rect(), kHighland);

    struct Patch {
        double x, y, rx, ry;
    };
    static constexpr Patch kMaria[] = {
        {-0.30, -0.45, 0.28, 0.22},  // Imbrium
        {0.12, -0.38, 0.16, 0.15},   // Serenitatis
        {0.30, -0.10, 0.20, 0.16},   // Tranquillitatis
        {0.68, -0.30, 0.10, 0.09},   // Crisium
        {0.55, 0.15, 0.13, 0.18},    // Fecunditatis
        {0.35, 0.30, 0.08, 0.08},    // Nectaris
        {-0.60, -0.05, 0.25, 0.45},  // Procellarum
        {-0.15, 0.35, 0.18, 0.14},   // Nubium
        {0.00, -0.70, 0.35, 0.06},   // Frigoris
    };
    const double r = row.radius;
    p.setBrush(kMare);
    // Adding 0.5 aims at the middle of the centre pixel. The minimum radius keeps small patches
    // visible in the tiny picture, where 0.06 * 7 = 0.42 is raised to 0.6.
    for (const Patch &m : kMaria) {
        p.drawEllipse(QPointF(row.centreX + 0.5 + m.x * r, row.centreY + 0.5 + m.y * r),
                      std::max(0.6, m.rx * r), std::max(0.6, m.ry * r));
    }
    p.setBrush(kBright);
    p.drawEllipse(QPointF(row.centreX + 0.5 - 0.12 * r, row.centreY + 0.5 + 0.70 * r),
                  std::max(0.5, 0.05 * r), std::max(0.5, 0.05 * r));
    return image;
}

QImage DrawMask(const MoonSizeRow &row)
{
    QImage mask(row.size, row.size, QImage::Format_Mono);
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // 1: the disc, black
    mask.fill(0);
    for (int e = -row.radius; e <= row.radius; ++e) {
        const int y = row.centreY + e;
        // The discs of the table fit their pictures, the smallest spanning 0 to 14 of 16. The
        // bounds tests here and below serve a row whose disc overhangs, as setPixel needs
        // coordinates inside the image.
        if (y < 0 || y >= row.size)
            continue;
        const int half = MoonRowHalfWidth(row.radius, std::abs(e));
        for (int x = row.centreX - half; x <= row.centreX + half; ++x) {
            if (x >= 0 && x < row.size)
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

// A line from x0 toward x1 on row y, without its end point.
void LineWithoutEnd(QPainter &p, int x0, int x1, int y)
{
    // The start is painted and the end is not, in both directions: 3 to 6 covers 3, 4, 5, and 6 to
    // 3 covers 6, 5, 4.
    if (x0 == x1)
        return;
    if (x0 < x1)
        p.fillRect(QRect(x0, y, x1 - x0, 1), Qt::black);
    else
        p.fillRect(QRect(x1 + 1, y, x0 - x1, 1), Qt::black);
}

}  // namespace

const MoonSizeRow &MoonSizeInfo(TMoonSize size)
{
    // A value outside the enum falls back to the 64-pixel row.
    const auto index = static_cast<std::size_t>(size);
    return kSizes[index < kSizes.size() ? index : 0];
}

int MoonRowHalfWidth(int radius, int e)
{
    // For radius 7 and e = 3 this is 49 - 9 = 40, whose root 6.32 rounds to 6. Rows at or beyond
    // the edge give 0, which still means one pixel to callers that draw 2 * half + 1, so they must
    // limit e themselves.
    const double f2 = static_cast<double>(radius) * radius - static_cast<double>(e) * e;
    return f2 > 0 ? RoundHalfEven(std::sqrt(f2)) : 0;
}

QImage LoadMoonBitmap(const QString &name)
{
    for (const MoonSizeRow &row : kSizes) {
        if (name == QLatin1String(row.colourPicture))
            return DrawFullMoon(row);
        if (name == QLatin1String(row.maskPicture))
            return DrawMask(row);
    }
    return QImage();
}

void PaintMoonShadow(QImage &image, int x, int y, int r, long double angle)
{
    if (image.isNull() || r < 0)
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // An angle that is not finite is drawn as full moon, leaving only the thin rim.
    const long double c = std::isfinite(angle) ? CosD(angle) : 1.0L;
    const bool waxing = angle < 180;
    for (int e = 0; e <= r; ++e) {
        const double f = std::sqrt(static_cast<double>(r) * r - static_cast<double>(e) * e);
        const int xe = RoundHalfEven(f);
        const int xc = RoundHalfEven(static_cast<double>(c * f));
        for (const int row : {y + e, y - e}) {
            // The shadow runs from the terminator at c * f to the limb, one pixel further because
            // the end is left out. With r = 28 on the middle row, 90 degrees darkens x down to x -
            // 28; 180 takes the other branch with xc = -28 and covers all 57 pixels.
            if (waxing)
                LineWithoutEnd(p, x - xc, x - xe - 1, row);
            else
                LineWithoutEnd(p, x + xc, x + xe + 1, row);
        }
    }
}

long double MoonPictureAngle(TDateTime d, bool mirrored)
{
    const long double angle = NormalizeDegrees(MoonPhaseAngle(d));
    // Mirroring turns 90 into 270 and 0 into 360, which is again a full moon but with its dark rim
    // on the right.
    return mirrored ? 360 - angle : angle;
}

QImage MoonPhaseImage(TMoonSize size, long double angle)
{
    const MoonSizeRow &row = MoonSizeInfo(size);
    QImage image = LoadMoonBitmap(QLatin1String(row.colourPicture));
    PaintMoonShadow(image, row.centreX, row.centreY, row.radius, angle);
    return image;
}

QImage MoonIconImage(long double angle, QSize iconSize)
{
    if (iconSize.isEmpty())
        return QImage();
    TMoonSize size = ms32;
    if (iconSize == QSize(16, 16))
        size = ms16;
    else if (iconSize == QSize(64, 64))
        size = ms64;
    const MoonSizeRow &row = MoonSizeInfo(size);

    const QImage colour = MoonPhaseImage(size, angle);
    const QImage mask = LoadMoonBitmap(QLatin1String(row.maskPicture));
    QImage icon(iconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The smaller extent limits the copy: a 24-pixel icon shows only the top left part of the
    // 32-pixel picture, a 48-pixel one keeps a transparent margin.
    for (int y = 0; y < std::min(row.size, iconSize.height()); ++y) {
        for (int x = 0; x < std::min(row.size, iconSize.width()); ++x) {
            // The mask, not the colour, decides what is opaque, so shadowed pixels of the disc
            // stay solid black instead of turning transparent.
            if (mask.pixelIndex(x, y) == 1)
                icon.setPixel(x, y, colour.pixel(x, y) | 0xff000000u);
        }
    }
    return icon;
}

}  // namespace velmar::moon
