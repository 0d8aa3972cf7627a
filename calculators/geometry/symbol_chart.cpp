/*
 * Paints the symbol chart from the table into whatever rectangle the caller gives.
 * paintSymbolChart maps a fixed 450 x 2000 design space onto the target, walks the sections from
 * top to bottom with a running y, and hands each table entry to drawSymbol, which picks the
 * strokes by kind. The helpers share the painter's state: they draw with the current pen and
 * expect no brush, so a case that changes pen, brush or clip puts it back before it ends.
 * symbolChartBitmap runs the same painting into an image at design size and reduces it to one bit
 * per pixel.
 */
#include "calculators/geometry/symbol_chart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace velmar::geometry {

namespace {

using namespace symbol_chart;

// Vertical layout in design units. With the present table there are six sections and 41 rows, so
// the content ends at 48 + 6 * (34 + 6) + 41 * 40 = 1928, inside the 2000 of SymbolChartHeight.
// More rows need that height checked again, because nothing here clips or shrinks the content to
// fit.
constexpr double Top = 48;
constexpr double HeadingHeight = 34;
constexpr double RowHeight = 40;
// Two columns of 225 fill the 450 design width. Within a column the name starts SymbolWidth to the
// right of the symbol's left edge, so strokes that reach past x + 76 would run into the text.
constexpr double ColumnWidth = 225;
constexpr double SymbolWidth = 76;

QFont chartFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Pixel size rather than point size keeps the lettering in design units, so it scales with the
    // painter and does not depend on the device's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Leaves its font set on the painter, which is harmless here because all lettering in the chart
// goes through this function. The colour is that of the current pen.
void text(QPainter &p, const QRectF &r, const QString &s, int pixels, bool bold = false,
          int align = Qt::AlignCenter)
{
    p.setFont(chartFont(pixels, bold));
    p.drawText(r, align, s);
}

// Two open terminals of radius 3, centred at x + 12 and x + 56, with leads that stop at the
// circles' outer edges (x + 9 and x + 59) so that no line shows inside the unfilled circles.
void terminals(QPainter &p, double x, double y)
{
    p.drawEllipse(QPointF(x + 12, y), 3, 3);
    p.drawEllipse(QPointF(x + 56, y), 3, 3);
    p.drawLine(QPointF(x, y), QPointF(x + 9, y));
    p.drawLine(QPointF(x + 59, y), QPointF(x + 70, y));
}

// Draws one symbol with its box's left edge at x and its middle at y.
void drawSymbol(QPainter &p, const Symbol &s, double x, double y)
{
    // The mark has two uses: for most kinds it is lettering to print, but for contacts some words
    // select an extra drawing, and for dashed lines its mere presence changes the line style.
    const QString mark = QString::fromLatin1(s.mark);
    switch (s.kind) {
    case Kind::Outlet:
        p.drawEllipse(QPointF(x + 16, y), 11, 11);
        // The text box is the circle's bounding square, so centring it centres the letters. Three
        // letters need the smaller font: "PS" is set at 9 pixels, "LPS" at 7.
        text(p, QRectF(x + 5, y - 11, 22, 22), mark, mark.size() > 2 ? 7 : 9, true);
        p.drawLine(QPointF(x + 42, y - 12), QPointF(x + 42, y + 12));   // the wall
        p.drawLine(QPointF(x + 42, y), QPointF(x + 48, y));
        p.drawEllipse(QPointF(x + 59, y), 11, 11);
        text(p, QRectF(x + 48, y - 11, 22, 22), mark, mark.size() > 2 ? 7 : 9, true);
        break;
    case Kind::Convenience:
        p.drawEllipse(QPointF(x + 30, y), 10, 10);
        p.drawLine(QPointF(x + 14, y - 4), QPointF(x + 46, y - 4));
        p.drawLine(QPointF(x + 14, y + 4), QPointF(x + 46, y + 4));
        text(p, QRectF(x + 44, y - 14, 30, 14), mark, 10, true, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Kind::Special:
        p.drawEllipse(QPointF(x + 30, y), 12, 12);
        p.drawPolygon(QPolygonF({QPointF(x + 30, y - 8), QPointF(x + 37, y + 6), QPointF(x + 23, y + 6)}));
        break;
    case Kind::Floor:
        p.drawRect(QRectF(x + 16, y - 14, 28, 28));
        p.drawEllipse(QPointF(x + 30, y), 10, 10);
        break;
    case Kind::LightingPanel:
        p.drawRect(QRectF(x + 8, y - 8, 48, 16));
        p.fillRect(QRectF(x + 8, y - 8, 24, 16), Qt::black);
        break;
    case Kind::PowerPanel: {
        const QRectF r(x + 8, y - 8, 48, 16);
        p.drawRect(r);
        p.save();
        // The hatching strokes start left of the panel and end right of it, so the clip trims them
        // to the rectangle. The first runs from x - 8 to x + 8 and the last, at d = 44, from x +
        // 52 to x + 68, while the panel covers x + 8 to x + 56. The save and restore around it
        // keep the clip from affecting later symbols.
        p.setClipRect(r);
        for (double d = -16; d < 48; d += 6)
            p.drawLine(QPointF(x + 8 + d, y + 8), QPointF(x + 8 + d + 16, y - 8));
        p.restore();
        break;
    }
    case Kind::Switch:
        text(p, QRectF(x + 14, y - 14, 20, 28), QStringLiteral("S"), 22, true);
        text(p, QRectF(x + 32, y - 2, 40, 16), mark, 10, true, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Kind::Contact:
        // Terminals sit 6 below the middle to leave room above for the actuator.
        terminals(p, x, y + 6);
        // The blade's midpoint is (x + 34, y - 2), the point from which most of the actuator stems
        // below start. Moving the blade means moving them too.
        p.drawLine(QPointF(x + 14, y + 4), QPointF(x + 54, y - 8));
        // The known words must be tested before the final branch, which prints any other non-empty
        // mark as letters above the blade, as with "T" and "HOA". A misspelt word would therefore
        // appear as text on the chart. An empty mark leaves the plain contact.
        if (mark == QLatin1String("foot")) {
            p.drawLine(QPointF(x + 34, y - 2), QPointF(x + 34, y - 12));
            p.drawPolygon(QPolygonF({QPointF(x + 28, y - 12), QPointF(x + 40, y - 12), QPointF(x + 37, y - 16),
                                     QPointF(x + 31, y - 16)}));
        } else if (mark == QLatin1String("float")) {
            p.drawLine(QPointF(x + 34, y - 2), QPointF(x + 34, y - 10));
            p.drawEllipse(QPointF(x + 34, y - 14), 4, 4);
        } else if (mark == QLatin1String("flag")) {
            p.drawLine(QPointF(x + 34, y - 2), QPointF(x + 34, y - 16));
            p.drawPolygon(QPolygonF({QPointF(x + 34, y - 16), QPointF(x + 44, y - 13), QPointF(x + 34, y - 10)}));
        } else if (mark == QLatin1String("double")) {
            p.drawEllipse(QPointF(x + 34, y + 6), 3, 3);
        } else if (mark == QLatin1String("bellows")) {
            p.drawLine(QPointF(x + 34, y - 2), QPointF(x + 34, y - 8));
            p.drawPolyline(QPolygonF({QPointF(x + 28, y - 8), QPointF(x + 40, y - 8), QPointF(x + 28, y - 12),
                                      QPointF(x + 40, y - 12), QPointF(x + 28, y - 16)}));
        } else if (mark == QLatin1String("temp")) {
            p.drawPolyline(QPolygonF({QPointF(x + 34, y - 2), QPointF(x + 30, y - 6), QPointF(x + 38, y - 10),
                                      QPointF(x + 30, y - 14), QPointF(x + 34, y - 16)}));
        } else if (mark == QLatin1String("limit")) {
            p.drawPolygon(QPolygonF({QPointF(x + 30, y - 4), QPointF(x + 38, y - 4), QPointF(x + 34, y - 14)}));
        } else if (mark == QLatin1String("mushroom")) {
            p.drawLine(QPointF(x + 34, y - 2), QPointF(x + 34, y - 10));
            // Qt measures arc angles in sixteenths of a degree, counterclockwise from three
            // o'clock, hence the factor 16 here and in the other arcs. From 0 through 180 degrees
            // gives the upper half, the dome of the button.
            p.drawChord(QRectF(x + 27, y - 16, 14, 12), 0, 180 * 16);
        } else if (mark == QLatin1String("two")) {
            p.drawEllipse(QPointF(x + 56, y - 10), 3, 3);
        } else if (!mark.isEmpty()) {
            text(p, QRectF(x + 26, y - 18, 24, 12), mark, 9, true);
        }
        break;
    case Kind::ClosedContact:
        terminals(p, x, y);
        p.drawLine(QPointF(x + 14, y + 2), QPointF(x + 56, y + 2));
        p.drawLine(QPointF(x + 28, y + 10), QPointF(x + 42, y - 8));
        break;
    case Kind::PoleSwitch:
    case Kind::Breaker:
        for (int i = 0; i < s.count; ++i) {
            // Poles are 12 apart and the group is centred on y. The extra 4 makes up for the blade
            // rising 8 from its left terminal, so it is the blade's midpoint that lands on the
            // pole's centre line. With three poles yy is y - 8, y + 4 and y + 16, and the blade
            // midpoints are y - 12, y and y + 12.
            const double yy = y - 6 * (s.count - 1) + 12 * i + 4;
            p.drawEllipse(QPointF(x + 12, yy), 2, 2);
            p.drawEllipse(QPointF(x + 50, yy), 2, 2);
            p.drawLine(QPointF(x + 14, yy), QPointF(x + 46, yy - 8));
            if (s.kind == Kind::Breaker)
                p.drawArc(QRectF(x + 18, yy - 14, 28, 16), 30 * 16, 120 * 16);
        }
        // The link that gangs the poles runs through the blade midpoints at x + 30, from the first
        // to the last: y - 12 to y + 12 for three poles. With one pole it would shrink to a single
        // point, so it is skipped.
        if (s.count > 1)
            p.drawLine(QPointF(x + 30, y - 6 * (s.count - 1)), QPointF(x + 30, y + 6 * (s.count - 1)));
        break;
    case Kind::Crossing:
        p.drawLine(QPointF(x + 36, y - 14), QPointF(x + 36, y + 14));
        p.drawLine(QPointF(x + 8, y), QPointF(x + 31, y));
        // The half circle carries the horizontal wire over the vertical one; its ends at x + 31
        // and x + 41 meet the two wire pieces.
        p.drawArc(QRectF(x + 31, y - 5, 10, 10), 0, 180 * 16);
        p.drawLine(QPointF(x + 41, y), QPointF(x + 64, y));
        break;
    case Kind::Joint:
        p.drawLine(QPointF(x + 36, y - 14), QPointF(x + 36, y + 14));
        p.drawLine(QPointF(x + 8, y), QPointF(x + 64, y));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x + 36, y), 3.5, 3.5);
        // The brush goes back to none at once, since later symbols count on unfilled circles and
        // polygons; left black, it would fill them solid.
        p.setBrush(Qt::NoBrush);
        break;
    case Kind::Ticks:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 66, y));
        // Strokes lean right and are 6 apart. A count of 3 puts their feet at x + 28, x + 34 and x
        // + 40.
        for (int i = 0; i < s.count; ++i)
            p.drawLine(QPointF(x + 28 + 6 * i, y + 6), QPointF(x + 34 + 6 * i, y - 6));
        break;
    case Kind::Thick: {
        QPen pen = p.pen();
        // Width 4 against the chart's normal 1.3, in design units. The change is made on a copy of
        // the pen and undone by the restore.
        pen.setWidthF(4);
        p.save();
        p.setPen(pen);
        p.drawLine(QPointF(x + 6, y), QPointF(x + 66, y));
        p.restore();
        break;
    }
    case Kind::Dashed:
    case Kind::Underground: {
        QPen pen = p.pen();
        // Three styles share one case: underground is dash-dot, a dashed entry without a mark is
        // dashed, and one with any mark, such as "floor", is dotted.
        pen.setStyle(s.kind == Kind::Underground ? Qt::DashDotLine
                                                 : (mark.isEmpty() ? Qt::DashLine : Qt::DotLine));
        p.save();
        p.setPen(pen);
        p.drawLine(QPointF(x + 6, y), QPointF(x + 66, y));
        p.restore();
        break;
    }
    case Kind::HomeRun:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 62, y));
        p.drawLine(QPointF(x + 62, y), QPointF(x + 54, y - 5));
        p.drawLine(QPointF(x + 62, y), QPointF(x + 54, y + 5));
        p.drawLine(QPointF(x + 30, y + 6), QPointF(x + 36, y - 6));
        p.drawLine(QPointF(x + 36, y + 6), QPointF(x + 42, y - 6));
        break;
    case Kind::CurrentTransformer:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 66, y));
        p.drawEllipse(QPointF(x + 36, y), 9, 9);
        p.drawLine(QPointF(x + 36, y + 9), QPointF(x + 36, y + 15));
        break;
    case Kind::PotentialTransformer:
    case Kind::Transformer:
        for (int i = 0; i < 3; ++i) {
            // The upper winding uses the lower halves of its circles and the lower winding the
            // upper halves, so both bulge towards the core lines at y - 1 and y + 1. Three arcs of
            // 12 span x + 14 to x + 50, the length of the core.
            p.drawArc(QRectF(x + 14 + 12 * i, y - 14, 12, 12), 180 * 16, 180 * 16);
            p.drawArc(QRectF(x + 14 + 12 * i, y + 2, 12, 12), 0, 180 * 16);
        }
        p.drawLine(QPointF(x + 14, y - 1), QPointF(x + 50, y - 1));
        p.drawLine(QPointF(x + 14, y + 1), QPointF(x + 50, y + 1));
        if (s.kind == Kind::PotentialTransformer)
            text(p, QRectF(x + 52, y - 8, 20, 16), QStringLiteral("PT"), 8, true);
        break;
    case Kind::Solenoid:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 14, y));
        for (int i = 0; i < 4; ++i)
            p.drawArc(QRectF(x + 14 + 11 * i, y - 8, 11, 16), 0, 180 * 16);
        p.drawLine(QPointF(x + 58, y), QPointF(x + 66, y));
        p.drawRect(QRectF(x + 20, y + 4, 32, 6));
        break;
    case Kind::Capacitor:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 32, y));
        p.drawLine(QPointF(x + 32, y - 12), QPointF(x + 32, y + 12));
        // The arc runs from 100 to 260 degrees, the left side of its ellipse, so the curved plate
        // bows towards the straight one.
        p.drawArc(QRectF(x + 38, y - 14, 12, 28), 100 * 16, 160 * 16);
        p.drawLine(QPointF(x + 39, y), QPointF(x + 66, y));
        break;
    case Kind::Heater:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 16, y));
        p.drawPolyline(QPolygonF({QPointF(x + 16, y), QPointF(x + 20, y - 8), QPointF(x + 28, y + 8),
                                  QPointF(x + 36, y - 8), QPointF(x + 44, y + 8), QPointF(x + 52, y - 8),
                                  QPointF(x + 56, y)}));
        p.drawLine(QPointF(x + 56, y), QPointF(x + 66, y));
        break;
    case Kind::Blowout:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 18, y));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(x + 18 + 12 * i, y - 6, 12, 12));
        p.drawLine(QPointF(x + 54, y), QPointF(x + 66, y));
        text(p, QRectF(x + 24, y - 18, 30, 10), QStringLiteral("BO"), 8, true);
        break;
    case Kind::Coil:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 24, y));
        p.drawEllipse(QPointF(x + 36, y), 12, 12);
        p.drawLine(QPointF(x + 48, y), QPointF(x + 66, y));
        break;
    case Kind::Ground:
        p.drawLine(QPointF(x + 36, y - 14), QPointF(x + 36, y));
        p.drawLine(QPointF(x + 22, y), QPointF(x + 50, y));
        p.drawLine(QPointF(x + 27, y + 5), QPointF(x + 45, y + 5));
        p.drawLine(QPointF(x + 32, y + 10), QPointF(x + 40, y + 10));
        break;
    case Kind::Battery:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 26, y));
        for (int i = 0; i < 2; ++i) {
            // Two cells, each a long plate followed by a short one 6 further right. The plates
            // stand at x + 26, 32, 38 and 44, so the leads end on the first and last of them.
            p.drawLine(QPointF(x + 26 + 12 * i, y - 12), QPointF(x + 26 + 12 * i, y + 12));
            p.drawLine(QPointF(x + 32 + 12 * i, y - 6), QPointF(x + 32 + 12 * i, y + 6));
        }
        p.drawLine(QPointF(x + 44, y), QPointF(x + 66, y));
        break;
    case Kind::Machine:
        p.drawLine(QPointF(x + 6, y), QPointF(x + 22, y));
        p.drawEllipse(QPointF(x + 36, y), 14, 14);
        text(p, QRectF(x + 22, y - 14, 28, 28), mark, 15, true);
        p.drawLine(QPointF(x + 50, y), QPointF(x + 66, y));
        break;
    case Kind::Controller:
        p.drawRect(QRectF(x + 16, y - 12, 40, 24));
        p.drawLine(QPointF(x + 16, y - 12), QPointF(x + 56, y + 12));
        break;
    case Kind::Isolator:
        terminals(p, x, y + 4);
        p.drawLine(QPointF(x + 14, y + 2), QPointF(x + 52, y - 10));
        p.drawLine(QPointF(x + 52, y - 14), QPointF(x + 52, y - 6));
        break;
    }
}

} // namespace

void paintSymbolChart(QPainter &painter, const QRectF &target)
{
    painter.save();
    // Filled before the transform is set, because target is in the caller's coordinates.
    // Everything after the scale call is in design units.
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    // Translation comes first so that the offset itself is not scaled. Width and height scale
    // separately, so a target with other proportions than 450 x 2000 stretches the chart and its
    // lettering.
    painter.scale(target.width() / SymbolChartWidth, target.height() / SymbolChartHeight);
    QPen pen(Qt::black);
    pen.setWidthF(1.3);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    text(painter, QRectF(0, 8, SymbolChartWidth, 30), QStringLiteral("Electrical Architectural Symbols"), 18, true);

    double y = Top;
    for (const Section &section : symbolChartTable()) {
        painter.fillRect(QRectF(6, y + 6, SymbolChartWidth - 12, HeadingHeight - 10), Qt::black);
        // The heading text takes the pen's colour, so the pen turns white on the black bar and
        // must return to black before the symbols are drawn.
        painter.setPen(Qt::white);
        text(painter, QRectF(6, y + 6, SymbolChartWidth - 12, HeadingHeight - 10), QString::fromLatin1(section.heading),
             14, true);
        painter.setPen(pen);
        y += HeadingHeight;
        // Rounds up so the left column takes the extra symbol: 11 symbols give 6 rows, 6 on the
        // left and 5 on the right. An empty section gives 0 rows, but the loop that divides by
        // rows then does not run.
        const int rows = int(section.symbols.size() + 1) / 2;
        for (int i = 0; i < int(section.symbols.size()); ++i) {
            const Symbol &s = section.symbols[i];
            // Symbols fill downwards first, then across. With 6 rows, index 7 goes to column 1,
            // row 1, so x is 229 and its middle lies 60 below the heading.
            const double x = (i / rows) * ColumnWidth + 4;
            const double middle = y + (i % rows) * RowHeight + RowHeight / 2;
            drawSymbol(painter, s, x, middle);
            text(painter, QRectF(x + SymbolWidth, middle - RowHeight / 2, ColumnWidth - SymbolWidth - 6, RowHeight),
                 QString::fromLatin1(s.name), 11, false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        }
        // Both columns advance together by the height of the longer left one, plus a gap of 6
        // before the next heading.
        y += rows * RowHeight + 6;
    }
    painter.restore();
}

QImage symbolChartBitmap()
{
    QImage image(SymbolChartWidth, SymbolChartHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted, so that the drawing is
        // finished by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSymbolChart(painter, QRectF(0, 0, SymbolChartWidth, SymbolChartHeight));
    }
    // Antialiasing leaves grey edge pixels; threshold dithering turns each into plain black or
    // white instead of scattering a dot pattern around the strokes.
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace velmar::geometry
