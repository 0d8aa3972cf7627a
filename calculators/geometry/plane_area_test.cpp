/*
 * Drives the plane area solver through texts, as a user would fill in a page, and checks what
 * comes back. Each solve() call takes the shared layout, a page name, the filled fields and
 * sometimes an option, and yields an outcome, the field texts afterwards and the tape lines.
 * Tables of cases cover solved and refused input, and single checks cover input without a matching
 * rule or without a defined value. The last test compares results with areas worked out by other
 * means, such as the shoelace formula and numerical integration, so that a wrong formula cannot
 * confirm itself.
 */
#include "calculators/geometry/plane_area.h"

#include "calculators/geometry/geometry_testing.h"

#include <cmath>

using namespace velmar::geometry;
using namespace velmar::geometry::testing;

namespace {

// Bound once during static initialization and then only read, so the tests share one layout and do
// not depend on the order in which they run.
const SolverWindowLayout &A = areaWindowLayout();

// One row of a table test. The order of the members matters because the rows are brace-initialized
// by position.
struct Example {
    // Same caption as the page's tab, for example "Reg. Polygon", although the tape heading of
    // that page reads "Polygon".
    const char *page;
    // Fields the user has filled in, keyed by field name. The set of filled fields selects the
    // rule, so leaving one out changes the case.
    Texts in;
    // Expected texts by field name. A field left out of this list is not compared, and the refusal
    // table leaves the list empty.
    Texts out;
    // Means something different on each page: a sector type, a triangle type or the polygon's
    // number of sides. Rows for pages without such a choice keep 0.
    int option = 0;
};

// Fixes the tab order, because PolygonPage, SectorPage and TrianglePage are plain positions in the
// page list. Inserting or moving a page without adjusting them would attach the form's extra
// controls to the wrong sheet.
TEST(PlaneArea, SixteenPagesInOrder)
{
    QStringList tabs;
    int fields = 0;
    // Collects captions and field counts in one pass. The captions are compared as a whole list,
    // so order counts as well as content.
    for (const PageLayout &p : A.pages) {
        tabs << QString::fromUtf8(p.tab);
        fields += int(p.fields.size());
    }
    EXPECT_EQ(tabs, (QStringList{"Circle", "Circular Ring", "Ellipse", "Equilateral", "Parallelogram", "Parabola",
                                 "Quadrant", "Rectangle", "Reg. Polygon", "Sector", "Segment", "Square", "Spandrel",
                                 "Trapezium", "Trapezoid", "Triangle"}));
    // Sum over all sixteen pages; it changes as soon as a field is added to or dropped from one of
    // them.
    EXPECT_EQ(fields, 60);
    // In the list above these three captions stand at positions 8, 9 and 15, counted from 0.
    EXPECT_EQ(QString::fromUtf8(A.pages[PolygonPage].tab), "Reg. Polygon");
    EXPECT_EQ(QString::fromUtf8(A.pages[SectorPage].tab), "Sector");
    EXPECT_EQ(QString::fromUtf8(A.pages[TrianglePage].tab), "Triangle");
}

// Worked examples and edge cases to the digits shown; bc -l values with π = 4*a(1).
TEST(PlaneArea, ExamplesToTheDigitsShown)
{
    // Texts show at most 15 significant digits with trailing zeros dropped: √2 rounds to
    // 1.41421356237310 and appears as 1.4142135623731. Input is the rounded text too, which
    // explains the sector angle 89.9999999999999: the area 3.14159265358979 lies slightly below π,
    // so 360·A/(π·2²) falls just short of 90. For a rectangle given by area 12 and diagonal 5 both
    // 3 and 4 would fit either side, and the expected choice is the longer one for a.
    const Example cases[] = {
        {"Circle", {{"CircleRadiusEdit", "1"}},
         {{"CircleAreaEdit", "3.14159265358979"}, {"CircleDiameterEdit", "2"}, {"CirclePerimeterEdit", "6.28318530717959"}}},
        // Area and radius both known: the area decides.
        {"Circle", {{"CircleAreaEdit", "1"}, {"CircleRadiusEdit", "9"}},
         {{"CircleRadiusEdit", "0.564189583547756"}, {"CircleDiameterEdit", "1.12837916709551"},
          {"CirclePerimeterEdit", "3.54490770181103"}}},
        {"Circle", {{"CircleDiameterEdit", "2"}}, {{"CircleAreaEdit", "3.14159265358979"}, {"CircleRadiusEdit", "1"}}},
        {"Circle", {{"CirclePerimeterEdit", "6.28318530717959"}}, {{"CircleRadiusEdit", "1"}, {"CircleDiameterEdit", "2"}}},
        {"Circular Ring", {{"CircRingShortREdit", "1"}, {"CircRingLongREdit", "2"}}, {{"CircRingAreaEdit", "9.42477796076938"}}},
        {"Circular Ring", {{"CircRingAreaEdit", "9.42477796076938"}, {"CircRingShortREdit", "1"}}, {{"CircRingLongREdit", "2"}}},
        {"Ellipse", {{"EllipseAEdit", "2"}, {"EllipseBEdit", "3"}}, {{"EllipseAreaEdit", "18.8495559215388"}}},
        {"Parabola", {{"ParabolaBaseEdit", "3"}, {"ParabolaHeightEdit", "2"}}, {{"ParabolaAreaEdit", "4"}}},
        {"Parabola", {{"ParabolaAreaEdit", "4"}, {"ParabolaBaseEdit", "3"}}, {{"ParabolaHeightEdit", "2"}}},
        {"Quadrant", {{"QuadrantRadiusEdit", "2"}}, {{"QuadrantAreaEdit", "3.14159265358979"}, {"QuadrantChordEdit", "2.82842712474619"}}},
        {"Quadrant", {{"QuadrantRadiusEdit", "0"}}, {{"QuadrantAreaEdit", "0"}, {"QuadrantChordEdit", "0"}}},
        {"Quadrant", {{"QuadrantAreaEdit", "1"}}, {{"QuadrantChordEdit", "1.59576912160573"}, {"QuadrantRadiusEdit", "1.12837916709551"}}},
        {"Sector", {{"SectorAreaEdit", "3"}, {"SectorRadiusEdit", "2"}}, {{"SectorArcEdit", "3"}}, SectorWithArc},
        {"Sector", {{"SectorAreaEdit", "3"}, {"SectorArcEdit", "3"}}, {{"SectorRadiusEdit", "2"}}, SectorWithArc},
        {"Sector", {{"SectorRadiusEdit", "2"}, {"SectorArcEdit", "3"}}, {{"SectorAreaEdit", "3"}}, SectorWithArc},
        {"Sector", {{"SectorAreaEdit", "3.14159265358979"}, {"SectorRadiusEdit", "2"}}, {{"SectorAngleEdit", "89.9999999999999"}},
         SectorWithAngle},
        {"Sector", {{"SectorRadiusEdit", "2"}, {"SectorAngleEdit", "90"}}, {{"SectorAreaEdit", "3.14159265358979"}}, SectorWithAngle},
        // A segment of the unit circle with half-angle 1 rad: A = 1 − sin 1 cos 1, c = 2 sin 1, h = 1 − cos 1, b = 2.
        {"Segment", {{"SegmentRadiusEdit", "1"}, {"SegmentHeightEdit", "0.45969769413186"}, {"SegmentChordEdit", "1.68294196961579"},
                     {"SegmentArcEdit", "2"}},
         {{"SegmentAreaEdit", "0.54535128658716"}}},   // bc from the rounded lengths: 0.5453512865871597
        {"Segment", {{"SegmentAreaEdit", "0.545351286587159"}, {"SegmentRadiusEdit", "1"}, {"SegmentHeightEdit", "0.45969769413186"},
                     {"SegmentChordEdit", "1.68294196961579"}},
         {{"SegmentArcEdit", "2"}}},
        {"Spandrel", {{"SpandrelRadiusEdit", "1"}}, {{"SpandrelAreaEdit", "0.214601836602552"}, {"SpandrelChordEdit", "1.4142135623731"}}},
        // Straight-sided pages.
        {"Rectangle", {{"RectangleAreaEdit", "12"}, {"RectangleBSideEdit", "3"}}, {{"RectangleASideEdit", "4"}, {"RectangleDiagonalEdit", "5"}}},
        {"Rectangle", {{"RectangleAreaEdit", "12"}, {"RectangleASideEdit", "4"}}, {{"RectangleBSideEdit", "3"}, {"RectangleDiagonalEdit", "5"}}},
        {"Rectangle", {{"RectangleAreaEdit", "12"}, {"RectangleDiagonalEdit", "5"}}, {{"RectangleASideEdit", "4"}, {"RectangleBSideEdit", "3"}}},
        {"Rectangle", {{"RectangleASideEdit", "3"}, {"RectangleDiagonalEdit", "5"}}, {{"RectangleBSideEdit", "4"}, {"RectangleAreaEdit", "12"}}},
        {"Rectangle", {{"RectangleBSideEdit", "3"}, {"RectangleDiagonalEdit", "5"}}, {{"RectangleAreaEdit", "12"}, {"RectangleASideEdit", "4"}}},
        {"Square", {{"SquareAreaEdit", "2"}}, {{"SquareSideEdit", "1.4142135623731"}, {"SquareDiagonalEdit", "2"}}},
        {"Square", {{"SquareSideEdit", "1"}}, {{"SquareAreaEdit", "1"}, {"SquareDiagonalEdit", "1.4142135623731"}}},
        {"Square", {{"SquareDiagonalEdit", "2"}}, {{"SquareAreaEdit", "2"}, {"SquareSideEdit", "1.4142135623731"}}},
        {"Equilateral", {{"ETSideEdit", "2"}}, {{"ETHeightEdit", "1.73205080756888"}, {"ETAreaEdit", "1.73205080756888"}}},
        {"Equilateral", {{"ETAreaEdit", "1.73205080756888"}}, {{"ETSideEdit", "2"}, {"ETHeightEdit", "1.73205080756888"}}},
        {"Reg. Polygon", {{"PolygonSideEdit", "2"}}, {{"PolygonAreaEdit", "4"}, {"PolygonShortREdit", "1"}, {"PolygonLongREdit", "1.4142135623731"}}, 4},
        // Hexagon of side 1: 3√3/2 (bc 2.598076211353316).
        {"Reg. Polygon", {{"PolygonSideEdit", "1"}}, {{"PolygonAreaEdit", "2.59807621135332"}, {"PolygonLongREdit", "1"}}, 6},
        {"Trapezium", {{"TrapeziumASideEdit", "2"}, {"TrapeziumBSideEdit", "3"}, {"TrapeziumCSideEdit", "4"}, {"TrapeziumGSideEdit", "1"},
                       {"TrapeziumHSideEdit", "2"}},
         {{"TrapeziumAreaEdit", "8.5"}}},
        {"Trapezium", {{"TrapeziumAreaEdit", "8.5"}, {"TrapeziumASideEdit", "2"}, {"TrapeziumBSideEdit", "3"}, {"TrapeziumCSideEdit", "4"},
                       {"TrapeziumGSideEdit", "1"}},
         {{"TrapeziumHSideEdit", "2"}}},
        {"Trapezoid", {{"TrapezoidAreaEdit", "8"}, {"TrapezoidASideEdit", "3"}, {"TrapezoidBSideEdit", "5"}}, {{"TrapezoidHeightEdit", "2"}}},
        {"Trapezoid", {{"TrapezoidAreaEdit", "8"}, {"TrapezoidASideEdit", "3"}, {"TrapezoidHeightEdit", "2"}}, {{"TrapezoidBSideEdit", "5"}}},
        {"Parallelogram", {{"ParallelAreaEdit", "12"}, {"ParallelASideEdit", "4"}}, {{"ParallelBSideEdit", "3"}}},
        {"Triangle", {{"TriangleAreaEdit", "6"}, {"TriangleBSideEdit", "4"}}, {{"TriangleHeightEdit", "3"}}, TriangleBaseHeight},
        {"Triangle", {{"TriangleAreaEdit", "6"}, {"TriangleHeightEdit", "3"}}, {{"TriangleBSideEdit", "4"}}, TriangleBaseHeight},
        {"Triangle", {{"TriangleBSideEdit", "4"}, {"TriangleHeightEdit", "3"}}, {{"TriangleAreaEdit", "6"}}, TriangleBaseHeight},
        {"Triangle", {{"Triangle2ASideEdit", "3"}, {"TriangleBSideEdit", "4"}}, {{"TriangleAreaEdit", "6"}, {"Triangle2CSideEdit", "5"}},
         TriangleAllSides},
        {"Triangle", {{"Triangle2ASideEdit", "3"}, {"Triangle2CSideEdit", "5"}}, {{"TriangleAreaEdit", "6"}, {"TriangleBSideEdit", "4"}},
         TriangleAllSides},
        {"Triangle", {{"TriangleAreaEdit", "6"}, {"Triangle2ASideEdit", "3"}}, {{"TriangleBSideEdit", "4"}, {"Triangle2CSideEdit", "5"}},
         TriangleAllSides},
    };
    // Many rows run one figure forwards and backwards, which holds an inverse rule against its
    // direct one. A sector with r = 2 and arc 3 has area 2·3/2 = 3, and area 3 with r = 2 gives
    // arc 3 again. The trapezium works out as (2·(1 + 2) + 3·1 + 4·2)/2 = 8.5, and 8.5 without h
    // gives back h = 2.
    for (const Example &e : cases) {
        const Solved s = solve(A, e.page, e.in, e.option);
        // Stops the whole test at the first unsolved row, since comparing result texts makes no
        // sense without a solution. The page name in the message tells which row it was.
        ASSERT_EQ(s.result.outcome, Outcome::Solved) << e.page;
        // Compares text, not numbers, so a change of rounding or number format fails here even
        // when the value is right.
        for (const auto &[name, text] : e.out)
            EXPECT_EQ(s.after.at(name), text) << e.page << " " << name;
    }
}

// Refused is the outcome for data that no figure can have, as opposed to NoRule and Undefined,
// which have their own test below.
TEST(PlaneArea, RefusedData)
{
    // Some rows would need the root of a negative number: a ring of area 100 with outer radius 1
    // needs 1 − 100/π, and a right triangle with a = 5 and c = 3 needs 9 − 25. A rectangle with
    // diagonal 5 has an area of at most 25/2 = 12.5, so 13 is refused. Others would divide by
    // zero, such as a sector with area 1 and radius 0. The quadrant refuses a chord of 0, while a
    // radius of 0 is solved in the examples above.
    const Example cases[] = {
        {"Circular Ring", {{"CircRingShortREdit", "2"}, {"CircRingLongREdit", "2"}}, {}},
        {"Circular Ring", {{"CircRingAreaEdit", "100"}, {"CircRingLongREdit", "1"}}, {}},
        {"Quadrant", {{"QuadrantChordEdit", "0"}}, {}},
        {"Sector", {{"SectorAreaEdit", "1"}, {"SectorRadiusEdit", "0"}}, {}, SectorWithArc},
        {"Sector", {{"SectorAreaEdit", "1"}, {"SectorAngleEdit", "0"}}, {}, SectorWithAngle},
        // Four lengths that give a negative area.
        {"Segment", {{"SegmentRadiusEdit", "1"}, {"SegmentHeightEdit", "0"}, {"SegmentChordEdit", "5"}, {"SegmentArcEdit", "1"}}, {}},
        {"Segment", {{"SegmentAreaEdit", "1"}, {"SegmentRadiusEdit", "0"}, {"SegmentHeightEdit", "1"}, {"SegmentChordEdit", "1"}}, {}},
        {"Rectangle", {{"RectangleASideEdit", "6"}, {"RectangleDiagonalEdit", "5"}}, {}},
        {"Rectangle", {{"RectangleAreaEdit", "13"}, {"RectangleDiagonalEdit", "5"}}, {}},
        {"Parallelogram", {{"ParallelAreaEdit", "1"}, {"ParallelBSideEdit", "0"}}, {}},
        {"Trapezium", {{"TrapeziumAreaEdit", "1"}, {"TrapeziumASideEdit", "0"}, {"TrapeziumBSideEdit", "1"}, {"TrapeziumCSideEdit", "0"},
                       {"TrapeziumGSideEdit", "1"}}, {}},
        {"Trapezoid", {{"TrapezoidAreaEdit", "1"}, {"TrapezoidASideEdit", "1"}, {"TrapezoidHeightEdit", "0"}}, {}},
        {"Triangle", {{"TriangleAreaEdit", "6"}, {"TriangleBSideEdit", "0"}}, {}, TriangleBaseHeight},
        {"Triangle", {{"TriangleAreaEdit", "6"}, {"TriangleHeightEdit", "0"}}, {}, TriangleBaseHeight},
        {"Sector", {{"SectorAreaEdit", "1"}, {"SectorArcEdit", "0"}}, {}, SectorWithArc},
        {"Triangle", {{"Triangle2ASideEdit", "5"}, {"Triangle2CSideEdit", "3"}}, {}, TriangleAllSides},
    };
    // Unlike the solved examples, a failing row does not end the loop, because nothing later
    // depends on it.
    for (const Example &e : cases)
        EXPECT_EQ(solve(A, e.page, e.in, e.option).result.outcome, Outcome::Refused) << e.page;
    // The message joins the layout's common prefix with wording for the page, so one page is
    // enough to check how it is put together.
    EXPECT_EQ(refusalText(A.errorPrefix, pageOf(A, "Quadrant")), "The data entered is invalid for a Quadrant!");
}

// Separates two ways of ending without a result: NoRule, when the filled fields match no rule, and
// Undefined, when a rule applies but its value does not exist.
TEST(PlaneArea, NoRuleAndNoResult)
{
    // Four of the five lengths and no area: nothing happens.
    EXPECT_EQ(solve(A, "Trapezium", {{"TrapeziumASideEdit", "2"}, {"TrapeziumBSideEdit", "3"}, {"TrapeziumCSideEdit", "4"},
                                     {"TrapeziumGSideEdit", "1"}})
                  .result.outcome,
              Outcome::NoRule);
    // The other type's field is not looked at.
    EXPECT_EQ(solve(A, "Sector", {{"SectorAreaEdit", "1"}, {"SectorAngleEdit", "30"}}, SectorWithArc).result.outcome, Outcome::NoRule);
    // Divisions by zero without refusals (an area is never negative, so the
    // roots of these pages always have a value).
    const std::pair<const char *, Texts> undefined[] = {
        {"Ellipse", {{"EllipseAreaEdit", "1"}, {"EllipseAEdit", "0"}}},
        {"Parabola", {{"ParabolaAreaEdit", "1"}, {"ParabolaHeightEdit", "0"}}},
    };
    // An ellipse with area 1 and a = 0 would need b = 1/(π·0), and a parabola with area 1 and
    // height 0 would need base 3·1/(2·0).
    for (const auto &[page, in] : undefined) {
        const Solved s = solve(A, page, in, 4);
        EXPECT_EQ(s.result.outcome, Outcome::Undefined) << page;
        // An undefined result must leave no trace on the tape, not even the heading.
        EXPECT_TRUE(s.tape.isEmpty());
    }
}

// A tape starts with a heading line, followed by label and value in turn. It lists entered values
// as well as computed ones, in an order set by the page.
TEST(PlaneArea, Tapes)
{
    // The option is printed as well, as the last pair. With side 2 and 4 sides the figure is a
    // square, hence r = 1 and R = √2.
    EXPECT_EQ(solve(A, "Reg. Polygon", {{"PolygonSideEdit", "2"}}, 4).tape,
              (QStringList{"--- Polygon ---", "Area (A) =", "4", "Radius (r) =", "1", "Radius (R) =", "1.4142135623731",
                           "Side (S) =", "2", "Number of sides = ", "4"}));
    EXPECT_EQ(solve(A, "Trapezium", {{"TrapeziumASideEdit", "2"}, {"TrapeziumBSideEdit", "3"}, {"TrapeziumCSideEdit", "4"},
                                     {"TrapeziumGSideEdit", "1"}, {"TrapeziumHSideEdit", "2"}})
                  .tape,
              (QStringList{"--- Trapezium ---", "Area (A) =", "8.5", "Length (a) =", "2", "Length (b) =", "3", "Length (c) =", "4",
                           "Height (g) =", "1", "Height (h) =", "2"}));
    // Height comes before base here although it has the higher field index, so the tape order
    // cannot be taken from the field order.
    EXPECT_EQ(solve(A, "Triangle", {{"TriangleAreaEdit", "6"}, {"TriangleBSideEdit", "4"}}, TriangleBaseHeight).tape,
              (QStringList{"--- Triangle ---", "Area (A) =", "6", "Height (h) =", "3", "Base (b) =", "4"}));
    // Same page with the other type: the height gives way to the three sides. Labels are compared
    // literally, and those of a and b carry no equals sign.
    EXPECT_EQ(solve(A, "Triangle", {{"Triangle2ASideEdit", "3"}, {"TriangleBSideEdit", "4"}}, TriangleAllSides).tape,
              (QStringList{"--- Triangle ---", "Area (A) =", "6", "Side (a)", "3", "Side (b)", "4", "Side (c) =", "5"}));
    // Only the chosen type's measure is printed, so no arc length appears. The angle is in
    // degrees: 90/360 of π·2² is π.
    EXPECT_EQ(solve(A, "Sector", {{"SectorRadiusEdit", "2"}, {"SectorAngleEdit", "90"}}, SectorWithAngle).tape,
              (QStringList{"--- Sector ---", "Area (A) =", "3.14159265358979", "Radius (r) =", "2", "Angle (\u00D8) =", "90"}));
    // The g of a trapezium opens its call: an empty text there still reaches the tape.
    const PageLayout &trapezium = pageOf(A, "Trapezium");
    // Texts are passed in the order area, a, b, c, g, h. mid(9) skips the heading and the four
    // pairs before g, that is 1 + 4·2 lines.
    EXPECT_EQ(tapeLines(tapeCalls(trapezium, {"8.5", "2", "3", "4", "", "2"}, 0)).mid(9),
              (QStringList{"Height (g) =", "", "Height (h) =", "2"}));
}

// Independent values.
TEST(PlaneArea, AgreesWithDecompositionsAndIntegrals)
{
    // Computed here in long double, so that the comparison values do not lean on a constant of the
    // solver.
    const long double pi = std::acos(-1.0L);
    // Regular polygons of side 1: n triangles from the centre, by the shoelace formula.
    for (int n : {4, 5, 6, 7, 12, 50}) {
        // The option carries n; the side stays 1 throughout.
        const Solved s = solve(A, "Reg. Polygon", {{"PolygonSideEdit", "1"}}, n);
        ASSERT_EQ(s.result.outcome, Outcome::Solved);
        // Radius of the circle through the corners, from side = 2R·sin(π/n). For n = 6 this gives
        // 1/(2·0.5) = 1.
        const long double R = 1 / (2 * std::sin(pi / n));
        // Collects twice the area, as the shoelace formula yields it; the halving follows in the
        // comparison.
        long double twice = 0;
        for (int i = 0; i < n; ++i) {
            // Angles of two neighbouring corners. In the last round a1 reaches 2π, which closes
            // the polygon at its first corner.
            const long double a0 = 2 * pi * i / n, a1 = 2 * pi * (i + 1) / n;
            // Cross product of the two corners, with the centre at the origin as third point. For
            // n = 4, R² is 0.5 and each step adds 0.5, so the sum is 2 and the area 1.
            twice += R * std::cos(a0) * R * std::sin(a1) - R * std::cos(a1) * R * std::sin(a0);
        }
        // The result has been rounded to 15 significant digits, which leaves 12 decimals for n =
        // 50 with its area near 198.7. A tolerance much below 1e-12 would therefore fail on
        // rounding alone.
        EXPECT_NEAR(double(number(s.after.at("PolygonAreaEdit"))), double(twice / 2), 1e-12) << n;
        EXPECT_NEAR(double(number(s.after.at("PolygonLongREdit"))), double(R), 1e-12) << n;
        // The short radius reaches the middle of a side, so it is R·cos(π/n).
        EXPECT_NEAR(double(number(s.after.at("PolygonShortREdit"))), double(R * std::cos(pi / n)), 1e-12) << n;
    }
    // Equilateral triangle of side 3 by Heron's formula.
    const long double heron = std::sqrt(4.5L * 1.5L * 1.5L * 1.5L);
    // Half the perimeter is 4.5 and each factor 4.5 − 3 = 1.5. The integral checks that follow
    // allow wider errors for ellipse and spandrel, because their curves become vertical at an end,
    // where Simpson's rule converges slowly; max(0, …) there keeps rounding from producing a
    // negative root.
    EXPECT_NEAR(double(number(solve(A, "Equilateral", {{"ETSideEdit", "3"}}).after.at("ETAreaEdit"))), double(heron), 1e-12);
    // Parabolic segment base 4, height 3 as the integral of its height.
    EXPECT_NEAR(double(number(solve(A, "Parabola", {{"ParabolaBaseEdit", "4"}, {"ParabolaHeightEdit", "3"}}).after.at("ParabolaAreaEdit"))),
                double(simpson([](long double x) { return 3 * (1 - x * x / 4); }, -2, 2)), 1e-9);
    // Ellipse with axes 2 and 3 as the integral of its chords.
    EXPECT_NEAR(double(number(solve(A, "Ellipse", {{"EllipseAEdit", "2"}, {"EllipseBEdit", "3"}}).after.at("EllipseAreaEdit"))),
                double(simpson([](long double x) { return 2 * 3 * std::sqrt(std::max(0.0L, 1 - x * x / 4)); }, -2, 2, 400000)),
                1e-5);
    // Spandrel r = 1: the square less the quarter circle, integrated.
    EXPECT_NEAR(double(number(solve(A, "Spandrel", {{"SpandrelRadiusEdit", "1"}}).after.at("SpandrelAreaEdit"))),
                double(simpson([](long double x) { return 1 - std::sqrt(std::max(0.0L, 1 - x * x)); }, 0, 1, 400000)), 1e-6);
    // Trapezoid a = 3, b = 5, h = 2 by the shoelace formula of (0,0) (5,0) (4,2) (1,2).
    EXPECT_EQ(solve(A, "Trapezoid", {{"TrapezoidASideEdit", "3"}, {"TrapezoidBSideEdit", "5"}, {"TrapezoidHeightEdit", "2"}})
                  .after.at("TrapezoidAreaEdit"),
              "8");
}

} // namespace
