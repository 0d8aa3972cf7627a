#include "app/picture_painting.h"

#include "core/window_fonts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace velmar {

namespace {

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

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

QImage drawEmblem(int size)
{
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    paintEmblem(p, QRectF(0, 0, size, size));
    return image;
}

QImage drawTitlePicture()
{
    QImage image = transparentImage(250, 35);
    QPainter p(&image);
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
    return image;
}

QImage drawButtonGlyph()
{
    QImage image = transparentImage(12, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    const QPointF tri[] = {{3, 1.5}, {10, 6}, {3, 10.5}};
    p.drawPolygon(tri, 3);
    return image;
}

QImage drawSpeedButtonGlyph(const char *name)
{
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(arialFont(11, true));
    const QPen dark(QColor(0x20, 0x20, 0x20), 1.4);
    p.setPen(dark);
    const auto is = [name](const char *n) { return std::strcmp(name, n) == 0; };
    if (is("SpeedButton2")) {            // Exit: a door with an arrow
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
    } else if (is("SpeedButton3")) {     // Print: a printer
        p.drawRect(QRectF(4.5, 1.5, 7, 4));
        p.setBrush(QColor(0xc0, 0xc0, 0xc0));
        p.drawRect(QRectF(1.5, 5.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
    } else if (is("SpeedButton4")) {     // Printer setup: printer and a tick
        p.setBrush(QColor(0xc0, 0xc0, 0xc0));
        p.drawRect(QRectF(1.5, 5.5, 10, 6));
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1.8));
        p.drawLine(QPointF(9, 11), QPointF(11.5, 14));
        p.drawLine(QPointF(11.5, 14), QPointF(15, 8));
    } else if (is("SpeedButton5")) {     // Calculator
        p.setBrush(QColor(0xf0, 0xf0, 0xe0));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.fillRect(QRectF(5, 3, 6, 3), QColor(0x40, 0x80, 0x40));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRectF(5 + c * 2.2, 7.5 + r * 2.2, 1.4, 1.4), QColor(0x20, 0x20, 0x20));
    } else if (is("SpeedButton6")) {     // Minimise
        p.drawLine(QPointF(3, 12.5), QPointF(13, 12.5));
        p.drawLine(QPointF(3, 13.5), QPointF(13, 13.5));
    } else {                             // Help
        p.setPen(QColor(0x00, 0x00, 0x80));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    }
    return image;
}

} // namespace velmar
