/*
 * Checks the chart from the outside: label texts, limits and tick values are compared directly,
 * while drawn charts are read back pixel by pixel. The fixture gives a chart whose field has known
 * corners and whose series reads two vectors, so a test can set data and limits, render with
 * toImage, work out the pixel where a value must fall and count matching colours around it. Chart
 * elements are told apart by colour alone, so a test switches off those that would disturb its
 * count. Further tests feed in extreme limits and data and expect finite, ordered results. Fonts
 * and the widget need a living QApplication before the tests run.
 */
#include "platform/xy_plot.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace velmar;

namespace {

// ---- Labels -----------------------------------------------------------------

struct LabelCase {
    double value;
    const char *pattern;
    const char *expected;
};

TEST(PlotLabel, PatternsWriteTheNumbers)
{
    // Optional digits vanish when they are zero: 3 with "###0.0##" keeps only the one required
    // decimal and gives "3.0", and "#.##" requires no integer digit, so 0.5 loses its leading
    // zero. The values 2.5 and 12.5 are exact in binary, so the rounding rows meet a true half.
    // 1e15 has 16 integer digits and is still written out in full.
    const LabelCase cases[] = {
        {3.2, "###0.000", "3.200"},
        {13.2, "####0.000", "13.200"},
        {0, "###0", "0"},
        {2.5, "###0", "3"},                 // halves away from zero
        {-2.5, "###0", "-3"},
        {12.5, "####0.0", "12.5"},
        {0.123456789, "###0.000000000", "0.123456789"},
        {-0.0001, "###0.000", "0.000"},      // no minus sign on a zero
        {3.25, "###0.0##", "3.25"},
        {3, "###0.0##", "3.0"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0.0", "-1,234.5"},
        {7, "000", "007"},
        {0.5, "#.##", ".5"},
        {1e15, "###0.000", "1000000000000000.000"},
    };
    // Comparing as std::string lets a failure print readable text, and the streamed value and
    // pattern name the failing row.
    for (const auto &c : cases)
        EXPECT_EQ(formatPlotLabel(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
            << c.value << " " << c.pattern;
}

TEST(PlotLabel, SeparatorExponentFormAndNonFinite)
{
    // The pattern keeps its "." whatever separator is asked for; only the written text changes.
    // The comma in "3,200" is therefore a decimal comma, not digit grouping.
    EXPECT_EQ(formatPlotLabel(3.2, QStringLiteral("###0.000"), QLatin1Char(',')), QStringLiteral("3,200"));
    // 4e300 has 301 integer digits, far past the 18 that are written out. The length bound below
    // catches a text that contains an E but still spells out the digits.
    const QString huge = formatPlotLabel(4e300, QStringLiteral("###0.000"));
    EXPECT_TRUE(huge.contains(QLatin1Char('E'))) << huge.toStdString();
    EXPECT_LT(huge.size(), 30);
    EXPECT_TRUE(formatPlotLabel(std::nan(""), QStringLiteral("###0.000")).isEmpty());
    EXPECT_TRUE(formatPlotLabel(std::numeric_limits<double>::infinity(), QStringLiteral("###0")).isEmpty());
    EXPECT_TRUE(formatPlotLabel(-std::numeric_limits<double>::infinity(), QStringLiteral("###0")).isEmpty());
}

// ---- Fixture: a chart of known geometry --------------------------------------

class PlotFixture : public ::testing::Test {
protected:
    static constexpr int W = 400, H = 300;
    // Field columns 50..379 and rows 20..244 for margins 50/20/20/55.
    static constexpr int Left = 50, Right = W - 1 - 20, Top = 20, Bottom = H - 1 - 55;

    void SetUp() override
    {
        // The margins are set here although they equal the defaults, so the constants above stay
        // true if the defaults change.
        plot.setMargins({50, 20, 20, 55});
        // The callbacks read the vectors at the moment the chart asks, so a test can change the
        // data after this set-up. Only the length of xs is reported; ys must hold at least as many
        // values, or the point callback reads past its end.
        plot.series().count = [this] { return static_cast<int>(xs.size()); };
        plot.series().point = [this](int i, double &x, double &y) {
            x = xs[static_cast<std::size_t>(i)];
            y = ys[static_cast<std::size_t>(i)];
            return true;
        };
    }

    // Fills the data with n evenly spaced points on y = slope * x, both ends included. n must be
    // at least 2, because the spacing divides by n - 1. For example line(0, 10, 11, 10) gives x =
    // 0, 1, ... 10 and y = 0, 10, ... 100.
    void line(double x0, double x1, int n, double slope)
    {
        xs.clear();
        ys.clear();
        for (int i = 0; i < n; ++i) {
            const double x = x0 + (x1 - x0) * i / (n - 1);
            xs.push_back(x);
            ys.push_back(slope * x);
        }
    }

    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
    static bool isLime(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }
    static bool isMaroon(QRgb c) { return qRed(c) > 90 && qRed(c) < 170 && qGreen(c) < 40 && qBlue(c) < 40; }

    int redInColumn(const QImage &img, int x) const
    {
        // The rows of the field's own edges are left out, so ink of the frame lines does not enter
        // the count.
        int n = 0;
        for (int y = Top + 1; y < Bottom; ++y)
            n += isRed(img.pixel(x, y));
        return n;
    }
    int redInRow(const QImage &img, int y) const
    {
        int n = 0;
        for (int x = Left + 1; x < Right; ++x)
            n += isRed(img.pixel(x, y));
        return n;
    }
    // Counts the pixels of r that satisfy pred. QRect's right() and bottom() belong to the
    // rectangle, hence the "<=" in both loops. The rectangle must lie within the image, as
    // QImage::pixel gives no usable colour outside it.
    template <class Pred>
    static int count(const QImage &img, const QRect &r, Pred pred)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pred(img.pixel(x, y));
        return n;
    }

    XYPlot plot;
    std::vector<double> xs, ys;
};

TEST_F(PlotFixture, PlotRectFollowsTheMargins)
{
    // The default limits and label format give short y labels, so the left margin is expected to
    // stay at 50.
    EXPECT_EQ(plot.plotRect(QSize(W, H)), QRect(QPoint(Left, Top), QPoint(Right, Bottom)));
}

// A y label wider than the left margin ("-459.400" beside a margin of 50 at a
// larger font, "10000.000") widens the margin: every label stands whole inside
// the picture, right-aligned 8 pixels left of the axis, and the field starts
// after it. Narrow labels leave the margin as set.
TEST_F(PlotFixture, WideYLabelsWidenTheLeftMarginInsteadOfLosingTheirStart)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    plot.setFont(f);
    plot.setBorderVisible(false);   // the picture's edge then holds nothing but label ink
    PlotAxis &y = plot.leftAxis();
    y.setLabelFormat(QStringLiteral("0.000"));
    // The first two ranges produce long labels through a sign or many digits; 0 to 1 is the narrow
    // counterpart that must leave the margin alone.
    const struct {
        double lo, hi;
    } ranges[] = {{-459.7, -459.3}, {0, 10000}, {0, 1}};
    for (const auto &r : ranges) {
        y.setMin(r.lo);
        y.setMax(r.hi);
        const QFontMetrics fm(f);
        // The widest label is measured over the ticks actually labelled, not over the limits,
        // since a limit need not fall on a tick.
        int widest = 0;
        for (double t : y.tickValues())
            widest = std::max(widest, fm.horizontalAdvance(formatPlotLabel(t, y.labelFormat())));
        ASSERT_GT(widest, 0);
        const QRect field = plot.plotRect(QSize(W, H));
        EXPECT_GE(field.left() - 8 - widest, 0) << r.lo << " to " << r.hi << ": the widest label starts inside";
        // The 10 pixels are the gap of 8 to the axis and 2 to spare. At a margin of 50, a label 40
        // pixels wide must leave the field where it is, and one of 41 must move it.
        if (widest + 10 <= Left)
            EXPECT_EQ(field.left(), Left) << "narrow labels keep the margin";
        else
            EXPECT_GT(field.left(), Left);
        // Drawn: the label's first pixel column is inked, the picture's edge not.
        const QImage img = plot.toImage(QSize(W, H));
        // A label cut off at the left would leave dark pixels in column 0. The scan runs 10 rows
        // past the field at both ends, here rows 10 to 254, to include labels standing at the end
        // ticks.
        bool inkAtEdge = false;
        for (int yy = field.top() - 10; yy <= field.bottom() + 10; ++yy)
            inkAtEdge = inkAtEdge || qGray(img.pixel(0, yy)) < 128;
        EXPECT_FALSE(inkAtEdge) << r.lo << " to " << r.hi;
    }
}

TEST_F(PlotFixture, MarkersStandWhereTheirValuesMap)
{
    line(0, 10, 11, 10);
    plot.bottomAxis().setMin(0);
    plot.bottomAxis().setMax(10);
    plot.leftAxis().setMin(0);
    plot.leftAxis().setMax(100);
    plot.series().setActive(false);   // only the markers may be red
    plot.bottomAxis().setGridVisible(false);
    plot.leftAxis().setGridVisible(false);
    // The chart holds each marker through its own unique_ptr, so vx stays valid when the second
    // addMarker makes the vector grow.
    LineMarker &vx = plot.addMarker(Qt::Vertical);
    LineMarker &hy = plot.addMarker(Qt::Horizontal);
    vx.setPosition(2.5);
    hy.setPosition(75);

    const QImage img = plot.toImage(QSize(W, H));
    // Values map linearly onto the 329 steps across and 224 steps up: 2.5 of 10 gives 50 + 82.25,
    // rounded to 132, and 75 of 100 gives 244 - 168 = 76. Rows count downwards, so y is subtracted
    // from Bottom.
    const int col = static_cast<int>(std::lround(Left + 0.25 * (Right - Left)));   // 132
    const int row = static_cast<int>(std::lround(Bottom - 0.75 * (Bottom - Top)));  // 76
    const int fieldHeight = Bottom - Top, fieldWidth = Right - Left;
    // A dash-dot line: well over a third of its pixels are drawn.
    EXPECT_GT(std::max({redInColumn(img, col - 1), redInColumn(img, col), redInColumn(img, col + 1)}),
              fieldHeight / 3);
    EXPECT_GT(std::max({redInRow(img, row - 1), redInRow(img, row), redInRow(img, row + 1)}), fieldWidth / 3);
    // And nowhere else: columns away from the marker hold only the crossing pixel.
    for (int x : {col - 20, col - 4, col + 4, col + 60})
        EXPECT_LE(redInColumn(img, x), 1) << x;
    for (int y : {row - 20, row - 4, row + 4, row + 80})
        EXPECT_LE(redInRow(img, y), 1) << y;

    // Hidden markers draw nothing; a marker outside the limits draws nothing.
    vx.setVisible(false);
    // 1000 lies far above the y limit of 100. The count that follows covers the whole picture, so
    // a marker drawn in the margins would be found as well.
    hy.setPosition(1000);
    const QImage none = plot.toImage(QSize(W, H));
    EXPECT_EQ(count(none, QRect(0, 0, W, H), isRed), 0);
}

TEST_F(PlotFixture, AutoLimitsTakeTheDataAndSwitchingOffKeepsThem)
{
    xs = {-3, -1, 0, 2, 5};
    ys = {9, 1, 0, 4, 25};
    PlotAxis &x = plot.bottomAxis();
    PlotAxis &y = plot.leftAxis();
    // Fixed limits far from the data come first, so that the -3 and 5 read afterwards can only
    // have come from the points.
    x.setMin(100);
    x.setMax(200);
    x.setAutoMin(true);
    x.setAutoMax(true);
    EXPECT_DOUBLE_EQ(x.min(), -3);
    EXPECT_DOUBLE_EQ(x.max(), 5);
    x.setAutoMin(false);
    x.setAutoMax(false);
    xs.push_back(50);   // later data no longer moves a range that was fitted and fixed
    ys.push_back(-7);
    EXPECT_DOUBLE_EQ(x.min(), -3);
    EXPECT_DOUBLE_EQ(x.max(), 5);

    // While on, the range follows the data; setting a limit clears its flag.
    y.setAutoMin(true);
    y.setAutoMax(true);
    EXPECT_DOUBLE_EQ(y.min(), -7);
    EXPECT_DOUBLE_EQ(y.max(), 25);
    y.setMax(10);
    EXPECT_FALSE(y.autoMax());
    EXPECT_TRUE(y.autoMin());
    EXPECT_DOUBLE_EQ(y.max(), 10);

    // The range callback wins over the points when it answers.
    plot.series().range = [](DataBound b, double &v) {
        // Only the upper x end is answered. The points alone would give 50 by now, so reading 40
        // shows that the callback was used; the lower end falls back to the smallest x, -3.
        if (b != DataBound::XMax)
            return false;
        v = 40;
        return true;
    };
    x.setAutoMax(true);
    EXPECT_DOUBLE_EQ(x.max(), 40);
    x.setAutoMin(true);
    EXPECT_DOUBLE_EQ(x.min(), -3);   // not answered: from the points
}

TEST_F(PlotFixture, FittedSeriesLiesInsideTheField)
{
    xs = {-3, -1, 0, 2, 5};
    ys = {9, 1, 0, 4, 25};
    // Fitting both axes puts the limits at -3 to 5 and 0 to 25, the numbers the mapping below is
    // built on.
    for (PlotAxis *a : {&plot.bottomAxis(), &plot.leftAxis()}) {
        a->setAutoMin(true);
        a->setAutoMax(true);
    }
    const QImage img = plot.toImage(QSize(W, H));
    const QRect field(QPoint(Left, Top), QPoint(Right, Bottom));
    // Points are lime discs of 7 pixels centred on the data, here (-1, 1) and (2, 4).
    auto disc = [&](double x, double y) {
        // Shifts x by 3 and divides by the span of 8: x = 2 gives 50 + 5/8 * 329 = 255.6, so
        // column 256. For y = 4 the row is 244 - 4/25 * 224 = 208.2, so 208.
        const int cx = static_cast<int>(std::lround(Left + (x + 3) / 8 * (Right - Left)));
        const int cy = static_cast<int>(std::lround(Bottom - y / 25 * (Bottom - Top)));
        return count(img, QRect(cx - 3, cy - 3, 7, 7), isLime);
    };
    // A disc's square holds 49 pixels, but its red outline is not lime, so a modest minimum is
    // asked. The third check looks straight above the second point, at y = 14, where no point
    // stands.
    EXPECT_GT(disc(-1, 1), 8);
    EXPECT_GT(disc(2, 4), 8);
    EXPECT_EQ(disc(2, 14), 0);
    EXPECT_GT(count(img, field, isMaroon), 50);   // the line
    // Nothing of the series strays further than half a point beyond the field.
    const QRect halo = field.adjusted(-4, -4, 4, 4);
    int outside = 0;
    for (int yy = 0; yy < H; ++yy)
        for (int xx = 0; xx < W; ++xx)
            if (!halo.contains(xx, yy) && (isLime(img.pixel(xx, yy)) || isMaroon(img.pixel(xx, yy))))
                ++outside;
    EXPECT_EQ(outside, 0);
}

TEST_F(PlotFixture, PointsAndLineFollowTheirSwitches)
{
    line(0, 10, 20, 1);
    plot.bottomAxis().setMin(0);
    plot.bottomAxis().setMax(10);
    plot.leftAxis().setMin(0);
    plot.leftAxis().setMax(10);
    const QRect field(QPoint(Left, Top), QPoint(Right, Bottom));

    // Each switch is tested with the other element's state known: the line alone, the points
    // alone, then neither.
    plot.series().setPointsVisible(false);
    QImage img = plot.toImage(QSize(W, H));
    EXPECT_EQ(count(img, field, isLime), 0);
    EXPECT_GT(count(img, field, isMaroon), 100);

    plot.series().setPointsVisible(true);
    plot.series().setLineVisible(false);
    img = plot.toImage(QSize(W, H));
    EXPECT_GT(count(img, field, isLime), 100);

    plot.series().setPointsVisible(false);
    img = plot.toImage(QSize(W, H));
    EXPECT_EQ(count(img, field, isLime), 0);
    EXPECT_EQ(count(img, field, isMaroon), 0);
}

TEST_F(PlotFixture, GridLinesFollowTicksAndTheirSwitch)
{
    plot.series().setActive(false);
    plot.bottomAxis().setMin(0);
    plot.bottomAxis().setMax(40);
    // Horizontal grid lines have the same green, so leaving them on would make the final count of
    // zero impossible.
    plot.leftAxis().setGridVisible(false);
    auto isGreen = [](QRgb c) { return qGreen(c) > 100 && qGreen(c) < 160 && qRed(c) < 40 && qBlue(c) < 40; };
    QImage img = plot.toImage(QSize(W, H));
    // Ticks at 0, 10, 20, 30 and 40: inner grid columns at 10, 20 and 30.
    for (double v : {10.0, 20.0, 30.0}) {
        // The value 20 maps to 50 + 164.5 = 214.5, exactly between two columns. The loop below
        // therefore also accepts the neighbouring columns and takes the best of the three.
        const int col = static_cast<int>(std::lround(Left + v / 40 * (Right - Left)));
        int n = 0;
        for (int dx = -1; dx <= 1; ++dx)
            n = std::max(n, count(img, QRect(col + dx, Top + 1, 1, Bottom - Top - 1), isGreen));
        EXPECT_GT(n, (Bottom - Top) / 2) << v;
    }
    plot.bottomAxis().setGridVisible(false);
    img = plot.toImage(QSize(W, H));
    EXPECT_EQ(count(img, QRect(0, 0, W, H), isGreen), 0);
}

// ---- Ticks ------------------------------------------------------------------

TEST(PlotTicks, RoundStepsInsideTheLimits)
{
    XYPlot plot;
    PlotAxis &a = plot.bottomAxis();
    a.setMin(3.2);
    a.setMax(13.2);
    a.setTicksCount(5);
    // A span of 10 over 5 intervals gives a step of 2, and the ticks are multiples of it inside
    // the limits, so 3.2 to 13.2 starts at 4 and ends at 12. In the next case 40 over 5 would be
    // 8, which is no round step, and 10 is used.
    EXPECT_EQ(a.tickValues(), (std::vector<double>{4, 6, 8, 10, 12}));
    a.setMin(0);
    a.setMax(40);
    EXPECT_EQ(a.tickValues(), (std::vector<double>{0, 10, 20, 30, 40}));
    a.setMin(-1);
    a.setMax(1);
    a.setTicksCount(4);
    EXPECT_EQ(a.tickValues(), (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
}

TEST(PlotTicks, EveryCountAndRangeGivesABoundedOrderedSet)
{
    XYPlot plot;
    PlotAxis &a = plot.leftAxis();
    // The list covers equal and reversed limits, values below the smallest normal double, a span
    // of 3.4e308 that no double can hold, and limits near 1e20, where neighbouring doubles stand
    // 16384 apart.
    const std::pair<double, double> ranges[] = {
        {0, 1}, {3.2, 13.2}, {10.498687664042, 43.307086614173}, {-13.2, -3.2}, {1e-12, 3e-12},
        {1e300, 4e300}, {-1.7e308, 1.7e308}, {5, 5}, {7, 2}, {0, 0}, {1e-310, 2e-310}, {1e20, 1e20 + 1e6},
    };
    for (const auto &[lo, hi] : ranges) {
        for (int n = 1; n <= 20; ++n) {
            a.setMin(lo);
            a.setMax(hi);
            a.setTicksCount(n);
            const std::vector<double> t = a.tickValues();
            long double dlo, dhi;
            XYPlot::drawnLimits(a, dlo, dhi);
            ASSERT_LT(dlo, dhi);
            ASSERT_GE(t.size(), 2u) << lo << ".." << hi << " n=" << n;
            // The requested count is only approximate, so the bound is loose: at most 7 ticks for
            // n = 1 and 83 for n = 20. It keeps a badly chosen step from producing an endless
            // list.
            EXPECT_LE(t.size(), static_cast<std::size_t>(4 * n + 3)) << lo << ".." << hi << " n=" << n;
            // Ticks may miss a limit by rounding, so a millionth of the drawn span is tolerated.
            // The span is computed in long double, like the limits themselves.
            const long double slack = (dhi - dlo) * 1e-6L;
            for (std::size_t i = 0; i < t.size(); ++i) {
                EXPECT_TRUE(std::isfinite(t[i]));
                EXPECT_GE(t[i], dlo - slack);
                EXPECT_LE(t[i], dhi + slack);
                if (i > 0) {
                    // Equal neighbours are accepted, because two close tick positions may round to
                    // the same double; going backwards is not.
                    EXPECT_GE(t[i], t[i - 1]);
                }
                const QString label = formatPlotLabel(t[i], QStringLiteral("###0.000"));
                EXPECT_FALSE(label.isEmpty());
                EXPECT_FALSE(label.contains(QLatin1String("nan"), Qt::CaseInsensitive));
                EXPECT_FALSE(label.contains(QLatin1String("inf"), Qt::CaseInsensitive));
            }
        }
    }
}

TEST(PlotTicks, DrawnLimitsAreOrderedDistinctAndFinite)
{
    XYPlot plot;
    PlotAxis &a = plot.bottomAxis();
    struct Case {
        // min and max are what is set on the axis, lo and hi what must be drawn. Equal limits at 5
        // widen by 0.5 to each side and at 0 by 1. A single limit that is not finite discards
        // both: nan with 4 gives 0 to 1, and the 4 is not kept.
        double min, max, lo, hi;
    } const cases[] = {
        {3.2, 13.2, 3.2, 13.2},
        {-3.2, -13.2, -13.2, -3.2},   // reversed limits draw in order
        {5, 5, 4.5, 5.5},             // equal limits widen around the value
        {0, 0, -1, 1},
        {std::nan(""), 4, 0, 1},
        {0, std::numeric_limits<double>::infinity(), 0, 1},
    };
    for (const auto &c : cases) {
        a.setMin(c.min);
        a.setMax(c.max);
        long double lo, hi;
        XYPlot::drawnLimits(a, lo, hi);
        EXPECT_DOUBLE_EQ(static_cast<double>(lo), c.lo) << c.min << " " << c.max;
        EXPECT_DOUBLE_EQ(static_cast<double>(hi), c.hi) << c.min << " " << c.max;
    }
}

// ---- Odd data ---------------------------------------------------------------

TEST(PlotRobustness, OddDataDrawsWithoutFailing)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // The sets hold no points, one repeated point, values whose span overflows a double, a mix in
    // which only (3, 3) is finite in both parts, and values below the smallest normal double.
    const std::vector<std::vector<std::pair<double, double>>> sets = {
        {},
        {{5, 5}, {5, 5}, {5, 5}},
        {{1e300, 2e300}, {4e300, 8e300}},
        {{-1.7e308, 1.7e308}, {1.7e308, -1.7e308}},
        {{nan, 1}, {2, inf}, {3, 3}, {-inf, nan}},
        {{1e-310, 1e-310}, {2e-310, 3e-310}},
    };
    for (const auto &data : sets) {
        // A new chart for each set keeps limits and markers from carrying over. The callbacks
        // refer to data, which outlives this chart.
        XYPlot plot;
        plot.series().count = [&data] { return static_cast<int>(data.size()); };
        plot.series().point = [&data](int i, double &x, double &y) {
            x = data[static_cast<std::size_t>(i)].first;
            y = data[static_cast<std::size_t>(i)].second;
            return true;
        };
        // The empty set has no first point, so its marker goes to 0. The horizontal marker gets a
        // position that is not a number, which drawing must survive too.
        plot.addMarker(Qt::Vertical).setPosition(data.empty() ? 0 : data[0].first);
        plot.addMarker(Qt::Horizontal).setPosition(nan);
        for (PlotAxis *a : {&plot.bottomAxis(), &plot.leftAxis()}) {
            a->setAutoMin(true);
            a->setAutoMax(true);
            // The limits must be finite even while they are taken from data that is empty or
            // partly not finite.
            EXPECT_TRUE(std::isfinite(a->min()));
            EXPECT_TRUE(std::isfinite(a->max()));
            for (double t : a->tickValues()) {
                const QString label = formatPlotLabel(t, QStringLiteral("####0.000"));
                EXPECT_FALSE(label.isEmpty());
                EXPECT_FALSE(label.contains(QLatin1String("nan"), Qt::CaseInsensitive));
                EXPECT_FALSE(label.contains(QLatin1String("inf"), Qt::CaseInsensitive));
            }
        }
        const QImage img = plot.toImage(QSize(300, 200));
        EXPECT_EQ(img.size(), QSize(300, 200));
    }
}

TEST(PlotRobustness, DrawsOnlyAboveNinePixels)
{
    XYPlot plot;
    plot.setBackground(Qt::white);
    // A size of exactly 9 in either direction must draw nothing, and 10 by 10 must draw, although
    // the margins alone are wider than that.
    for (QSize size : {QSize(9, 100), QSize(100, 9), QSize(10, 10)}) {
        QImage img(100, 100, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        QPainter p(&img);
        plot.draw(p, size.width(), size.height());
        // The painter is ended before the pixel is read, so that the image holds everything drawn.
        // Pixel (5, 5) lies inside all three sizes, so if it is still blue, nothing was painted.
        p.end();
        const bool drawn = img.pixel(5, 5) != QColor(Qt::blue).rgb();
        EXPECT_EQ(drawn, size.width() > 9 && size.height() > 9) << size.width() << "x" << size.height();
    }
}

TEST(PlotRobustness, BorderFollowsItsSwitch)
{
    XYPlot plot;
    plot.series().setActive(false);
    // Column 0 at half height belongs to the left edge of the chart, away from labels, so it shows
    // the frame when that is on and the background when it is off.
    EXPECT_EQ(plot.toImage(QSize(200, 150)).pixel(0, 75), QColor(Qt::black).rgb());
    plot.setBorderVisible(false);
    EXPECT_EQ(plot.toImage(QSize(200, 150)).pixel(0, 75), QColor(Qt::white).rgb());
}

TEST_F(PlotFixture, APictureOfTheChartReplaysWithItsLabels)
{
    // Printing records the chart as a picture and replays it scaled: the labels and
    // captions outside the field must survive the field's clipping.
    line(0, 10, 11, 1);
    plot.bottomAxis().setMin(0);
    plot.bottomAxis().setMax(10);
    plot.bottomAxis().setCaption(QStringLiteral("meter (m)"));
    plot.leftAxis().setCaption(QStringLiteral("foot (ft)"));
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, W, H));
    {
        // The inner scope ends the painter, which completes the recording before it is replayed
        // below.
        QPainter p(&picture);
        plot.draw(p, W, H);
    }
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.drawPicture(0, 0, picture);
    }
    // The blue minimum keeps the black frame and axis lines out, and the red and green maxima keep
    // the white background out, so what counts is text.
    auto isNavy = [](QRgb c) { return qBlue(c) > 60 && qRed(c) < 60 && qGreen(c) < 60; };
    // The three areas are the strip from row 247 down, the 20 rows above the field and columns 0
    // to 47 beside it. Each lies outside the field, so the series cannot supply the pixels.
    EXPECT_GT(count(img, QRect(0, Bottom + 3, W, H - Bottom - 3), isNavy), 30);   // x labels and caption
    EXPECT_GT(count(img, QRect(0, 0, W, Top), isNavy), 10);                       // y caption
    EXPECT_GT(count(img, QRect(0, Top, Left - 2, Bottom - Top), isNavy), 30);     // y labels
}

// ---- Widget -----------------------------------------------------------------

TEST(PlotWidget, ShowsThePlotAndRepaintsOnChange)
{
    XYPlotWidget w;
    w.resize(400, 300);
    w.plot().setMargins({50, 20, 20, 55});
    w.plot().series().setActive(false);
    w.plot().bottomAxis().setGridVisible(false);
    w.plot().leftAxis().setGridVisible(false);
    w.plot().bottomAxis().setMin(0);
    w.plot().bottomAxis().setMax(10);
    LineMarker &m = w.plot().addMarker(Qt::Vertical);
    m.setPosition(5);
    auto redColumns = [](const QImage &img) {
        std::vector<int> cols;
        // The scan stays inside the field, whose edges are columns 50 and 379 and rows 20 and 244.
        // More than 50 red rows are needed, which a dash-dot marker reaches over the 223 rows
        // scanned.
        for (int x = 51; x < 379; ++x) {
            int n = 0;
            for (int y = 21; y < 244; ++y) {
                const QRgb c = img.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
            }
            if (n > 50)
                cols.push_back(x);
        }
        return cols;
    };
    // grab() renders the widget through its paintEvent without showing it on screen. The marker's
    // pen is one pixel wide, so exactly one column must qualify.
    std::vector<int> cols = redColumns(w.grab().toImage());
    ASSERT_EQ(cols.size(), 1u);
    // Halfway along the 329 steps is column 214.5, so either neighbour passes. After the move, 1
    // of 10 gives 82.9, and the single column found also shows that the old line is gone.
    EXPECT_NEAR(cols[0], 50 + 0.5 * 329, 1);
    m.setPosition(1);
    cols = redColumns(w.grab().toImage());
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_NEAR(cols[0], 50 + 0.1 * 329, 1);
}

} // namespace
