#include "calculators/construction/construction_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace velmar::construction {

namespace {

const QColor Outline(0x20, 0x20, 0x20);
const QColor Liquid(0x5b, 0x9b, 0xd5);
const QColor Steel(0xd8, 0xd8, 0xd8);
const QColor Dimension(0x80, 0x00, 0x00);

// A dimension line with arrow heads from a to b and its letter beside the middle.
void dimensionLine(QPainter &p, QPointF a, QPointF b, const QString &letter, QPointF labelOffset)
{
    p.setPen(QPen(Dimension, 1));
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const auto &[tip, from] : {std::pair{a, b}, std::pair{b, a}}) {
        QLineF back(tip, from);
        back.setLength(5);
        QLineF left = back;
        left.setAngle(back.angle() + 25);
        QLineF right = back;
        right.setAngle(back.angle() - 25);
        p.drawLine(left);
        p.drawLine(right);
    }
    p.drawText(QRectF(line.center() + labelOffset - QPointF(20, 8), QSizeF(40, 16)), Qt::AlignCenter, letter);
}

} // namespace

RoofPicture::RoofPicture(QWidget *parent)
    : QWidget(parent)
{
}

void RoofPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.fillRect(r, QColor(0xdd, 0xee, 0xff));
    const qreal w = r.width();
    const qreal h = r.height();
    // A house with a gable roof; the right half of the roof carries rise, run
    // and angle, their dimension lines outside the house.
    const QPointF eaveLeft(r.left() + 0.06 * w, r.top() + 0.5 * h);
    const QPointF eaveRight(r.left() + 0.74 * w, r.top() + 0.5 * h);
    const QPointF ridge(r.left() + 0.4 * w, r.top() + 0.16 * h);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(QColor(0xf5, 0xe6, 0xc8));
    p.drawRect(QRectF(QPointF(r.left() + 0.12 * w, eaveLeft.y()), QPointF(r.left() + 0.68 * w, r.top() + 0.8 * h)));
    p.setBrush(QColor(0xa0, 0x40, 0x30));
    p.drawPolygon(QPolygonF{eaveLeft, ridge, eaveRight});
    p.setPen(QPen(Dimension, 1, Qt::DashLine));
    p.drawLine(ridge, QPointF(r.left() + 0.84 * w, ridge.y()));
    p.setFont(QFont(font().family(), std::max(5, int(h / 16))));
    dimensionLine(p, QPointF(r.left() + 0.82 * w, ridge.y()), QPointF(r.left() + 0.82 * w, eaveRight.y()),
                  QStringLiteral("rise"), QPointF(0.1 * w, 0));
    dimensionLine(p, QPointF(ridge.x(), r.top() + 0.9 * h), QPointF(eaveRight.x(), r.top() + 0.9 * h),
                  QStringLiteral("run"), QPointF(0, -0.07 * h));
    p.setPen(QPen(Qt::NoPen));
    p.setPen(QPen(Dimension, 1));
    const qreal arc = 0.18 * w;
    p.drawArc(QRectF(eaveRight.x() - arc, eaveRight.y() - arc, 2 * arc, 2 * arc), 180 * 16, -27 * 16);
}

TankPicture::TankPicture(TankShape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
}

void TankPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const qreal w = r.width();
    const qreal h = r.height();
    p.setFont(QFont(font().family(), std::max(6, int(h / 12))));
    p.setPen(QPen(Outline, 1.5));
    switch (m_shape) {
    case TankShape::Vertical: {
        // An upright cylinder, liquid to about 60 % of its height.
        const QRectF body(r.left() + 0.15 * w, r.top() + 0.1 * h, 0.6 * w, 0.78 * h);
        const qreal e = 0.16 * h;   // height of the ellipses
        const qreal level = body.top() + 0.4 * body.height();
        p.setBrush(Steel);
        p.drawRect(QRectF(body.left(), body.top() + e / 2, body.width(), body.height() - e));
        p.setBrush(Liquid);
        p.drawRect(QRectF(body.left(), level, body.width(), body.bottom() - e / 2 - level));
        p.drawEllipse(QRectF(body.left(), body.bottom() - e, body.width(), e));
        p.drawEllipse(QRectF(body.left(), level - e / 2, body.width(), e));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(body.left(), body.top(), body.width(), e));
        dimensionLine(p, QPointF(body.left(), body.top() - 2), QPointF(body.right(), body.top() - 2), QStringLiteral("d"),
                      QPointF(0, -8));
        dimensionLine(p, QPointF(body.right() + 8, level), QPointF(body.right() + 8, body.bottom() - e / 2),
                      QStringLiteral("h"), QPointF(10, 0));
        break;
    }
    case TankShape::Horizontal: {
        // A cylinder on its side seen from its end and from the side.
        const qreal d = std::min(0.38 * w, 0.75 * h);
        const QRectF end(r.left() + 14, r.top() + 0.12 * h, d, d);
        const qreal level = end.bottom() - 0.35 * d;
        p.setBrush(Steel);
        p.drawEllipse(end);
        QPainterPath circle;
        circle.addEllipse(end);
        QPainterPath below;
        below.addRect(QRectF(end.left(), level, end.width(), end.bottom() - level));
        p.setBrush(Liquid);
        p.drawPath(circle.intersected(below));
        dimensionLine(p, QPointF(end.center().x(), end.top()), QPointF(end.center().x(), end.bottom()), QStringLiteral("d"),
                      QPointF(8, -d / 4));
        dimensionLine(p, QPointF(end.left() - 2, level), QPointF(end.left() - 2, end.bottom()), QStringLiteral("h"),
                      QPointF(-8, 0));
        const QRectF side(end.right() + 8, end.top(), r.right() - end.right() - 8, d);
        p.setPen(QPen(Outline, 1.5));
        p.setBrush(Steel);
        p.drawRoundedRect(side, d / 6, d / 6);
        p.setBrush(Liquid);
        p.drawRect(QRectF(side.left() + 1, level, side.width() - 2, side.bottom() - level - 1));
        dimensionLine(p, QPointF(side.left(), side.bottom() + 8), QPointF(side.right(), side.bottom() + 8),
                      QStringLiteral("L"), QPointF(0, 9));
        break;
    }
    case TankShape::Rectangular: {
        // A box in oblique view.
        const qreal depth = 0.22 * w;
        const QRectF front(r.left() + 14, r.top() + depth * 0.7, 0.56 * w, 0.62 * h);
        const QPointF shift(depth, -depth * 0.6);
        const qreal level = front.top() + 0.4 * front.height();
        p.setBrush(Steel);
        p.drawPolygon(QPolygonF{front.topLeft(), front.topLeft() + shift, front.topRight() + shift, front.topRight()});
        p.drawPolygon(QPolygonF{front.topRight(), front.topRight() + shift, front.bottomRight() + shift, front.bottomRight()});
        p.drawRect(front);
        p.setBrush(Liquid);
        p.drawRect(QRectF(front.left(), level, front.width(), front.bottom() - level));
        p.drawPolygon(QPolygonF{QPointF(front.right(), level), QPointF(front.right(), level) + shift,
                                front.bottomRight() + shift, front.bottomRight()});
        dimensionLine(p, QPointF(front.left(), front.bottom() + 8), QPointF(front.right(), front.bottom() + 8),
                      QStringLiteral("L"), QPointF(0, 9));
        dimensionLine(p, front.bottomRight() + QPointF(8, 0), front.bottomRight() + shift + QPointF(8, 0),
                      QStringLiteral("w"), QPointF(10, 4));
        dimensionLine(p, QPointF(front.left() - 4, level), QPointF(front.left() - 4, front.bottom()), QStringLiteral("h"),
                      QPointF(-8, 0));
        break;
    }
    }
}

} // namespace velmar::construction
