#include "app/pictures.h"

#include "core/window_fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmar {

namespace {

// The emblem: a rounded square with a stylised V over two scale marks.
void paintEmblem(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x0b, 0x24, 0x4a));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xe8, 0xc5, 0x47), r.width() / 24.0));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() / 6.0, r.width() / 6.0);
    QPainterPath v;
    v.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.22);
    v.lineTo(r.center().x(), r.top() + r.height() * 0.72);
    v.lineTo(r.right() - r.width() * 0.22, r.top() + r.height() * 0.22);
    p.setPen(QPen(Qt::white, r.width() / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    p.setPen(QPen(QColor(0xe8, 0xc5, 0x47), r.width() / 18.0, Qt::SolidLine, Qt::RoundCap));
    const qreal y = r.top() + r.height() * 0.84;
    p.drawLine(QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
    p.restore();
}

// The icons are drawn once and shared by every button and window that shows them:
// a fresh icon per button would cost its drawing each time, and Qt files the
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

QPixmap emblem(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintEmblem(p, QRectF(0, 0, size, size));
    return pm;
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
    QPixmap pm(250, 35);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintEmblem(p, QRectF(4, 2, 31, 31));
    QFont f = arialFont(26, true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRect(44, 1, 206, 35), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmar"));
    p.setPen(QColor(0xff, 0xff, 0xf0));
    p.drawText(QRect(42, -1, 206, 35), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmar"));
    return pm;
}

QIcon programIcon()
{
    QIcon &icon = icons().program;
    if (!icon.isNull())
        return icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(emblem(size));
    return icon;
}

QIcon buttonGlyph()
{
    QIcon &icon = icons().button;
    if (!icon.isNull())
        return icon;
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    const QPointF tri[] = {{3, 1.5}, {10, 6}, {3, 10.5}};
    p.drawPolygon(tri, 3);
    p.end();
    icon = QIcon(pm);
    return icon;
}

QIcon speedButtonGlyph(const char *name)
{
    const QString n = QLatin1String(name);
    QIcon &icon = icons().speedButtons[n];
    if (!icon.isNull())
        return icon;
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(arialFont(11, true));
    const QPen dark(QColor(0x20, 0x20, 0x20), 1.4);
    p.setPen(dark);
    if (n == QLatin1String("SpeedButton2")) {            // Exit: a door with an arrow
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
    } else if (n == QLatin1String("SpeedButton3")) {     // Print: a printer
        p.drawRect(QRectF(4.5, 1.5, 7, 4));
        p.setBrush(QColor(0xc0, 0xc0, 0xc0));
        p.drawRect(QRectF(1.5, 5.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
    } else if (n == QLatin1String("SpeedButton4")) {     // Printer setup: printer and a tick
        p.setBrush(QColor(0xc0, 0xc0, 0xc0));
        p.drawRect(QRectF(1.5, 5.5, 10, 6));
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1.8));
        p.drawLine(QPointF(9, 11), QPointF(11.5, 14));
        p.drawLine(QPointF(11.5, 14), QPointF(15, 8));
    } else if (n == QLatin1String("SpeedButton5")) {     // Calculator
        p.setBrush(QColor(0xf0, 0xf0, 0xe0));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.fillRect(QRectF(5, 3, 6, 3), QColor(0x40, 0x80, 0x40));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRectF(5 + c * 2.2, 7.5 + r * 2.2, 1.4, 1.4), QColor(0x20, 0x20, 0x20));
    } else if (n == QLatin1String("SpeedButton6")) {     // Minimise
        p.drawLine(QPointF(3, 12.5), QPointF(13, 12.5));
        p.drawLine(QPointF(3, 13.5), QPointF(13, 13.5));
    } else {                                              // Help
        p.setPen(QColor(0x00, 0x00, 0x80));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    }
    p.end();
    icon = QIcon(pm);
    return icon;
}

} // namespace velmar
