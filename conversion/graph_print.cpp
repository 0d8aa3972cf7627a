/*
 * Turns a preview field and a printer page into the rectangles that place a chart, and lets the
 * mouse change that placement. layoutPage derives the page shape and margins, placePlot or the
 * Mover sets the chart in those preview coordinates, and printTargetRect scales the result to
 * device pixels. The free functions keep no state. The Mover carries its cursor, mode, start point
 * and rectangle from call to call: an idle mouseMove picks the cursor, mouseDown turns it into a
 * mode, further moves change the rectangle and mouseUp ends the drag.
 */
#include "conversion/graph_print.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar {

int nearestInt(double x)
{
    // NaN and both infinities become 0, since converting them to int is undefined.
    if (!std::isfinite(x))
        return 0;
    const double r = std::nearbyint(x);   // the default rounding: halves to even
    // The range is tested on the double, before the cast, because casting a value outside int is
    // undefined too.
    if (r >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

PixelRect fitAspectRect(int w, int h, double a)
{
    // The negated test also catches NaN, for which a > 0 is false; such an aspect counts as
    // square.
    if (!(a > 0) || !std::isfinite(a))
        a = 1;
    // The height that the full width would need. For 377 x 361 at 1.25 it is 302, which fits, so
    // the rectangle starts at top 29; at 0.8 it is 471, too high, so the height rules and the
    // width becomes 289.
    const int c = nearestInt(w / a);
    PixelRect r;
    if (h < c) {
        r.top = 0;
        r.bottom = h;
        const int width = nearestInt(a * h);
        r.left = (w - width) / 2;   // C++ division truncates toward zero
        r.right = r.left + width;
    } else {
        r.left = 0;
        r.right = w;
        r.top = (h - c) / 2;
        r.bottom = r.top + c;
    }
    return r;
}

QSize normalizePlotSize(QSize size)
{
    int w = size.width(), h = size.height();
    if (w >= 100 && h >= 75)
        return size;
    // A chart without extent counts as one pixel, so the factor stays finite.
    const double f = std::max(75.0 / std::max(h, 1), 100.0 / std::max(w, 1));
    // The larger factor brings both sides to their minimum, and the added 1 covers what truncation
    // drops: 80 x 40 gets the factor 1.875 and becomes 151 x 76.
    w = static_cast<int>(std::trunc(std::max(w, 1) * f)) + 1;
    h = static_cast<int>(std::trunc(std::max(h, 1) * f)) + 1;
    return QSize(w, h);
}

QSize matchAspect(QSize size, double a)
{
    if (!(a > 0) || !std::isfinite(a))
        return size;
    if (size.width() > size.height())
        size.setHeight(nearestInt(size.width() / a));
    else
        size.setWidth(nearestInt(a * size.height()));
    return size;
}

int marginSize(int n)
{
    return std::max(1, nearestInt(n * 0.1));
}

namespace {

double aspectOf(int w, int h)
{
    return h > 0 && w > 0 ? static_cast<double>(w) / h : 1.0;
}

} // namespace

PrintLayout layoutPage(const PixelRect &pageOuter, QSize page)
{
    const double a = aspectOf(page.width(), page.height());
    PrintLayout layout;
    // Taking 8 off each side and shifting by 4 keeps a frame of 4 pixels around the space for the
    // page.
    layout.pageShape = fitAspectRect(pageOuter.width() - 8, pageOuter.height() - 8, a)
                           .translated(pageOuter.left + 4, pageOuter.top + 4);
    const int mx = marginSize(layout.pageShape.width());
    const int my = marginSize(layout.pageShape.height());
    layout.margins = {layout.pageShape.left + mx, layout.pageShape.top + my, layout.pageShape.right - mx,
                      layout.pageShape.bottom - my};
    return layout;
}

PixelRect placePlot(const PrintLayout &layout, QSize baseSize, bool fitToPage)
{
    if (fitToPage)
        return layout.margins;
    // fitAspectRect works from the origin and centres, so the shift brings its result into the
    // margins.
    return fitAspectRect(layout.margins.width(), layout.margins.height(),
                         aspectOf(baseSize.width(), baseSize.height()))
        .translated(layout.margins.left, layout.margins.top);
}

QSize previewSize(const PrintLayout &layout, QSize baseSize, bool fitToPage)
{
    if (!fitToPage)
        return baseSize;
    return matchAspect(baseSize, aspectOf(layout.margins.width(), layout.margins.height()));
}

PixelRect printTargetRect(const PixelRect &pageShape, const PixelRect &plot, QSize page)
{
    const double W = std::max(pageShape.width(), 1);
    const double H = std::max(pageShape.height(), 1);
    PixelRect r;
    r.left = nearestInt(page.width() * static_cast<double>(plot.left - pageShape.left) / W);
    r.top = nearestInt(page.height() * static_cast<double>(plot.top - pageShape.top) / H);
    // The far edges add a rounded size to the rounded near edge, so the printed size does not vary
    // with the plot's position.
    r.right = r.left + nearestInt(page.width() * static_cast<double>(plot.width()) / W);
    r.bottom = r.top + nearestInt(page.height() * static_cast<double>(plot.height()) / H);
    return r;
}

// ---- Mover --------------------------------------------------------------------

bool Mover::mouseDown(QPoint pos, const PixelRect &control, bool leftButtonOnly)
{
    if (!leftButtonOnly)
        return false;
    m_start = pos;
    m_current = control;
    // The aspect is fixed at the press, so the rounding of one resize step does not drift into the
    // next.
    m_aspect = aspectOf(control.width(), control.height());
    // The mode comes from the cursor that the last idle mouseMove chose, not from pos.
    m_mode = m_cursor == Cursor::ResizeHorizontal ? ResizingRight
             : m_cursor == Cursor::ResizeVertical ? ResizingBottom
                                                   : Moving;
    return true;
}

bool Mover::mouseMove(QPoint pos, QSize controlSize)
{
    bool changed = false;
    switch (m_mode) {
    case Idle:
        // The right edge is tested first, so in the bottom-right corner the horizontal resize
        // wins.
        if (std::abs(controlSize.width() - pos.x()) <= 7)
            m_cursor = Cursor::ResizeHorizontal;
        else if (std::abs(controlSize.height() - pos.y()) <= 5)
            m_cursor = Cursor::ResizeVertical;
        else
            m_cursor = Cursor::Own;
        return false;
    case Moving:
        changed = moveBy(pos.x() - m_start.x(), pos.y() - m_start.y());
        break;
    case ResizingRight:
        changed = resizeBy(pos.x() - m_start.x(), true);
        break;
    case ResizingBottom:
        changed = resizeBy(pos.y() - m_start.y(), false);
        break;
    }
    // After a refused step the start stays put, so the next move measures the whole way from the
    // last accepted position.
    if (changed)
        m_start = pos;
    return changed;
}

bool Mover::mouseUp()
{
    if (m_mode == Idle)
        return false;
    m_mode = Idle;
    return true;
}

bool Mover::moveBy(int dx, int dy)
{
    PixelRect r = m_current.translated(dx, dy);
    // Later corrections win: a rectangle larger than the bounds ends flush with their bottom and
    // right.
    if (r.top < m_bounds.top)
        r = r.translated(0, m_bounds.top - r.top);
    if (r.left < m_bounds.left)
        r = r.translated(m_bounds.left - r.left, 0);
    if (r.bottom > m_bounds.bottom)
        r = r.translated(0, m_bounds.bottom - r.bottom);
    if (r.right > m_bounds.right)
        r = r.translated(m_bounds.right - r.right, 0);
    const bool changed = !(r == m_current);
    m_current = r;
    return changed;
}

bool Mover::resizeBy(int d, bool horizontal)
{
    PixelRect r = m_current;
    const double a = m_aspect > 0 && std::isfinite(m_aspect) ? m_aspect : 1.0;
    if (horizontal) {
        r.right = std::min(m_current.right + d, m_bounds.right);
        if (r.width() < 18)
            r.right = r.left + 18;
        r.bottom = r.top + nearestInt(r.width() / a);
        // The followed height may overshoot the page; then the room below the top sets the height,
        // and the width is worked back from it.
        if (r.bottom > m_bounds.bottom) {
            r.right = r.left + nearestInt(a * (m_bounds.bottom - r.top));
            r.bottom = m_bounds.bottom;
        }
    } else {
        r.bottom = std::min(m_current.bottom + d, m_bounds.bottom);
        if (r.height() < 14)
            r.bottom = r.top + 14;
        r.right = r.left + nearestInt(r.height() * a);
        if (r.right > m_bounds.right) {
            r.right = m_bounds.right;
            r.bottom = r.top + nearestInt((m_bounds.right - r.left) / a);
        }
    }
    // A side raised to 18 or 14 above is still refused here, so the smallest accepted size is 19 x
    // 15. A refusal leaves m_current as it was.
    if (r.right > m_bounds.right || r.bottom > m_bounds.bottom || r.width() <= 18 || r.height() <= 14)
        return false;
    const bool changed = !(r == m_current);
    m_current = r;
    return changed;
}

} // namespace velmar
