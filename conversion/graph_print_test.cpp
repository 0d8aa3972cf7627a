/*
 * Checks the layout arithmetic against worked rectangles, then the Mover on the same page. The
 * page cases follow one chart through layout, placement and printer rectangle, so an error in an
 * early step also shows in the later ones. The Mover's bounds and start rectangle are the page
 * shape and plot of the first case. Its tests call moveBy and resizeBy directly, except the last,
 * which goes through the mouse calls, where the order of idle move, press, drag and release
 * decides the result.
 */
#include "conversion/graph_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in PixelRect's own
// namespace; without it a failure would print the raw bytes.
void PrintTo(const PixelRect &r, std::ostream *os)
{
    *os << "(" << r.left << ", " << r.top << ") to (" << r.right << ", " << r.bottom << ")";
}
} // namespace velmar

using namespace velmar;

namespace {

// Less the frame this leaves 377 x 361, the size used in the fitAspectRect checks.
const PixelRect PageOuter{0, 0, 385, 369};

TEST(PrintGeometry, NearRoundsHalvesToEven)
{
    // Rounding halves upward would give 3 here, while 3.5 gives 4 under both rules; the pair tells
    // them apart.
    EXPECT_EQ(nearestInt(2.5), 2);
    EXPECT_EQ(nearestInt(3.5), 4);
    EXPECT_EQ(nearestInt(-2.5), -2);
    EXPECT_EQ(nearestInt(1724.503), 1725);
    EXPECT_EQ(nearestInt(std::nan("")), 0);
}

TEST(PrintGeometry, SupportFunctions)
{
    EXPECT_EQ(fitAspectRect(377, 361, 1.25), (PixelRect{0, 29, 377, 331}));
    EXPECT_EQ(fitAspectRect(377, 361, 0.8), (PixelRect{44, 0, 333, 361}));
    EXPECT_EQ(normalizePlotSize(QSize(601, 434)), QSize(601, 434));
    EXPECT_EQ(normalizePlotSize(QSize(80, 40)), QSize(151, 76));
    EXPECT_EQ(normalizePlotSize(QSize(100, 75)), QSize(100, 75));
    // Both sides count as 1, the factor is 100, and truncation plus one gives 101.
    EXPECT_EQ(normalizePlotSize(QSize(0, 0)), QSize(101, 101));   // no division by zero
    // The wider side stays and the height follows: 601 / (301 / 242) is about 483.2.
    EXPECT_EQ(matchAspect(QSize(601, 434), 301.0 / 242), QSize(601, 483));
    EXPECT_EQ(matchAspect(QSize(300, 400), 0.5), QSize(200, 400));
    EXPECT_EQ(marginSize(377), 38);
    EXPECT_EQ(marginSize(302), 30);
    // A tenth of 4 rounds to 0, which the lower limit raises to 1.
    EXPECT_EQ(marginSize(4), 1);
}

// One printer page with the rectangle expected after each step, in the order the steps run.
struct PageCase {
    QSize page;
    PixelRect shape, margins, plot, printed;
};

TEST(PrintGeometry, WorkedPages)
{
    // In the first case the margins are 301 x 242 and the chart needs a height of 217, so it sits
    // 12 below the margins' top, at 75. Its printed left is 3000 * 38 / 377, rounded to 302.
    const PageCase cases[] = {
        {QSize(3000, 2400), {4, 33, 381, 335}, {42, 63, 343, 305}, {42, 75, 343, 292}, {302, 334, 2697, 2059}},
        {QSize(2400, 3000), {48, 4, 337, 365}, {77, 40, 308, 329}, {77, 101, 308, 268}, {241, 806, 2159, 2194}},
    };
    for (const PageCase &c : cases) {
        const PrintLayout layout = layoutPage(PageOuter, c.page);
        EXPECT_EQ(layout.pageShape, c.shape);
        EXPECT_EQ(layout.margins, c.margins);
        const PixelRect plot = placePlot(layout, QSize(601, 434), false);
        EXPECT_EQ(plot, c.plot);
        EXPECT_EQ(printTargetRect(layout.pageShape, plot, c.page), c.printed);
    }
}

TEST(PrintGeometry, FitToPageFillsTheMarginsAndRedrawsInTheirProportions)
{
    const PrintLayout layout = layoutPage(PageOuter, QSize(3000, 2400));
    EXPECT_EQ(placePlot(layout, QSize(601, 434), true), layout.margins);
    const QSize preview = previewSize(layout, QSize(601, 434), true);
    EXPECT_EQ(preview.width(), 601);
    // The height is a whole number of pixels, so the proportions can agree only within a
    // tolerance.
    EXPECT_NEAR(static_cast<double>(preview.width()) / preview.height(),
                static_cast<double>(layout.margins.width()) / layout.margins.height(), 0.005);
    EXPECT_EQ(previewSize(layout, QSize(601, 434), false), QSize(601, 434));
}

// ---- Mover ---------------------------------------------------------------------

class MoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mover.setBounds(Bounds);
        mover.setCurrent(Start);
        // resizeBy reads the stored aspect and not the rectangle's own, so it is set here in place
        // of a mouseDown.
        mover.setAspect(static_cast<double>(Start.width()) / Start.height());
    }
    static constexpr PixelRect Bounds{4, 33, 381, 335};
    static constexpr PixelRect Start{42, 75, 343, 292};   // 301 x 217
    Mover mover;
};

TEST_F(MoverTest, MovingStopsAtThePageEdges)
{
    EXPECT_TRUE(mover.moveBy(10, 5));
    EXPECT_EQ(mover.current(), (PixelRect{52, 80, 353, 297}));
    EXPECT_TRUE(mover.moveBy(500, 500));   // to the bottom-right corner
    // The size of 301 x 217 is kept: 381 - 301 = 80 and 335 - 217 = 118.
    EXPECT_EQ(mover.current(), (PixelRect{80, 118, 381, 335}));
    EXPECT_FALSE(mover.moveBy(5, 5));      // already there
    EXPECT_TRUE(mover.moveBy(-500, -500));
    EXPECT_EQ(mover.current(), (PixelRect{4, 33, 305, 250}));
}

TEST_F(MoverTest, APictureLargerThanThePageAlignsWithBottomAndRight)
{
    mover.setCurrent({0, 0, 500, 400});
    // A shift of nothing still applies the bounds. Top and left first go to 33 and 4, then bottom
    // and right pull them back to -65 and -119.
    mover.moveBy(0, 0);
    EXPECT_EQ(mover.current(), (PixelRect{-119, -65, 381, 335}));
}

TEST_F(MoverTest, ResizingKeepsTheAspectAndTheBounds)
{
    // From the right edge: the height follows.
    EXPECT_TRUE(mover.resizeBy(-101, true));
    // 301 - 101 leaves a width of 200, and the height becomes 144.
    EXPECT_EQ(mover.current(), (PixelRect{42, 75, 242, 75 + nearestInt(200 / (301.0 / 217))}));
    // Far to the right: the page's right edge stops the width.
    mover.setCurrent(Start);
    EXPECT_TRUE(mover.resizeBy(1000, true));
    EXPECT_EQ(mover.current(), (PixelRect{42, 75, 381, 75 + nearestInt(339 / (301.0 / 217))}));
    // A tall picture: the height follows to beyond the page's bottom, which then caps
    // the height and through it the width.
    mover.setCurrent({42, 75, 143, 275});
    mover.setAspect(101.0 / 200);
    EXPECT_TRUE(mover.resizeBy(1000, true));
    // The width stops at 339, which would need a height of 671; the 260 pixels down to the page's
    // bottom cap it, and the width falls to 131.
    EXPECT_EQ(mover.current(), (PixelRect{42, 75, 42 + nearestInt(101.0 / 200 * (335 - 75)), 335}));
    // setCurrent leaves the aspect alone, so the tall picture's value must be replaced before the
    // next step.
    mover.setAspect(301.0 / 217);
    // From the bottom edge: the width follows and the page's right caps it.
    mover.setCurrent(Start);
    EXPECT_TRUE(mover.resizeBy(1000, false));
    EXPECT_EQ(mover.current().right, Bounds.right);
    // A height of 260 would need a width of 361, but 339 is left, so the height drops to 244 and
    // the bottom ends at 319, above the page's edge.
    EXPECT_EQ(mover.current().bottom, 75 + nearestInt((381 - 42) / (301.0 / 217)));
}

TEST_F(MoverTest, ResizingNeverGoesDownToEighteenByFourteen)
{
    // The width is raised to 18 and then refused for being no more than that.
    EXPECT_FALSE(mover.resizeBy(-1000, true));
    EXPECT_EQ(mover.current(), Start);
    EXPECT_FALSE(mover.resizeBy(-1000, false));
    EXPECT_EQ(mover.current(), Start);
    // A narrow picture: 18 wide is refused, 25 accepted.
    mover.setCurrent({10, 40, 60, 80});
    mover.setAspect(50.0 / 40);
    EXPECT_FALSE(mover.resizeBy(-32, true));
    EXPECT_TRUE(mover.resizeBy(-25, true));
    EXPECT_EQ(mover.current(), (PixelRect{10, 40, 35, 60}));
}

TEST_F(MoverTest, MouseDragsOnlyWithTheLeftButtonAlone)
{
    const QSize size(Start.width(), Start.height());
    // Idle: the cursor tells the edge under the pointer.
    EXPECT_FALSE(mover.mouseMove(QPoint(size.width() - 3, 50), size));
    EXPECT_EQ(mover.cursor(), Mover::Cursor::ResizeHorizontal);
    EXPECT_FALSE(mover.mouseMove(QPoint(50, size.height() - 4), size));
    EXPECT_EQ(mover.cursor(), Mover::Cursor::ResizeVertical);
    // This also resets the cursor to Own, which the later left press needs in order to start a
    // move.
    EXPECT_FALSE(mover.mouseMove(QPoint(50, 50), size));
    EXPECT_EQ(mover.cursor(), Mover::Cursor::Own);

    // Right click or Shift+left: no drag, nothing moves.
    EXPECT_FALSE(mover.mouseDown(QPoint(50, 50), Start, false));
    // The refused press left the mode idle, so this move merely picks a cursor.
    EXPECT_FALSE(mover.mouseMove(QPoint(80, 90), size));
    EXPECT_FALSE(mover.mouseUp());
    EXPECT_EQ(mover.current(), Start);

    // A left drag moves by the pointer's way, step by step.
    EXPECT_TRUE(mover.mouseDown(QPoint(50, 50), Start, true));
    EXPECT_EQ(mover.mode(), Mover::Moving);
    EXPECT_TRUE(mover.mouseMove(QPoint(60, 55), size));
    EXPECT_TRUE(mover.mouseMove(QPoint(70, 60), size));   // the last position is the new start
    EXPECT_TRUE(mover.mouseUp());
    // Two steps of 10 and 5 add up to 20 and 10; measuring both from the first press would give 30
    // and 15.
    EXPECT_EQ(mover.current(), Start.translated(20, 10));

    // Pressing at the right edge resizes.
    mover.setCurrent(Start);
    // This idle move is needed: it sets the resize cursor from which mouseDown takes the mode.
    mover.mouseMove(QPoint(size.width() - 2, 40), size);
    EXPECT_TRUE(mover.mouseDown(QPoint(size.width() - 2, 40), Start, true));
    EXPECT_EQ(mover.mode(), Mover::ResizingRight);
    EXPECT_TRUE(mover.mouseMove(QPoint(size.width() - 52, 40), size));
    mover.mouseUp();
    // The pointer went 50 to the left, so 301 becomes 251.
    EXPECT_EQ(mover.current().width(), 251);
    EXPECT_EQ(mover.current().left, Start.left);
    EXPECT_EQ(mover.current().top, Start.top);
}

} // namespace
