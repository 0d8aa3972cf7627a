/*
 * Builds the frame lists of the tray animations and paints each frame in code, without picture
 * files. A list carries only names; trayFrameImage puts a name in capitals and drawFrame takes it
 * apart into prefix, number or letter and ".ICO" to choose the painting function, with a null
 * image for anything it does not know. The painters start from the same transparent 32 x 32
 * canvas, and frames are made without smoothing so that they keep to the standard colours. Nothing
 * is cached: each request paints again.
 */
#include "core/tray_animation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace velmar {

namespace {

// The sixteen standard colours the pictures use.
const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Purple(128, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

constexpr int Size = 32;

QImage blank()
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed before anything is painted over
    // it.
    image.fill(Qt::transparent);
    return image;
}

QFont pictureFont(int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the letters fitting the 32-pixel canvas whatever the
    // screen's resolution.
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void crisp(QPainter &p)
{
    // Smoothed edges would mix neighbouring colours into shades outside the palette and leave
    // half-transparent pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

// The program icon at 32 x 32: a navy tile with a white V above a yellow rule
// with marks, for measuring and converting.
QImage drawProgramIcon()
{
    QImage image = blank();
    QPainter p(&image);
    crisp(p);
    p.setPen(Black);
    p.setBrush(Navy);
    // The one-pixel outline adds to the size, so the tile covers pixels 1 to 30 each way, 900 in
    // all, and leaves a transparent border one pixel wide.
    p.drawRect(1, 1, 29, 29);
    // The V.
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    const QPolygon v({QPoint(6, 4), QPoint(11, 4), QPoint(16, 16), QPoint(21, 4), QPoint(26, 4),
                      QPoint(18, 21), QPoint(14, 21)});
    p.drawPolygon(v);
    // The rule.
    p.setBrush(Yellow);
    // There is no pen here, so exactly 24 x 5 pixels are filled: columns 4 to 27, rows 23 to 27.
    p.drawRect(4, 23, 24, 5);
    p.setPen(Black);
    // Long and short marks alternate: x = 6, 14 and 22 leave 6 when divided by 8 and reach row 26,
    // while 10, 18 and 26 leave 2 and stop at row 24.
    for (int x = 6; x <= 26; x += 4)
        p.drawLine(x, 23, x, x % 8 == 6 ? 26 : 24);
    return image;
}

// A unit symbol on a coloured tile.
QImage drawSymbol(const QString &symbol, const QColor &tile, const QColor &text)
{
    QImage image = blank();
    QPainter p(&image);
    crisp(p);
    p.setPen(Black);
    p.setBrush(tile);
    p.drawRect(1, 1, 29, 29);
    p.setPen(text);
    // Two-letter symbols such as "gm" get the smaller size to fit the tile's width.
    p.setFont(pictureFont(symbol.size() == 1 ? 22 : 15));
    p.drawText(QRect(1, 1, 30, 30), Qt::AlignCenter, symbol);
    return image;
}

// The program icon drawn at `side` pixels, centred.
QImage drawShrunk(int side)
{
    QImage image = blank();
    QPainter p(&image);
    // Fast scaling picks existing pixels instead of averaging them, so no new colours arise. An
    // odd remainder puts the spare pixel right and below: side 23 leaves 9, with 4 before and 5
    // after.
    const QImage icon = drawProgramIcon().scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.drawImage((Size - side) / 2, (Size - side) / 2, icon);
    return image;
}

QImage drawLetter(const QString &letter, const QColor &color)
{
    QImage image = blank();
    QPainter p(&image);
    crisp(p);
    p.setPen(Black);
    p.setBrush(White);
    p.drawRect(1, 1, 29, 29);
    p.setPen(color);
    p.setFont(pictureFont(30));
    p.drawText(QRect(1, 0, 30, 31), Qt::AlignCenter, letter);
    return image;
}

// F (for Fahrenheit) dissolving into C (for Celsius): step 1 is all F, step 9
// all C; between, an even scatter of pixels has turned.
QImage drawDissolve(int step)
{
    // Each value from 0 to 15 occurs once, so comparing with a limit turns exactly that many
    // pixels in each 4 x 4 block, spread evenly. A pixel once turned stays turned in later steps.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QImage f = drawLetter(QStringLiteral("F"), Red);
    const QImage c = drawLetter(QStringLiteral("C"), Blue);
    // Step 1 gives 0 and step 5 gives 8, half of the pixels; step 9 gives 16, above the highest
    // table value, so all come from C.
    const int turned = (step - 1) * 2;   // of 16
    QImage image = blank();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, bayer[y % 4][x % 4] < turned ? c.pixel(x, y) : f.pixel(x, y));
    }
    return image;
}

// The name moving across the icon from right to left.
QImage drawLettering(int step)
{
    QImage image = blank();
    QPainter p(&image);
    crisp(p);
    p.setPen(Black);
    p.setBrush(Teal);
    p.drawRect(1, 1, 29, 29);
    const QString text = QStringLiteral("VELMAR");
    const QFont font = pictureFont(14);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // Step 0 would put the text just beyond the right edge and step 22 just beyond the left; the
    // 21 frames lie between. With a text 62 pixels wide, step 1 gives x = 28 and step 21 gives x =
    // -57.
    const int x = Size - (step * (Size + width)) / 22;
    // Set after the tile is painted, so that the moving text cannot run over the black outline at
    // pixels 1 and 30.
    p.setClipRect(2, 2, 28, 28);
    p.setFont(font);
    p.setPen(Yellow);
    p.drawText(QRect(x, 2, width + 2, 28), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

QImage drawFrame(const QString &upper)
{
    static const char *symbols[] = {"m", "F", "C", "gm", "L", "pt", "lb", "cm", "N", "T"};
    static const std::array<QColor, 5> tiles = {Maroon, Green, Purple, Olive, Navy};
    static const int shrink[] = {28, 23, 18, 13, 9, 5, 3};   // ICONB .. ICONH

    // Must come before the ICON branch, which would take these names and return a null image for
    // "A" and "AA".
    if (upper == QLatin1String("ICONA.ICO") || upper == QLatin1String("ICONAA.ICO"))
        return drawProgramIcon();
    if (upper.startsWith(QLatin1String("ICON")) && upper.endsWith(QLatin1String(".ICO"))) {
        // The 8 is "ICON" plus ".ICO": "ICON10.ICO" has 10 characters, which leaves "10".
        const QString middle = upper.mid(4, upper.size() - 8);
        bool isNumber = false;
        const int n = middle.toInt(&isNumber);
        // Comparing with the number written back refuses spellings such as "01". For n = 3 this
        // gives "C" in yellow on tiles[3], olive; for n = 10 the tile index wraps to 0, maroon
        // with white text.
        if (isNumber && n >= 1 && n <= 10 && middle == QString::number(n))
            return drawSymbol(QLatin1String(symbols[n - 1]), tiles[size_t(n % 5)], n % 2 ? Yellow : White);
        if (middle.size() == 1 && middle[0] >= QLatin1Char('B') && middle[0] <= QLatin1Char('H'))
            return drawShrunk(shrink[middle[0].unicode() - 'B']);
        return {};
    }
    if (upper.startsWith(QLatin1String("BIGF")) && upper.endsWith(QLatin1String(".ICO"))) {
        const QString middle = upper.mid(4, upper.size() - 8);
        // Text that is not a number converts to 0, which the range check refuses.
        const int n = middle.toInt();
        if (n >= 1 && n <= 9 && middle == QString::number(n))
            return drawDissolve(n);
        return {};
    }
    if (upper.startsWith(QLatin1String("PICOND")) && upper.endsWith(QLatin1String(".ICO"))) {
        const QString middle = upper.mid(6, upper.size() - 10);
        const int n = middle.toInt();
        if (n >= 1 && n <= 21 && middle == QString::number(n))
            return drawLettering(n);
        return {};
    }
    return {};
}

} // namespace

// A number outside 1 to 4 gives an empty frame list with the default interval, so a caller must
// allow for no frames.
TrayAnimation trayAnimation(int number, bool chosenFromMenu)
{
    TrayAnimation a;
    switch (number) {
    case 1:
        a.interval = 1000;
        a.frames << QStringLiteral("icona.ico");
        for (int i = 1; i <= 10; ++i)
            a.frames << QStringLiteral("Icon%1.ico").arg(i);
        break;
    case 2:
        a.interval = 100;
        a.frames << QStringLiteral("iconaa.ico");
        for (const char *f : {"Iconb.ico", "Iconc.ico", "Icond.ico", "Icone.ico", "Iconf.ico", "Icong.ico",
                              "Iconh.ico", "Icong.ico", "Iconf.ico", "Icone.ico", "Icond.ico", "Iconc.ico",
                              "Iconb.ico"})
            a.frames << QLatin1String(f);
        // Six more full-size frames make 20 in all, a cycle of 2 seconds with the icon held at the
        // end.
        for (int i = 0; i < 6; ++i)
            a.frames << QStringLiteral("Iconaa.ico");
        break;
    case 3:
        a.interval = 250;
        for (int i = 1; i <= 9; ++i)
            a.frames << QStringLiteral("BigF%1.ico").arg(i);
        // The extra frame holds the finished C for 500 ms instead of 250.
        if (chosenFromMenu)
            a.frames << QStringLiteral("BigF9.ico");
        for (int i = 8; i >= 1; --i)
            a.frames << QStringLiteral("BigF%1.ico").arg(i);
        break;
    case 4:
        a.interval = 150;
        for (int i = 1; i <= 21; ++i)
            a.frames << QStringLiteral("Picond%1.ico").arg(i);
        break;
    default:
        break;
    }
    return a;
}

QImage trayFrameImage(const QString &name)
{
    return drawFrame(name.toUpper());
}

QIcon trayFrameIcon(const QString &name)
{
    const QImage image = trayFrameImage(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QStringList trayFrameNames()
{
    // These ranges repeat by hand the ones drawFrame accepts, 49 names in all; a new picture must
    // be added in both places.
    QStringList names{QStringLiteral("ICONA.ICO")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("ICON%1.ICO").arg(i);
    names << QStringLiteral("ICONAA.ICO");
    for (char c = 'B'; c <= 'H'; ++c)
        names << QStringLiteral("ICON%1.ICO").arg(QLatin1Char(c));
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("BIGF%1.ICO").arg(i);
    for (int i = 1; i <= 21; ++i)
        names << QStringLiteral("PICOND%1.ICO").arg(i);
    return names;
}

QImage trayStillImage(int size)
{
    const QImage icon = drawProgramIcon();
    // Other sizes are smoothed, unlike the animation frames, so they can contain blended shades.
    return size == Size ? icon : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon trayStillIcon()
{
    QIcon icon;
    // With both sizes supplied, Qt can use a fitting picture instead of scaling one.
    icon.addPixmap(QPixmap::fromImage(trayStillImage(16)));
    icon.addPixmap(QPixmap::fromImage(trayStillImage(32)));
    return icon;
}

} // namespace velmar
