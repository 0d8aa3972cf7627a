#include "app/pictures.h"

#include "app/carried_pictures.h"
#include "app/picture_painting.h"

#include "core/window_fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <cstring>
#include <iterator>

namespace velmar {

namespace {

// The icons are made once and shared by every button and window that shows them:
// a fresh icon per button would cost its making each time, and Qt files the
// pictures it derives from an icon (sizes, the greyed look) under the icon, so a
// window opened again would add new ones each time.
struct Icons {
    QIcon program;
    QIcon button;
    QHash<QString, QIcon> speedButtons;
};

Icons *g_icons = nullptr;

Icons &icons()
{
    if (!g_icons) {
        g_icons = new Icons;
        // Released with the application, while pictures can still be freed.
        qAddPostRoutine([] {
            delete g_icons;
            g_icons = nullptr;
        });
    }
    return *g_icons;
}

// A carried picture as a pixmap of its own.
QPixmap pixmapOf(const carried::Picture &picture)
{
    const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                       picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap splashPicture()
{
    QPixmap pm(360, 287);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bg(0, 0, 0, 287);
    bg.setColorAt(0, QColor(0x16, 0x3a, 0x6b));
    bg.setColorAt(1, QColor(0x05, 0x14, 0x2c));
    p.fillRect(pm.rect(), bg);
    // A ruler along the bottom.
    p.setPen(QPen(QColor(0xe8, 0xc5, 0x47), 1));
    p.drawLine(20, 250, 340, 250);
    for (int i = 0; i <= 32; ++i) {
        const int x = 20 + i * 10;
        p.drawLine(x, 250, x, i % 5 == 0 ? 240 : 245);
    }
    paintEmblem(p, QRectF(140, 28, 80, 80));
    p.setPen(Qt::white);
    p.setFont(arialFont(44, true));
    p.drawText(QRect(0, 118, 360, 56), Qt::AlignCenter, QStringLiteral("Velmar"));
    p.setPen(QColor(0xe8, 0xc5, 0x47));
    p.setFont(arialFont(14, false));
    p.drawText(QRect(0, 176, 360, 22), Qt::AlignCenter, QStringLiteral("Unit conversions and calculators"));
    p.setPen(QColor(0xb0, 0xc4, 0xde));
    p.setFont(arialFont(11, false));
    p.drawText(QRect(0, 258, 360, 20), Qt::AlignCenter, QStringLiteral("Loading..."));
    p.setPen(QColor(0x0b, 0x24, 0x4a));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap titlePicture()
{
    return pixmapOf(carried::kTitlePicture);
}

QIcon programIcon()
{
    QIcon &icon = icons().program;
    if (!icon.isNull())
        return icon;
    for (const carried::Picture &emblem : carried::kEmblems)
        icon.addPixmap(pixmapOf(emblem));
    return icon;
}

QIcon buttonGlyph()
{
    QIcon &icon = icons().button;
    if (icon.isNull())
        icon = QIcon(pixmapOf(carried::kButtonGlyph));
    return icon;
}

QIcon speedButtonGlyph(const char *name)
{
    const QString n = QLatin1String(name);
    QIcon &icon = icons().speedButtons[n];
    if (!icon.isNull())
        return icon;
    // The help glyph stands for every name the others do not take.
    std::size_t k = 0;
    for (std::size_t i = 0; i < std::size(kSpeedButtonNames); ++i)
        if (std::strcmp(kSpeedButtonNames[i], name) == 0)
            k = i;
    icon = QIcon(pixmapOf(carried::kSpeedButtonGlyphs[k]));
    return icon;
}

} // namespace velmar
