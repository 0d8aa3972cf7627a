/*
 * Solves the curved plane figures and gathers all the window's pages into one layout. Each solver
 * asks its SolveContext which fields are known, writes results from them and returns solved,
 * refused or noRule; the first test that holds decides the branch. Fields are addressed by their
 * place in the figure's FieldLayout table, so a table and its solver must change together.
 * areaWindowLayout() builds the pages on its first call.
 */
#include "calculators/geometry/plane_area.h"

#include <cmath>

namespace velmar::geometry {

// The caller passes the field numbers, which lets solveSector() and solveTriangle() share these
// branches. Area 6 with x = 3 writes y = 2 × 6 / 3 = 4.
SolveResult solveHalfProduct(SolveContext &c, int area, int x, int y)
{
    const Real A = c[area], a = c[x], b = c[y];
    if (c.all({area, x})) {
        if (a == 0)
            return c.refused();
        c.write(y, 2 * A / a);
    } else if (c.all({area, y})) {
        if (b == 0)
            return c.refused();
        c.write(x, 2 * A / b);
    } else if (c.all({x, y})) {
        c.write(area, a * b / 2);
    } else {
        return c.noRule();
    }
    return c.solved();
}

namespace {

// Functions rather than constants: the pages are built on first use, which may
// come before this file's constants are initialised (a layout asked for while
// another file's statics are set up).
QStringList TwoKnown()
{
    return {QStringLiteral("Enter two known "), QStringLiteral("values, then 'Solve'.")};
}
QStringList OneValue()
{
    return {QStringLiteral("Enter any known "), QStringLiteral("value, then 'Solve'.")};
}

// ---- Circle: A = π r², d = 2r, p = 2π r ----
constexpr FieldLayout CircleFields[] = {
    {"CircleAreaEdit", "Area (A) =", 10, Measure::Area},
    {"CircleRadiusEdit", "Radius (r) =", 10},
    {"CircleDiameterEdit", "Diameter (d) =", 10},
    {"CirclePerimeterEdit", "Perimeter (p) =", 10},
};
// One known value is enough. The other three are computed from it directly and not from one
// another: d = 2 gives A = π, r = 1 and p = 2π.
SolveResult solveCircle(SolveContext &c)
{
    const Real A = c[0], r = c[1], d = c[2], p = c[3];
    if (c.known(0)) {
        c.write(1, std::sqrt(A / Pi));
        c.write(2, 2 * std::sqrt(A / Pi));
        c.write(3, 2 * std::sqrt(A * Pi));
    } else if (c.known(1)) {
        c.write(0, Pi * r * r);
        c.write(2, 2 * r);
        c.write(3, 2 * Pi * r);
    } else if (c.known(2)) {
        c.write(0, Pi * d * d / 4);
        c.write(1, d / 2);
        c.write(3, Pi * d);
    } else if (c.known(3)) {
        c.write(0, p * p / (4 * Pi));
        c.write(1, p / (2 * Pi));
        c.write(2, p / Pi);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Circular ring: A = π (R² − r²) ----
constexpr FieldLayout RingFields[] = {
    {"CircRingAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"CircRingShortREdit", "Inner Radius (r) ="},
    {"CircRingLongREdit", "Outer Radius (R) ="},
};
SolveResult solveRing(SolveContext &c)
{
    const Real A = c[0], r = c[1], R = c[2];
    if (c.all({0, 1})) {
        // The sum is R², which a negative area can push below zero: r = 1 and A = -4 give 1 -
        // 1.27, which has no root.
        if (r * r + A / Pi < 0)
            return c.refused();
        c.write(2, std::sqrt(r * r + A / Pi));
    } else if (c.all({0, 2})) {
        // An area larger than the whole disc of radius R leaves a negative r²: R = 1 and A = 4
        // give 1 - 1.27.
        if (R * R - A / Pi < 0)
            return c.refused();
        c.write(1, std::sqrt(R * R - A / Pi));
    } else if (c.all({1, 2})) {
        if (r >= R)
            return c.refused();
        c.write(0, Pi * (R * R - r * r));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Ellipse: A = π a b ----
constexpr FieldLayout EllipseFields[] = {
    {"EllipseAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"EllipseAEdit", "Minor Axis (a) ="},
    {"EllipseBEdit", "Major Axis (b) ="},
};
SolveResult solveEllipse(SolveContext &c)
{
    const Real A = c[0], a = c[1], b = c[2];
    if (c.all({0, 1}))
        c.write(2, A / (Pi * a));
    else if (c.all({0, 2}))
        c.write(1, A / (Pi * b));
    else if (c.all({1, 2}))
        c.write(0, Pi * a * b);
    else
        return c.noRule();
    return c.solved();
}

// ---- Parabola: A = 2 b h / 3 ----
constexpr FieldLayout ParabolaFields[] = {
    {"ParabolaAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"ParabolaBaseEdit", "Base (b) ="},
    {"ParabolaHeightEdit", "Height (h) ="},
};
SolveResult solveParabola(SolveContext &c)
{
    const Real A = c[0], b = c[1], h = c[2];
    if (c.all({0, 1}))
        c.write(2, 3 * A / (2 * b));
    else if (c.all({0, 2}))
        c.write(1, 3 * A / (2 * h));
    else if (c.all({1, 2}))
        c.write(0, 2 * b * h / 3);
    else
        return c.noRule();
    return c.solved();
}

// ---- Quadrant: A = π r² / 4 = π c² / 8 ----
constexpr FieldLayout QuadrantFields[] = {
    {"QuadrantAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"QuadrantRadiusEdit", "Radius (r) ="},
    {"QuadrantChordEdit", "Chord (c) ="},
};
// The chord spans a right angle, so c² = 2 r² and both area formulas agree: r = 2 and c = 2√2 each
// give π.
SolveResult solveQuadrant(SolveContext &c)
{
    if (c.known(0)) {
        const Real A = c[0];
        if (A < 0)
            return c.refused();
        c.write(2, std::sqrt(8 * A / Pi));
        c.write(1, std::sqrt(4 * A / Pi));
    } else if (c.known(1)) {
        const Real r = c[1];
        // The chord is computed from the value write() returns, not from r, so the area has to be
        // written first.
        const Real A = c.write(0, Pi * r * r / 4);
        if (A < 0)
            return c.refused();
        c.write(2, std::sqrt(8 * A / Pi));
    } else if (c.known(2)) {
        const Real chord = c[2];
        const Real A = c.write(0, Pi * chord * chord / 8);
        if (A == 0)
            return c.refused();
        c.write(1, std::sqrt(4 * A / Pi));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Sector: A = r b / 2 (arc), A = π r² θ / 360 (angle in degrees) ----
constexpr FieldLayout SectorFields[] = {
    {"SectorAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"SectorRadiusEdit", "Radius (r) ="},
    {"SectorArcEdit", "Arc length (b) =", DefaultFieldLength, Measure::Length, 2},
    {"SectorAngleEdit", "Angle (\u00D8) =", DefaultFieldLength, Measure::Angle, 2},
};
// The option chooses between two formulas over one field table: the arc type works on fields 0, 1
// and 2, the angle type on 0, 1 and 3.
SolveResult solveSector(SolveContext &c)
{
    if (c.option() == SectorWithArc)
        return solveHalfProduct(c, 0, 1, 2);
    const Real A = c[0], r = c[1], angle = c[3];
    if (c.all({0, 1})) {
        if (r == 0)
            return c.refused();
        c.write(3, 360 * A / (Pi * r * r));
    } else if (c.all({0, 3})) {
        // The zero test stands first because the second test divides by the same product. It is
        // the quotient that must not be negative, so an area and an angle of equal sign pass.
        if (Pi * angle == 0 || 360 * A / (Pi * angle) < 0)
            return c.refused();
        c.write(1, std::sqrt(360 * A / (Pi * angle)));
    } else if (c.all({1, 3})) {
        c.write(0, Pi * r * r * angle / 360);
    } else {
        return c.noRule();
    }
    return c.solved();
}
// `last` picks both the label and the text of the arc or the angle, so `t` has to be in field
// order; value() yields an empty string where `t` is too short.
TapeCalls sectorTape(const PageLayout &page, const QStringList &t, int option)
{
    const int last = option == SectorWithArc ? 2 : 3;
    return {{QString::fromUtf8(page.header), QString::fromUtf8(page.fields[0].label), t.value(0),
             QString::fromUtf8(page.fields[1].label), t.value(1)},
            {QString::fromUtf8(page.fields[last].label), t.value(last)}};
}

// ---- Segment: 2A = r b − c (r − h) ----
constexpr FieldLayout SegmentFields[] = {
    {"SegmentAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"SegmentRadiusEdit", "Radius (r) ="},
    {"SegmentHeightEdit", "Height (h) ="},
    {"SegmentChordEdit", "Chord (c) ="},
    {"SegmentArcEdit", "Arc length (b) ="},
};
// Four known fields give the fifth, each branch being the formula above rearranged. r = 5, h = 2,
// c = 8 and b = 10 give 2A = 50 - 24 = 26; from A = 13 the arc comes back as (26 - 16 + 40) / 5 =
// 10.
SolveResult solveSegment(SolveContext &c)
{
    const Real A = c[0], r = c[1], h = c[2], chord = c[3], b = c[4];
    if (c.all({0, 1, 2, 3})) {
        if (r <= 0)
            return c.refused();
        c.write(4, (2 * A - chord * h + chord * r) / r);
    } else if (c.all({0, 1, 2, 4})) {
        // At h = r the chord's factor r - h is zero, so the chord drops out of the equation and
        // cannot be found from it.
        if (h - r == 0)
            return c.refused();
        c.write(3, (2 * A - r * b) / (h - r));
    } else if (c.all({0, 1, 3, 4})) {
        if (chord <= 0)
            return c.refused();
        c.write(2, (2 * A - r * b + chord * r) / chord);
    } else if (c.all({0, 2, 3, 4})) {
        // The radius appears only as r (b - c), so an arc equal to the chord leaves it
        // undetermined.
        if (b - chord == 0)
            return c.refused();
        c.write(1, (2 * A - chord * h) / (b - chord));
    } else if (c.all({1, 2, 3, 4})) {
        const Real shown = c.write(0, (r * b - chord * r + chord * h) / 2);
        if (shown < 0)
            return c.refused();
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Spandrel: A = k r² / 4 = k c² / 8, k = 4 − π ----
constexpr Real SpandrelK = 4 - Pi;
constexpr FieldLayout SpandrelFields[] = {
    {"SpandrelAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"SpandrelRadiusEdit", "Radius (r) ="},
    {"SpandrelChordEdit", "Chord (c) ="},
};
// The figure is what a quarter disc leaves of its r by r square: r² - π r² / 4 = k r² / 4, about
// 0.86 for r = 2.
SolveResult solveSpandrel(SolveContext &c)
{
    if (c.known(0)) {
        const Real A = c[0];
        c.write(1, std::sqrt(4 * A / SpandrelK));
        c.write(2, std::sqrt(8 * A / SpandrelK));
    } else if (c.known(1)) {
        const Real r = c[1];
        const Real A = c.write(0, SpandrelK * r * r / 4);
        c.write(2, std::sqrt(8 * A / SpandrelK));
    } else if (c.known(2)) {
        const Real chord = c[2];
        const Real A = c.write(0, SpandrelK * chord * chord / 8);
        c.write(1, std::sqrt(4 * A / SpandrelK));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// `which` indexes the array directly and must be 0 to 7; allPages() refers to these positions by
// number.
const PageLayout &curved(int which)
{
    static const PageLayout pages[] = {
        {"CircleTabSheet", "Circle", "circle", "--- Circle ---", "Circle", CircleFields, OneValue(), solveCircle},
        {"CircRingTabSheet", "Circular Ring", "ring", "--- Circular Ring ---", "Circular Ring", RingFields,
         {QStringLiteral("Enter two known "), QStringLiteral("value, then 'Solve'.")}, solveRing},
        {"EllipseTabSheet", "Ellipse", "ellipse", "--- Ellipse ---", "Ellipse", EllipseFields, TwoKnown(),
         solveEllipse},
        {"ParabolaTabSheet", "Parabola", "parabola", "--- Parabola ---", "Parabola", ParabolaFields, TwoKnown(),
         solveParabola},
        {"QuadrantTabSheet", "Quadrant", "quadrant", "--- Quadrant ---", "Quadrant", QuadrantFields, OneValue(),
         solveQuadrant},
        {"SectorTabSheet", "Sector", "sector", "--- Sector ---", "Sector", SectorFields, TwoKnown(), solveSector, {},
         sectorTape},
        {"SegmentTabSheet", "Segment", "segment", "--- Segment ---", "Segment", SegmentFields,
         {QStringLiteral("Enter four known "), QStringLiteral("values, then 'Solve'.")}, solveSegment},
        {"SpandrelTabSheet", "Spandrel", "spandrel", "--- Spandrel ---", "Spandrel", SpandrelFields,
         {QStringLiteral("Enter any "), QStringLiteral("value, then "), QStringLiteral("'Solve'.")},
         solveSpandrel},
    };
    return pages[which];
}

// This sequence fixes the page indices, and the constants in plane_area.h must match it:
// polygonPage() stands at 8, the sector, curved(5), at 9 and trianglePage() at 15. Inserting or
// moving a page means updating them.
std::vector<PageLayout> allPages()
{
    return {curved(0),         curved(1),       curved(2),          equilateralPage(), parallelogramPage(),
            curved(3),         curved(4),       rectanglePage(),    polygonPage(),     curved(5),
            curved(6),         squarePage(),    curved(7),          trapeziumPage(),   trapezoidPage(),
            trianglePage()};
}

} // namespace

const SolverWindowLayout &areaWindowLayout()
{
    // Declared before `layout`, which is initialised from it; both are static and made once.
    static const std::vector<PageLayout> pages = allPages();
    static const SolverWindowLayout layout{
        .className = "TAreaForm",
        .caption = "Area Calculation",
        .pageControl = "AreaNotebook",
        .designWidth = 492,
        .designHeight = 324,
        .errorPrefix = QStringLiteral("The data entered is invalid for a "),
        .helpSection = QStringLiteral("Area"),
        .pages = pages,
        .boldButtons = true,
    };
    return layout;
}

} // namespace velmar::geometry
