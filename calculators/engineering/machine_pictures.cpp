#include "calculators/engineering/machine_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace velmar::engineering {

namespace {

const QColor Ink(0, 0, 128);
const QColor Metal(176, 176, 196);
const QColor Wood(196, 150, 90);
const QColor Load(200, 70, 50);

// Draws in a 200 x 150 box scaled into `area`.
struct Canvas {
    QPainter &p;
    Canvas(QPainter &painter, const QRectF &area) : p(painter)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(area.width() / 200, area.height() / 150);
        p.translate(area.center().x() - 100 * s, area.center().y() - 75 * s);
        p.scale(s, s);
        p.setPen(QPen(Ink, 1.5));
        QFont f = p.font();
        f.setPixelSize(13);
        f.setItalic(true);
        p.setFont(f);
    }
    ~Canvas() { p.restore(); }
    void label(double x, double y, const QString &text) { p.drawText(QPointF(x, y), text); }
    void arrow(QPointF from, QPointF to)
    {
        p.drawLine(from, to);
        const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
        for (double d : {2.6, -2.6})
            p.drawLine(to, to - QPointF(8 * std::cos(a + d / 6), 8 * std::sin(a + d / 6)));
    }
    void box(const QRectF &r, const QColor &fill)
    {
        p.setBrush(fill);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
};

void pulley(Canvas &c)
{
    c.p.drawLine(QPointF(40, 5), QPointF(160, 5));
    c.p.drawLine(QPointF(100, 5), QPointF(100, 20));
    c.p.setBrush(Metal);
    c.p.drawEllipse(QPointF(100, 50), 40, 40);
    c.p.drawEllipse(QPointF(100, 50), 24, 24);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawLine(QPointF(100, 50), QPointF(140, 50));
    c.label(118, 46, "R");
    c.p.drawLine(QPointF(100, 50), QPointF(100, 74));
    c.label(103, 68, "r");
    c.p.drawLine(QPointF(60, 50), QPointF(60, 125));
    c.p.drawLine(QPointF(124, 50), QPointF(124, 110));
    c.p.drawLine(QPointF(76, 50), QPointF(76, 110));
    c.p.drawArc(QRectF(76, 95, 48, 30), 180 * 16, 180 * 16);
    c.box(QRectF(88, 125, 24, 18), Load);
    c.arrow(QPointF(140, 60), QPointF(140, 120));
    c.label(146, 100, "F");
}

void gears(Canvas &c)
{
    auto gear = [&c](QPointF centre, double radius, int teeth) {
        QPainterPath path;
        for (int i = 0; i <= teeth * 2; ++i) {
            const double a = std::numbers::pi * i / teeth;
            const double r = i % 2 ? radius : radius + 6;
            const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        c.p.setBrush(Metal);
        c.p.drawPath(path);
        c.p.setBrush(Qt::NoBrush);
        c.p.drawEllipse(centre, 4, 4);
    };
    gear(QPointF(70, 75), 48, 20);
    gear(QPointF(150, 75), 22, 10);
    c.label(55, 80, "N");
    c.label(145, 80, "n");
}

void incline(Canvas &c)
{
    c.p.setBrush(Wood);
    c.p.drawPolygon(QPolygonF({QPointF(15, 130), QPointF(185, 130), QPointF(185, 40)}));
    c.p.setBrush(Qt::NoBrush);
    c.label(90, 75, "l");
    c.label(190, 90, "h");
    c.p.save();
    c.p.translate(120, 95);
    c.p.rotate(-std::atan2(90.0, 170.0) * 180 / std::numbers::pi);
    c.box(QRectF(-15, -22, 30, 22), Load);
    c.p.restore();
}

void lever(Canvas &c)
{
    c.p.setBrush(Wood);
    c.p.drawRect(QRectF(10, 80, 180, 7));
    c.p.setBrush(Metal);
    c.p.drawPolygon(QPolygonF({QPointF(130, 87), QPointF(118, 115), QPointF(142, 115)}));
    c.p.setBrush(Qt::NoBrush);
    c.box(QRectF(165, 58, 24, 22), Load);
    c.arrow(QPointF(15, 40), QPointF(15, 78));
    c.label(20, 50, "F");
    c.p.drawLine(QPointF(12, 100), QPointF(128, 100));
    c.label(65, 118, "l\u2081");
    c.p.drawLine(QPointF(132, 100), QPointF(177, 100));
    c.label(150, 130, "l\u2082");
}

void piston(Canvas &c)
{
    c.box(QRectF(20, 100, 160, 30), Metal);
    c.box(QRectF(25, 60, 30, 45), Metal);
    c.box(QRectF(110, 40, 65, 65), Metal);
    c.box(QRectF(28, 50, 24, 10), Wood);
    c.box(QRectF(113, 30, 59, 10), Wood);
    c.arrow(QPointF(40, 15), QPointF(40, 48));
    c.label(45, 30, "F");
    c.box(QRectF(128, 8, 24, 22), Load);
    c.label(33, 85, "r");
    c.label(135, 80, "R");
}

void screw(Canvas &c)
{
    c.box(QRectF(80, 125, 40, 15), Metal);
    for (int i = 0; i < 6; ++i)
        c.p.drawLine(QPointF(85, 120 - i * 14), QPointF(115, 112 - i * 14));
    c.p.drawLine(QPointF(85, 120), QPointF(85, 40));
    c.p.drawLine(QPointF(115, 120), QPointF(115, 40));
    c.box(QRectF(75, 28, 50, 12), Load);
    c.p.setBrush(Wood);
    c.p.drawRect(QRectF(115, 70, 80, 6));
    c.p.setBrush(Qt::NoBrush);
    c.label(150, 66, "l");
    c.label(60, 108, "h");
    c.p.drawEllipse(QPointF(100, 73), 90, 14);
}

void wedge(Canvas &c)
{
    c.p.setBrush(Wood);
    c.p.drawPolygon(QPolygonF({QPointF(40, 40), QPointF(160, 40), QPointF(100, 140)}));
    c.p.setBrush(Qt::NoBrush);
    c.arrow(QPointF(100, 5), QPointF(100, 36));
    c.label(105, 20, "F");
    c.label(96, 34, "h");
    c.label(135, 95, "l");
}

void wheelAxle(Canvas &c)
{
    c.p.setBrush(Metal);
    c.p.drawEllipse(QPointF(100, 60), 55, 55);
    c.p.drawEllipse(QPointF(100, 60), 16, 16);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawLine(QPointF(100, 60), QPointF(155, 60));
    c.label(128, 56, "R");
    c.p.drawLine(QPointF(100, 60), QPointF(100, 76));
    c.label(88, 74, "r");
    c.p.drawLine(QPointF(155, 60), QPointF(155, 130));
    c.arrow(QPointF(165, 95), QPointF(165, 130));
    c.label(170, 115, "F");
    c.p.drawLine(QPointF(84, 60), QPointF(84, 125));
    c.box(QRectF(72, 125, 24, 18), Load);
}

} // namespace

void drawMachine(QPainter &painter, Machine machine, const QRectF &area)
{
    Canvas c(painter, area);
    switch (machine) {
    case Machine::DiffPully: pulley(c); break;
    case Machine::Gears: gears(c); break;
    case Machine::InclPlane: incline(c); break;
    case Machine::Lever: lever(c); break;
    case Machine::Piston: piston(c); break;
    case Machine::Screw: screw(c); break;
    case Machine::Wedge: wedge(c); break;
    case Machine::WheelAxle: wheelAxle(c); break;
    }
}

QRectF drawComponentBody(QPainter &painter, const QRectF &area, bool capacitor, const QColor &body)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = area.height();
    const double leadY = area.center().y();
    painter.setPen(QPen(QColor(96, 96, 96), std::max(2.0, h / 12)));
    QRectF bodyRect;
    if (capacitor) {
        // Leads out of the bottom of a rounded disc.
        bodyRect = QRectF(area.left() + area.width() * 0.2, area.top(), area.width() * 0.6, h * 0.75);
        painter.drawLine(QPointF(bodyRect.left() + bodyRect.width() * 0.3, bodyRect.bottom() - 2),
                         QPointF(bodyRect.left() + bodyRect.width() * 0.3, area.bottom()));
        painter.drawLine(QPointF(bodyRect.left() + bodyRect.width() * 0.7, bodyRect.bottom() - 2),
                         QPointF(bodyRect.left() + bodyRect.width() * 0.7, area.bottom()));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(body);
        painter.drawRoundedRect(bodyRect, bodyRect.height() / 2.5, bodyRect.height() / 2.5);
    } else {
        bodyRect = QRectF(area.left() + area.width() * 0.15, area.top(), area.width() * 0.7, h);
        painter.drawLine(QPointF(area.left(), leadY), QPointF(bodyRect.left() + 2, leadY));
        painter.drawLine(QPointF(bodyRect.right() - 2, leadY), QPointF(area.right(), leadY));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(body);
        painter.drawRoundedRect(bodyRect, h / 3, h / 3);
    }
    painter.restore();
    return bodyRect.adjusted(bodyRect.width() * 0.12, 0, -bodyRect.width() * 0.12, 0);
}

} // namespace velmar::engineering
