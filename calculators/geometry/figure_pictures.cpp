#include "calculators/geometry/figure_pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <functional>

namespace velmar::geometry {

namespace {

constexpr double DesignSide = 150;
constexpr double Pi = 3.14159265358979323846;

// Drawing helpers in design coordinates.
struct Pen {
    QPainter &p;

    void line(double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void dashed(double x1, double y1, double x2, double y2)
    {
        p.save();
        QPen pen = p.pen();
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        line(x1, y1, x2, y2);
        p.restore();
    }
    void ellipse(double cx, double cy, double rx, double ry) { p.drawEllipse(QPointF(cx, cy), rx, ry); }
    // Half an ellipse: the front (lower) half solid, the back (upper) half dashed.
    void base(double cx, double cy, double rx, double ry, bool hiddenBack = true)
    {
        const QRectF r(cx - rx, cy - ry, 2 * rx, 2 * ry);
        p.drawArc(r, 180 * 16, 180 * 16);
        p.save();
        if (hiddenBack) {
            QPen pen = p.pen();
            pen.setStyle(Qt::DashLine);
            p.setPen(pen);
        }
        p.drawArc(r, 0, 180 * 16);
        p.restore();
    }
    void poly(std::initializer_list<QPointF> points, bool closed = true)
    {
        const QPolygonF polygon(points);
        if (closed)
            p.drawPolygon(polygon);
        else
            p.drawPolyline(polygon);
    }
    void label(double x, double y, const QString &text)
    {
        p.save();
        QFont f(QStringLiteral("Arial"));
        f.setItalic(true);
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::darkBlue);
        p.drawText(QRectF(x - 20, y - 10, 40, 20), Qt::AlignCenter, text);
        p.restore();
    }
    void dot(double x, double y) { p.drawEllipse(QPointF(x, y), 1.5, 1.5); }
};

using Drawing = std::function<void(Pen &)>;

const QHash<QString, Drawing> &drawings()
{
    static const QHash<QString, Drawing> table = {
        {QStringLiteral("torus"), [](Pen &d) {
             d.ellipse(75, 75, 65, 38);
             d.ellipse(75, 75, 27, 12);
             d.dashed(75, 75, 140, 75);
             d.label(110, 65, QStringLiteral("R"));
             d.ellipse(121, 75, 19, 8);
             d.line(121, 75, 121, 67);
             d.label(128, 95, QStringLiteral("r"));
         }},
        {QStringLiteral("cone"), [](Pen &d) {
             d.base(75, 120, 55, 16);
             d.line(20, 120, 75, 15);
             d.line(130, 120, 75, 15);
             d.dashed(75, 15, 75, 120);
             d.dashed(75, 120, 130, 120);
             d.label(84, 70, QStringLiteral("h"));
             d.label(102, 111, QStringLiteral("r"));
             d.label(112, 60, QStringLiteral("l"));
         }},
        {QStringLiteral("cube"), [](Pen &d) {
             d.poly({{25, 50}, {100, 50}, {100, 125}, {25, 125}});
             d.poly({{25, 50}, {55, 25}, {130, 25}, {100, 50}}, false);
             d.line(130, 25, 130, 100);
             d.line(130, 100, 100, 125);
             d.dashed(55, 25, 55, 100);
             d.dashed(55, 100, 25, 125);
             d.dashed(55, 100, 130, 100);
             d.label(62, 138, QStringLiteral("h"));
             d.label(12, 88, QStringLiteral("h"));
         }},
        {QStringLiteral("cylinder"), [](Pen &d) {
             d.ellipse(75, 30, 50, 14);
             d.base(75, 120, 50, 14);
             d.line(25, 30, 25, 120);
             d.line(125, 30, 125, 120);
             d.dashed(75, 120, 125, 120);
             d.label(100, 111, QStringLiteral("r"));
             d.label(137, 75, QStringLiteral("h"));
         }},
        {QStringLiteral("ellipsoid"), [](Pen &d) {
             d.ellipse(75, 75, 65, 40);
             d.base(75, 75, 65, 14);
             d.dashed(10, 75, 140, 75);
             d.dashed(75, 35, 75, 115);
             d.label(40, 65, QStringLiteral("a"));
             d.label(85, 50, QStringLiteral("r"));
             d.label(75, 130, QStringLiteral("b"));
         }},
        {QStringLiteral("frustum"), [](Pen &d) {
             d.ellipse(75, 35, 30, 9);
             d.base(75, 120, 58, 16);
             d.line(45, 35, 17, 120);
             d.line(105, 35, 133, 120);
             d.dashed(75, 35, 105, 35);
             d.dashed(75, 120, 133, 120);
             d.dashed(75, 35, 75, 120);
             d.label(90, 25, QStringLiteral("r"));
             d.label(104, 111, QStringLiteral("R"));
             d.label(84, 78, QStringLiteral("h"));
         }},
        {QStringLiteral("frustumSlant"), [](Pen &d) {
             d.ellipse(75, 35, 30, 9);
             d.base(75, 120, 58, 16);
             d.line(45, 35, 17, 120);
             d.line(105, 35, 133, 120);
             d.dashed(75, 35, 105, 35);
             d.dashed(75, 120, 133, 120);
             d.label(90, 25, QStringLiteral("r"));
             d.label(104, 111, QStringLiteral("R"));
             d.label(130, 75, QStringLiteral("l"));
         }},
        {QStringLiteral("paraboloid"), [](Pen &d) {
             QPainterPath path(QPointF(20, 25));
             path.quadTo(QPointF(75, 225), QPointF(130, 25));
             d.p.drawPath(path);
             d.ellipse(75, 25, 55, 12);
             d.dashed(75, 25, 75, 125);
             d.dashed(75, 25, 130, 25);
             d.label(102, 16, QStringLiteral("r"));
             d.label(85, 80, QStringLiteral("h"));
         }},
        {QStringLiteral("pyramid"), [](Pen &d) {
             d.poly({{15, 115}, {100, 130}, {135, 100}}, false);
             d.dashed(15, 115, 50, 90);
             d.dashed(50, 90, 135, 100);
             d.line(15, 115, 75, 15);
             d.line(100, 130, 75, 15);
             d.line(135, 100, 75, 15);
             d.dashed(75, 15, 75, 110);
             d.label(84, 65, QStringLiteral("h"));
             d.label(60, 106, QStringLiteral("A"));
         }},
        {QStringLiteral("box"), [](Pen &d) {
             d.poly({{15, 60}, {105, 60}, {105, 130}, {15, 130}});
             d.poly({{15, 60}, {45, 30}, {135, 30}, {105, 60}}, false);
             d.line(135, 30, 135, 100);
             d.line(135, 100, 105, 130);
             d.dashed(45, 30, 45, 100);
             d.dashed(45, 100, 15, 130);
             d.dashed(45, 100, 135, 100);
             d.label(60, 142, QStringLiteral("a"));
             d.label(128, 124, QStringLiteral("b"));
             d.label(6, 95, QStringLiteral("h"));
         }},
        {QStringLiteral("sphere"), [](Pen &d) {
             d.ellipse(75, 75, 60, 60);
             d.base(75, 75, 60, 15);
             d.dot(75, 75);
             d.line(75, 75, 135, 75);
             d.label(105, 65, QStringLiteral("r"));
         }},
        {QStringLiteral("sphericalSector"), [](Pen &d) {
             d.p.drawArc(QRectF(15, 15, 120, 120), 50 * 16, 80 * 16);
             d.base(75, 29, 39, 8);
             d.line(75, 75, 36, 29);
             d.line(75, 75, 114, 29);
             d.dashed(75, 15, 75, 75);
             d.label(104, 58, QStringLiteral("r"));
             d.label(84, 22, QStringLiteral("h"));
             d.dashed(15, 75, 135, 75);
             d.p.drawArc(QRectF(15, 15, 120, 120), 180 * 16, 180 * 16);
         }},
        {QStringLiteral("sphericalZone"), [](Pen &d) {
             d.ellipse(75, 75, 60, 60);
             d.base(75, 55, 56, 10);
             d.base(75, 100, 54, 10);
             d.dot(75, 75);
             d.line(75, 75, 135, 75);
             d.label(100, 82, QStringLiteral("r"));
             d.line(140, 55, 140, 100);
             d.label(145, 40, QStringLiteral("h"));
         }},
        {QStringLiteral("circle"), [](Pen &d) {
             d.ellipse(75, 75, 60, 60);
             d.dot(75, 75);
             d.line(75, 75, 117, 33);
             d.label(104, 62, QStringLiteral("r"));
             d.dashed(15, 75, 135, 75);
             d.label(40, 86, QStringLiteral("d"));
             d.label(20, 25, QStringLiteral("p"));
         }},
        {QStringLiteral("ring"), [](Pen &d) {
             d.p.save();
             d.p.setBrush(QColor(220, 220, 220));
             d.ellipse(75, 75, 62, 62);
             d.p.setBrush(Qt::white);
             d.ellipse(75, 75, 30, 30);
             d.p.restore();
             d.dot(75, 75);
             d.line(75, 75, 75, 45);
             d.line(75, 75, 137, 75);
             d.label(66, 58, QStringLiteral("r"));
             d.label(120, 65, QStringLiteral("R"));
         }},
        {QStringLiteral("ellipse"), [](Pen &d) {
             d.ellipse(75, 75, 65, 40);
             d.dot(75, 75);
             d.line(75, 75, 140, 75);
             d.line(75, 75, 75, 35);
             d.label(110, 86, QStringLiteral("b"));
             d.label(66, 52, QStringLiteral("a"));
         }},
        {QStringLiteral("equilateral"), [](Pen &d) {
             d.poly({{15, 125}, {135, 125}, {75, 21}});
             d.dashed(75, 21, 75, 125);
             d.label(75, 138, QStringLiteral("a"));
             d.label(84, 85, QStringLiteral("h"));
             d.label(35, 65, QStringLiteral("a"));
         }},
        {QStringLiteral("parallelogram"), [](Pen &d) {
             d.poly({{10, 115}, {105, 115}, {140, 40}, {45, 40}});
             d.dashed(45, 40, 45, 115);
             d.label(60, 128, QStringLiteral("a"));
             d.label(36, 80, QStringLiteral("b"));
         }},
        {QStringLiteral("parabola"), [](Pen &d) {
             QPainterPath path(QPointF(15, 125));
             path.quadTo(QPointF(75, -75), QPointF(135, 125));
             d.p.drawPath(path);
             d.line(15, 125, 135, 125);
             d.dashed(75, 25, 75, 125);
             d.label(75, 138, QStringLiteral("b"));
             d.label(84, 80, QStringLiteral("h"));
         }},
        {QStringLiteral("quadrant"), [](Pen &d) {
             QPainterPath path(QPointF(25, 125));
             path.lineTo(25, 25);
             path.arcTo(QRectF(-75, 25 - 100, 200, 200), 90, -90);
             path.closeSubpath();
             d.p.drawPath(path);
             d.dashed(25, 25, 125, 125);
             d.label(15, 75, QStringLiteral("r"));
             d.label(75, 138, QStringLiteral("r"));
             d.label(85, 70, QStringLiteral("c"));
         }},
        {QStringLiteral("rectangle"), [](Pen &d) {
             d.poly({{15, 35}, {135, 35}, {135, 115}, {15, 115}});
             d.dashed(15, 115, 135, 35);
             d.label(75, 128, QStringLiteral("a"));
             d.label(145, 75, QStringLiteral("b"));
             d.label(68, 66, QStringLiteral("d"));
         }},
        {QStringLiteral("polygon"), [](Pen &d) {
             QPolygonF hexagon;
             for (int i = 0; i < 6; ++i)
                 hexagon << QPointF(75 + 62 * std::cos(Pi / 3 * i), 75 + 62 * std::sin(Pi / 3 * i));
             d.p.drawPolygon(hexagon);
             d.dot(75, 75);
             d.dashed(75, 75, 137, 75);
             const QPointF mid = (hexagon[1] + hexagon[2]) / 2;
             d.dashed(75, 75, mid.x(), mid.y());
             d.label(110, 66, QStringLiteral("R"));
             d.label(64, 100, QStringLiteral("r"));
             d.label(mid.x(), mid.y() + 12, QStringLiteral("S"));
         }},
        {QStringLiteral("sector"), [](Pen &d) {
             QPainterPath path(QPointF(75, 125));
             path.arcTo(QRectF(-25, 25, 200, 200), 55, 70);
             path.closeSubpath();
             d.p.drawPath(path);
             d.label(75, 15, QStringLiteral("b"));
             d.label(100, 80, QStringLiteral("r"));
             d.p.drawArc(QRectF(60, 110, 30, 30), 55 * 16, 70 * 16);
             d.label(75, 98, QStringLiteral("\u00D8"));
         }},
        {QStringLiteral("segment"), [](Pen &d) {
             d.p.drawArc(QRectF(5, 20, 140, 140), 30 * 16, 120 * 16);
             const double y = 90 - 70 * std::sin(Pi / 6);
             d.line(75 - 70 * std::cos(Pi / 6), y, 75 + 70 * std::cos(Pi / 6), y);
             d.dashed(75, 90, 75 - 70 * std::cos(Pi / 6), y);
             d.dashed(75, 20, 75, y);
             d.dot(75, 90);
             d.label(75, 10, QStringLiteral("b"));
             d.label(84, 40, QStringLiteral("h"));
             d.label(110, y + 10, QStringLiteral("c"));
             d.label(40, 80, QStringLiteral("r"));
         }},
        {QStringLiteral("square"), [](Pen &d) {
             d.poly({{25, 25}, {125, 25}, {125, 125}, {25, 125}});
             d.dashed(25, 125, 125, 25);
             d.label(75, 138, QStringLiteral("s"));
             d.label(68, 66, QStringLiteral("d"));
         }},
        {QStringLiteral("spandrel"), [](Pen &d) {
             QPainterPath path(QPointF(25, 25));
             path.arcTo(QRectF(25, -75, 200, 200), 180, 90);
             path.lineTo(25, 125);
             path.closeSubpath();
             d.p.save();
             d.p.setBrush(QColor(220, 220, 220));
             d.p.drawPath(path);
             d.p.restore();
             d.dashed(125, 25, 125, 125);
             d.dashed(25, 25, 125, 25);
             d.dashed(25, 25, 125, 125);
             d.label(15, 75, QStringLiteral("r"));
             d.label(75, 138, QStringLiteral("r"));
             d.label(95, 80, QStringLiteral("c"));
         }},
        {QStringLiteral("trapezium"), [](Pen &d) {
             const QPointF p1(10, 110), p2(140, 120), p3(110, 25), p4(35, 50);
             d.poly({p1, p2, p3, p4});
             d.line(p1.x(), p1.y(), p3.x(), p3.y());
             d.dashed(p4.x(), p4.y(), 45, 80);
             d.dashed(p2.x(), p2.y(), 100, 79);
             d.label(65, 78, QStringLiteral("a"));
             d.label(28, 78, QStringLiteral("g"));
             d.label(125, 80, QStringLiteral("h"));
             d.label(72, 32, QStringLiteral("b"));
             d.label(80, 130, QStringLiteral("c"));
         }},
        {QStringLiteral("trapezoid"), [](Pen &d) {
             d.poly({{10, 115}, {140, 115}, {105, 40}, {45, 40}});
             d.dashed(45, 40, 45, 115);
             d.label(75, 30, QStringLiteral("a"));
             d.label(75, 128, QStringLiteral("b"));
             d.label(36, 80, QStringLiteral("h"));
         }},
        {QStringLiteral("triangle"), [](Pen &d) {
             d.poly({{10, 120}, {140, 120}, {95, 25}});
             d.dashed(95, 25, 95, 120);
             d.label(75, 133, QStringLiteral("b"));
             d.label(104, 75, QStringLiteral("h"));
         }},
        {QStringLiteral("rightTriangle"), [](Pen &d) {
             d.poly({{20, 120}, {130, 120}, {20, 30}});
             d.poly({{20, 110}, {30, 110}, {30, 120}}, false);
             d.label(75, 133, QStringLiteral("b"));
             d.label(10, 75, QStringLiteral("a"));
             d.label(85, 65, QStringLiteral("c"));
         }},
    };
    return table;
}

} // namespace

bool paintFigure(QPainter &painter, const QString &figure, const QRectF &target)
{
    const auto it = drawings().constFind(figure);
    if (it == drawings().constEnd() || target.isEmpty())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    painter.scale(target.width() / DesignSide, target.height() / DesignSide);
    QPen pen(Qt::black);
    pen.setWidthF(1.5);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    Pen d{painter};
    (*it)(d);
    painter.restore();
    return true;
}

} // namespace velmar::geometry
