#pragma once
// The graph printing's logic, without widgets: where the page lies in the
// preview field, where the chart lies on the page, which printer rectangle
// receives it, and the mover that places and sizes the chart on the page with
// the mouse.
//
// Rectangles here follow the drawing convention of the print layout: right and
// bottom are the first coordinates outside the rectangle (width = right - left).
// Near(x) is the integer nearest to x, a half going to the even neighbour.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmar {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PixelRect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    QRect toQRect() const { return QRect(left, top, width(), height()); }
    static PixelRect fromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

int nearestInt(double x);

// The largest rectangle of aspect a (width / height) inside w x h, centred.
PixelRect fitAspectRect(int w, int h, double a);
// A chart smaller than 100 x 75 is enlarged in proportion to at least that size.
QSize normalizePlotSize(QSize size);
// One side follows the other by the aspect: the height when wider than high.
QSize matchAspect(QSize size, double a);
// Ten per cent of a side, at least 1.
int marginSize(int n);

// The layout of the print preview.
struct PrintLayout {
    PixelRect pageShape;   // the page in the preview field
    PixelRect margins;     // the page less 10 % margins
};
// `pageOuter` is the preview field; `page` the printer's page in device pixels.
PrintLayout layoutPage(const PixelRect &pageOuter, QSize page);
// The chart's place on the page: the margin rectangle with fit-to-page, else the
// largest rectangle of the base size's proportions at the margins' top-left.
PixelRect placePlot(const PrintLayout &layout, QSize baseSize, bool fitToPage);
// The size of the preview picture: the base size, with fit-to-page brought to the
// margin rectangle's proportions.
QSize previewSize(const PrintLayout &layout, QSize baseSize, bool fitToPage);
// The printer rectangle that receives the chart at `plot` on `pageShape`.
PixelRect printTargetRect(const PixelRect &pageShape, const PixelRect &plot, QSize page);

// Moves or resizes one rectangle inside bounds, with the mouse.
class Mover {
public:
    enum Mode { Idle = 0, Moving = 1, ResizingRight = 2, ResizingBottom = 3 };
    enum class Cursor { Own, ResizeHorizontal, ResizeVertical };

    void setBounds(const PixelRect &bounds) { m_bounds = bounds; }
    const PixelRect &bounds() const { return m_bounds; }
    const PixelRect &current() const { return m_current; }
    Mode mode() const { return m_mode; }
    Cursor cursor() const { return m_cursor; }

    // Mouse down at `pos` (control coordinates) on a control at `control`; only
    // the left button alone starts a drag. True when a drag started.
    bool mouseDown(QPoint pos, const PixelRect &control, bool leftButtonOnly);
    // Mouse move at `pos`: idle, it only picks the cursor from the control's size;
    // dragging, it moves or resizes the current rectangle. True when the
    // rectangle changed (the pointer then becomes the new start point).
    bool mouseMove(QPoint pos, QSize controlSize);
    // Mouse up: ends a drag. True (and the control takes current()) when one was
    // in progress.
    bool mouseUp();

    // Shifts the rectangle, kept within the bounds (top, left, bottom, right, in
    // this order). True when it changed.
    bool moveBy(int dx, int dy);
    // Resizes from the right edge (horizontal) or the bottom edge, keeping the
    // top-left corner and the aspect; refused beyond the bounds or at 18 x 14
    // pixels or less. True when it changed.
    bool resizeBy(int d, bool horizontal);

    // For tests and the window: the state of a drag.
    void setCurrent(const PixelRect &r) { m_current = r; }
    void setAspect(double a) { m_aspect = a; }

private:
    PixelRect m_bounds;
    PixelRect m_current;
    QPoint m_start;
    double m_aspect = 1;
    Mode m_mode = Idle;
    Cursor m_cursor = Cursor::Own;
};

} // namespace velmar
