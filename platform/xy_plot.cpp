#include "platform/xy_plot.h"

#include "platform/number_format.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {
constexpr int TickLength = 5;
// From a y label's right end to the axis: the tick and a gap of 3 pixels.
constexpr int YLabelGap = TickLength + 3;
} // namespace

// ---- Labels -----------------------------------------------------------------

QString formatPlotLabel(double value, const QString &pattern, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return QString();
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int minInt = static_cast<int>(intPattern.count(QLatin1Char('0')));
    const bool grouping = intPattern.contains(QLatin1Char(','));
    const int minDec = static_cast<int>(fracPattern.count(QLatin1Char('0')));
    const int maxDec = minDec + static_cast<int>(fracPattern.count(QLatin1Char('#')));

    const std::string text = formatFixed(static_cast<long double>(value), kMaxSignificantDigits, maxDec, '.');
    if (text.empty())
        return QString();
    if (text.find('E') != std::string::npos) {
        QString e = QString::fromStdString(text);
        e.replace(QLatin1Char('.'), decimalSeparator);
        return e;
    }
    QString s = QString::fromStdString(text);
    QString sign;
    if (s.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        s.remove(0, 1);
    }
    const qsizetype sep = s.indexOf(QLatin1Char('.'));
    QString intPart = sep < 0 ? s : s.left(sep);
    QString fracPart = sep < 0 ? QString() : s.mid(sep + 1);
    while (fracPart.size() > minDec && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));
    if (grouping) {
        QString grouped;
        for (qsizetype i = 0; i < intPart.size(); ++i) {
            if (i > 0 && (intPart.size() - i) % 3 == 0)
                grouped += QLatin1Char(',');
            grouped += intPart[i];
        }
        intPart = grouped;
    }
    QString out = sign + intPart;
    if (!fracPart.isEmpty())
        out += decimalSeparator + fracPart;
    if (out == sign)   // nothing left of a zero under an all-optional pattern
        return QString();
    return out;
}

// ---- Axis -------------------------------------------------------------------

PlotAxis::PlotAxis(XYPlot *owner, bool horizontal) : m_owner(owner), m_horizontal(horizontal) {}

void PlotAxis::changed() const
{
    m_owner->notify();
}

double PlotAxis::min() const
{
    double v = 0;
    if (m_autoMin && m_owner->m_series.active()
        && m_owner->m_series.dataBound(m_horizontal ? DataBound::XMin : DataBound::YMin, v))
        return v;
    return m_min;
}

double PlotAxis::max() const
{
    double v = 0;
    if (m_autoMax && m_owner->m_series.active()
        && m_owner->m_series.dataBound(m_horizontal ? DataBound::XMax : DataBound::YMax, v))
        return v;
    return m_max;
}

void PlotAxis::setMin(double v)
{
    m_autoMin = false;
    m_min = v;
    changed();
}

void PlotAxis::setMax(double v)
{
    m_autoMax = false;
    m_max = v;
    changed();
}

void PlotAxis::setAutoMin(bool on)
{
    if (!on && m_autoMin)
        m_min = min();   // keep the fitted limit
    m_autoMin = on;
    changed();
}

void PlotAxis::setAutoMax(bool on)
{
    if (!on && m_autoMax)
        m_max = max();
    m_autoMax = on;
    changed();
}

void PlotAxis::setTicksCount(int n)
{
    m_ticksCount = std::max(1, n);
    changed();
}

void PlotAxis::setTicksLines(bool on)
{
    m_ticksLines = on;
    changed();
}

void PlotAxis::setGridVisible(bool on)
{
    m_gridVisible = on;
    changed();
}

void PlotAxis::setLabelFormat(const QString &pattern)
{
    m_labelFormat = pattern;
    changed();
}

void PlotAxis::setCaption(const QString &caption)
{
    m_caption = caption;
    changed();
}

std::vector<double> PlotAxis::tickValues() const
{
    long double lo = 0, hi = 1;
    XYPlot::drawnLimits(*this, lo, hi);
    const int n = std::max(1, m_ticksCount);
    const long double raw = (hi - lo) / n;
    std::vector<double> ticks;
    if (raw > 0 && std::isfinite(raw)) {
        const long double mag = std::pow(10.0L, std::floor(std::log10(raw)));
        long double step = 10 * mag;
        for (long double m : {1.0L, 2.0L, 2.5L, 5.0L}) {
            if (m * mag >= raw * (1 - 1e-12L)) {
                step = m * mag;
                break;
            }
        }
        const long double k0 = std::ceil(lo / step - 1e-9L);
        const long double k1 = std::floor(hi / step + 1e-9L);
        const long double count = k1 - k0 + 1;
        if (step > 0 && std::isfinite(k0) && std::isfinite(k1) && count >= 2 && count <= 4 * n + 2) {
            for (long double k = k0; k <= k1; k += 1) {
                const double v = static_cast<double>(k * step);
                if (std::isfinite(v))
                    ticks.push_back(v);
            }
            if (ticks.size() >= 2)
                return ticks;
            ticks.clear();
        }
    }
    // No round steps fit (a range at the edge of the number range): even steps.
    for (int i = 0; i <= n; ++i) {
        const double v = static_cast<double>(lo + (hi - lo) * i / n);
        if (std::isfinite(v))
            ticks.push_back(v);
    }
    return ticks;
}

// ---- Series -----------------------------------------------------------------

void PlotSeries::changed() const
{
    m_owner->notify();
}

void PlotSeries::setActive(bool on)
{
    m_active = on;
    changed();
}

void PlotSeries::setPointsVisible(bool on)
{
    m_pointsVisible = on;
    changed();
}

void PlotSeries::setLineVisible(bool on)
{
    m_lineVisible = on;
    changed();
}

bool PlotSeries::dataBound(DataBound bound, double &value) const
{
    if (range) {
        double v = 0;
        if (range(bound, v) && std::isfinite(v)) {
            value = v;
            return true;
        }
    }
    if (!count || !point)
        return false;
    const int n = std::clamp(count(), 0, MaxPoints);
    bool found = false;
    double best = 0;
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        if (!point(i, x, y) || !std::isfinite(x) || !std::isfinite(y))
            continue;
        const double v = (bound == DataBound::XMin || bound == DataBound::XMax) ? x : y;
        const bool wantMin = bound == DataBound::XMin || bound == DataBound::YMin;
        if (!found || (wantMin ? v < best : v > best))
            best = v;
        found = true;
    }
    if (found)
        value = best;
    return found;
}

// ---- Marker -----------------------------------------------------------------

void LineMarker::changed() const
{
    m_owner->notify();
}

void LineMarker::setPosition(double v)
{
    m_position = v;
    changed();
}

void LineMarker::setVisible(bool on)
{
    m_visible = on;
    changed();
}

void LineMarker::setPen(const QPen &pen)
{
    m_pen = pen;
    changed();
}

// ---- Chart ------------------------------------------------------------------

XYPlot::XYPlot() : m_bottom(this, true), m_left(this, false), m_series(this)
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPixelSize(11);
}

void XYPlot::notify() const
{
    if (m_listener)
        m_listener();
}

LineMarker &XYPlot::addMarker(Qt::Orientation orientation)
{
    m_markers.push_back(std::unique_ptr<LineMarker>(new LineMarker(this, orientation)));
    notify();
    return *m_markers.back();
}

void XYPlot::setMargins(const Margins &m)
{
    m_margins = m;
    notify();
}

void XYPlot::setBorderVisible(bool on)
{
    m_border = on;
    notify();
}

void XYPlot::setBackground(const QColor &c)
{
    m_background = c;
    notify();
}

void XYPlot::setFieldColor(const QColor &c)
{
    m_fieldColor = c;
    notify();
}

void XYPlot::setFont(const QFont &f)
{
    m_font = f;
    notify();
}

void XYPlot::setFontColor(const QColor &c)
{
    m_fontColor = c;
    notify();
}

void XYPlot::setDecimalSeparator(QChar c)
{
    m_decimalSeparator = c;
    notify();
}

QRect XYPlot::plotRect(const QSize &size) const
{
    return fieldRect(size, QFontMetrics(m_font));
}

QRect XYPlot::fieldRect(const QSize &size, const QFontMetrics &fm) const
{
    // The left margin grows where the widest y label would not fit in it, so no
    // label loses its sign or leading digits at the picture's edge.
    int widest = 0;
    for (double t : m_left.tickValues())
        widest = std::max(widest, fm.horizontalAdvance(formatPlotLabel(t, m_left.labelFormat(), m_decimalSeparator)));
    const int left = std::max(m_margins.left, widest + YLabelGap + 2);
    return QRect(QPoint(left, m_margins.top),
                 QPoint(size.width() - 1 - m_margins.right, size.height() - 1 - m_margins.bottom));
}

void XYPlot::drawnLimits(const PlotAxis &axis, long double &lo, long double &hi)
{
    lo = axis.min();
    hi = axis.max();
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
        return;
    }
    if (lo > hi)
        std::swap(lo, hi);
    const long double scale = std::max(std::fabs(lo), std::fabs(hi));
    if (hi - lo <= scale * 1e-12L) {
        const long double centre = (lo + hi) / 2;
        const long double pad = centre == 0 ? 1 : std::fabs(centre) / 10;
        lo = centre - pad;
        hi = centre + pad;
    }
}

namespace {

// Clips the segment a-b to the rectangle (Liang-Barsky); false when nothing is left.
bool clipSegment(long double &ax, long double &ay, long double &bx, long double &by, const QRectF &r)
{
    long double t0 = 0, t1 = 1;
    const long double dx = bx - ax, dy = by - ay;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {ax - r.left(), r.right() - ax, ay - r.top(), r.bottom() - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const long double nax = ax + t0 * dx, nay = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = nax;
    ay = nay;
    return true;
}

} // namespace

void XYPlot::draw(QPainter &painter, int width, int height) const
{
    if (width <= 9 || height <= 9)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), m_background);

    const QRect pr = fieldRect(QSize(width, height), QFontMetrics(m_font, painter.device()));
    if (pr.width() >= 2 && pr.height() >= 2) {
        // The limits map onto the first and the last pixel of the field.
        const QRectF field(pr.left(), pr.top(), pr.width() - 1, pr.height() - 1);
        painter.fillRect(pr, m_fieldColor);

        long double xlo, xhi, ylo, yhi;
        drawnLimits(m_bottom, xlo, xhi);
        drawnLimits(m_left, ylo, yhi);
        auto mapX = [&](long double v) { return field.left() + (v - xlo) / (xhi - xlo) * field.width(); };
        auto mapY = [&](long double v) { return field.bottom() - (v - ylo) / (yhi - ylo) * field.height(); };
        const std::vector<double> xTicks = m_bottom.tickValues();
        const std::vector<double> yTicks = m_left.tickValues();

        // Grid and markers lie under the series, inside the field. (The clip ends
        // with restore(): a picture replays setClipping(false) as a clip that stays.)
        painter.save();
        painter.setClipRect(pr);
        if (m_bottom.gridVisible()) {
            painter.setPen(m_bottom.gridPen());
            for (double t : xTicks) {
                const qreal x = static_cast<qreal>(mapX(t));
                painter.drawLine(QPointF(x, field.top()), QPointF(x, field.bottom()));
            }
        }
        if (m_left.gridVisible()) {
            painter.setPen(m_left.gridPen());
            for (double t : yTicks) {
                const qreal y = static_cast<qreal>(mapY(t));
                painter.drawLine(QPointF(field.left(), y), QPointF(field.right(), y));
            }
        }
        for (const auto &m : m_markers) {
            if (!m->visible() || !std::isfinite(m->position()))
                continue;
            painter.setPen(m->pen());
            if (m->orientation() == Qt::Vertical) {
                const long double x = mapX(m->position());
                if (x >= field.left() && x <= field.right())
                    painter.drawLine(QPointF(static_cast<qreal>(x), field.top()),
                                     QPointF(static_cast<qreal>(x), field.bottom()));
            } else {
                const long double y = mapY(m->position());
                if (y >= field.top() && y <= field.bottom())
                    painter.drawLine(QPointF(field.left(), static_cast<qreal>(y)),
                                     QPointF(field.right(), static_cast<qreal>(y)));
            }
        }

        // The series.
        if (m_series.active() && m_series.count && m_series.point
            && (m_series.lineVisible() || m_series.pointsVisible())) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            const int n = std::clamp(m_series.count(), 0, PlotSeries::MaxPoints);
            const qreal pad = std::max(m_series.pointSize.width(), m_series.pointSize.height()) + 2;
            const QRectF outer = field.adjusted(-pad, -pad, pad, pad);
            std::vector<QPointF> shown;
            bool havePrev = false;
            long double px = 0, py = 0;
            if (m_series.lineVisible())
                painter.setPen(m_series.linePen);
            for (int i = 0; i < n; ++i) {
                double x = 0, y = 0;
                if (!m_series.point(i, x, y) || !std::isfinite(x) || !std::isfinite(y)) {
                    havePrev = false;
                    continue;
                }
                const long double sx = mapX(x), sy = mapY(y);
                if (m_series.lineVisible() && havePrev) {
                    long double ax = px, ay = py, bx = sx, by = sy;
                    if (clipSegment(ax, ay, bx, by, outer))
                        painter.drawLine(QPointF(static_cast<qreal>(ax), static_cast<qreal>(ay)),
                                         QPointF(static_cast<qreal>(bx), static_cast<qreal>(by)));
                }
                if (m_series.pointsVisible() && outer.contains(QPointF(static_cast<qreal>(sx), static_cast<qreal>(sy))))
                    shown.emplace_back(static_cast<qreal>(sx), static_cast<qreal>(sy));
                px = sx;
                py = sy;
                havePrev = true;
            }
            if (m_series.pointsVisible()) {
                painter.setPen(m_series.pointPen);
                painter.setBrush(m_series.pointBrush);
                const qreal w = m_series.pointSize.width(), h = m_series.pointSize.height();
                for (const QPointF &c : shown)
                    painter.drawEllipse(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
                painter.setBrush(Qt::NoBrush);
            }
        }
        painter.restore();

        // Axis lines: bottom and left carry the scales, top and right close the field.
        painter.setPen(m_bottom.linePen());
        painter.drawLine(pr.bottomLeft(), pr.bottomRight());
        painter.drawLine(pr.topLeft(), pr.topRight());
        painter.setPen(m_left.linePen());
        painter.drawLine(pr.topLeft(), pr.bottomLeft());
        painter.drawLine(pr.topRight(), pr.bottomRight());

        if (m_bottom.ticksLines()) {
            painter.setPen(m_bottom.linePen());
            for (double t : xTicks) {
                const qreal x = static_cast<qreal>(mapX(t));
                painter.drawLine(QPointF(x, pr.bottom()), QPointF(x, pr.bottom() + TickLength));
            }
        }
        if (m_left.ticksLines()) {
            painter.setPen(m_left.linePen());
            for (double t : yTicks) {
                const qreal y = static_cast<qreal>(mapY(t));
                painter.drawLine(QPointF(pr.left() - TickLength, y), QPointF(pr.left(), y));
            }
        }

        // Labels and captions.
        painter.setFont(m_font);
        painter.setPen(m_fontColor);
        const QFontMetrics fm(m_font, painter.device());
        const int lh = fm.height();
        const int labelTop = pr.bottom() + TickLength + 1;
        for (double t : xTicks) {
            const QString text = formatPlotLabel(t, m_bottom.labelFormat(), m_decimalSeparator);
            const int w = fm.horizontalAdvance(text);
            const int x = static_cast<int>(std::lround(static_cast<double>(mapX(t))));
            painter.drawText(QRect(x - w / 2 - 1, labelTop, w + 2, lh), Qt::AlignCenter, text);
        }
        for (double t : yTicks) {
            const QString text = formatPlotLabel(t, m_left.labelFormat(), m_decimalSeparator);
            const int w = fm.horizontalAdvance(text);
            const int y = static_cast<int>(std::lround(static_cast<double>(mapY(t))));
            painter.drawText(QRect(pr.left() - YLabelGap - w, y - lh / 2, w + 1, lh),
                             Qt::AlignRight | Qt::AlignVCenter, text);
        }
        if (!m_bottom.caption().isEmpty()) {
            painter.drawText(QRect(pr.left(), labelTop + lh, pr.width(), lh), Qt::AlignCenter,
                             m_bottom.caption());
        }
        // The y caption stands above its axis, where it never meets the labels.
        if (!m_left.caption().isEmpty()) {
            painter.drawText(QRect(4, std::max(0, pr.top() - lh - 3), width - 8, lh), Qt::AlignLeft | Qt::AlignVCenter,
                             m_left.caption());
        }
    }

    if (m_border) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1, 1, width - 2, height - 2));
    }
    painter.restore();
}

QImage XYPlot::toImage(const QSize &size) const
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(m_background);
    QPainter painter(&image);
    draw(painter, size.width(), size.height());
    painter.end();
    return image;
}

// ---- Widget -----------------------------------------------------------------

XYPlotWidget::XYPlotWidget(QWidget *parent) : QWidget(parent)
{
    m_plot.setChangeListener([this] { update(); });
}

XYPlotWidget::~XYPlotWidget()
{
    m_plot.setChangeListener(nullptr);
}

void XYPlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_plot.draw(painter, width(), height());
}

} // namespace velmar
