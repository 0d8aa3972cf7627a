#pragma once
// An XY chart drawn with QPainter: a plot field framed by four axes, of which the
// left (y) and the bottom (x) axis carry limits, ticks, grid lines, labels and a
// caption; a line series that asks its points through callbacks; vertical and
// horizontal marker lines. The chart draws itself on any painter at any size, so
// the screen widget, a clipboard picture, a file and the printer share one
// drawing routine (XYPlot::draw). The x caption stands under the x labels, the
// y caption above the y axis.
//
// Axis limits: Min and Max hold fixed limits; AutoMin and AutoMax take the limit
// from the series' data range instead. Switching an Auto flag on takes the data
// limit at once; switching it off keeps the limit in force at that moment, so
// "on, then off" fits the axis to the data once and keeps that range. Setting Min
// or Max clears the matching Auto flag.
//
// Drawing never fails on odd limits: limits in the wrong order are drawn in
// order, equal limits are widened around their value, limits that are not finite
// fall back to 0..1, and points that are not finite are skipped. Labels never
// read "nan" or "inf".

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace velmar {

class XYPlot;

// Writes a number by a chart label pattern: "#" an optional digit, "0" a required
// digit, "." the decimal separator (written as `decimalSeparator`), "," groups
// the integer digits by three. "###0.000" writes 3.2 as "3.200"; "###0.0##" as
// "3.2". Values beyond 18 integer digits are written in exponent form; a value
// that is not finite gives an empty text.
QString formatPlotLabel(double value, const QString &pattern, QChar decimalSeparator = QLatin1Char('.'));

class PlotAxis {
public:
    double min() const;             // the limit in force (the data limit while AutoMin is on)
    double max() const;
    void setMin(double v);          // clears AutoMin
    void setMax(double v);          // clears AutoMax
    bool autoMin() const { return m_autoMin; }
    bool autoMax() const { return m_autoMax; }
    void setAutoMin(bool on);
    void setAutoMax(bool on);

    // Approximate number of intervals between labelled ticks (1 or more); the
    // ticks fall on round steps of 1, 2, 2.5 or 5 times a power of ten.
    int ticksCount() const { return m_ticksCount; }
    void setTicksCount(int n);
    bool ticksLines() const { return m_ticksLines; }   // tick marks on the axis line
    void setTicksLines(bool on);
    bool gridVisible() const { return m_gridVisible; }
    void setGridVisible(bool on);
    QString labelFormat() const { return m_labelFormat; }
    void setLabelFormat(const QString &pattern);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QPen gridPen() const { return m_gridPen; }
    QPen linePen() const { return m_linePen; }

    // The values at which ticks, grid lines and labels stand for the limits in
    // force (at most a few dozen, never empty for a drawable axis).
    std::vector<double> tickValues() const;

private:
    friend class XYPlot;
    PlotAxis(XYPlot *owner, bool horizontal);
    void changed() const;

    XYPlot *m_owner;
    bool m_horizontal;
    double m_min = 0;
    double m_max = 1;
    bool m_autoMin = false;
    bool m_autoMax = false;
    int m_ticksCount = 5;
    bool m_ticksLines = true;
    bool m_gridVisible = true;
    QString m_labelFormat = QStringLiteral("0.0");
    QString m_caption;
    QPen m_gridPen{QColor(0, 0x80, 0), 1};   // green
    QPen m_linePen{QColor(Qt::black), 1};
};

// The ends of the series' data, asked one at a time, as the chart asks them.
enum class DataBound { XMin, XMax, YMin, YMax };

class PlotSeries {
public:
    // Number of points (at most MaxPoints are asked).
    std::function<int()> count;
    // Point i (0 to count-1); false when the point has no value.
    std::function<bool(int i, double &x, double &y)> point;
    // One end of the data range; false when it is not available, and the chart
    // then finds it from the points.
    std::function<bool(DataBound bound, double &value)> range;

    static constexpr int MaxPoints = 1000000;

    bool active() const { return m_active; }
    // Switching the series off and on again makes it ask its data afresh.
    void setActive(bool on);
    bool pointsVisible() const { return m_pointsVisible; }
    void setPointsVisible(bool on);
    bool lineVisible() const { return m_lineVisible; }
    void setLineVisible(bool on);

    QPen linePen{QColor(0x80, 0, 0), 2};          // maroon, 2 pixels
    QPen pointPen{QColor(Qt::red), 1};
    QBrush pointBrush{QColor(Qt::green)};          // lime
    QSize pointSize{7, 7};

    // The data limit of one end: the range callback's answer, else the points'.
    bool dataBound(DataBound bound, double &value) const;

private:
    friend class XYPlot;
    explicit PlotSeries(XYPlot *owner) : m_owner(owner) {}
    void changed() const;

    XYPlot *m_owner;
    bool m_active = true;
    bool m_pointsVisible = true;
    bool m_lineVisible = true;
};

class LineMarker {
public:
    Qt::Orientation orientation() const { return m_orientation; }
    double position() const { return m_position; }
    void setPosition(double v);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    QPen pen() const { return m_pen; }
    void setPen(const QPen &pen);

private:
    friend class XYPlot;
    LineMarker(XYPlot *owner, Qt::Orientation o) : m_owner(owner), m_orientation(o) {}
    void changed() const;

    XYPlot *m_owner;
    Qt::Orientation m_orientation;
    double m_position = 0;
    bool m_visible = true;
    QPen m_pen{QColor(Qt::red), 1, Qt::DashDotLine};
};

class XYPlot {
public:
    XYPlot();
    XYPlot(const XYPlot &) = delete;
    XYPlot &operator=(const XYPlot &) = delete;

    PlotAxis &bottomAxis() { return m_bottom; }
    PlotAxis &leftAxis() { return m_left; }
    const PlotAxis &bottomAxis() const { return m_bottom; }
    const PlotAxis &leftAxis() const { return m_left; }
    PlotSeries &series() { return m_series; }
    const PlotSeries &series() const { return m_series; }
    // A vertical marker stands at an x value, a horizontal one at a y value.
    // Markers are drawn under the series, in the order added.
    LineMarker &addMarker(Qt::Orientation orientation);

    // Margins between the chart's edge and the plot field (pixels).
    struct Margins {
        int left = 50;
        int top = 20;
        int right = 20;
        int bottom = 55;
    };
    Margins margins() const { return m_margins; }
    void setMargins(const Margins &m);

    bool borderVisible() const { return m_border; }    // a bold frame around the chart
    void setBorderVisible(bool on);
    QColor background() const { return m_background; }
    void setBackground(const QColor &c);
    void setFieldColor(const QColor &c);   // the plot field
    QFont font() const { return m_font; }                // labels and captions
    void setFont(const QFont &f);
    void setFontColor(const QColor &c);
    QChar decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(QChar c);

    // The plot field of a chart of this size: inside the margins, the left one
    // widened where the y labels need more room.
    QRect plotRect(const QSize &size) const;

    // Draws the chart onto `painter` in the rectangle (0, 0, width, height) of the
    // painter's coordinates; nothing unless both exceed 9 pixels.
    void draw(QPainter &painter, int width, int height) const;
    // The chart as a picture of the given size.
    QImage toImage(const QSize &size) const;

    // Told of every change, so a widget can repaint.
    void setChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // The limits actually drawn for an axis: ordered, distinct and finite.
    static void drawnLimits(const PlotAxis &axis, long double &lo, long double &hi);

private:
    friend class PlotAxis;
    friend class PlotSeries;
    friend class LineMarker;
    void notify() const;
    // The plot field, measured with the metrics of the device drawn on.
    QRect fieldRect(const QSize &size, const QFontMetrics &fm) const;

    PlotAxis m_bottom;
    PlotAxis m_left;
    PlotSeries m_series;
    std::vector<std::unique_ptr<LineMarker>> m_markers;
    Margins m_margins;
    bool m_border = true;
    QColor m_background{Qt::white};
    QColor m_fieldColor{Qt::white};
    QFont m_font;
    QColor m_fontColor{Qt::darkBlue};   // navy
    QChar m_decimalSeparator{QLatin1Char('.')};
    std::function<void()> m_listener;
};

// The chart on screen: paints its XYPlot at the widget's size and repaints on
// every change of it.
class XYPlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit XYPlotWidget(QWidget *parent = nullptr);
    ~XYPlotWidget() override;

    XYPlot &plot() { return m_plot; }
    const XYPlot &plot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    XYPlot m_plot;
};

} // namespace velmar
