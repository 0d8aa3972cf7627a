// The straight-sided pages of the plane-area solver.
#include "calculators/geometry/plane_area.h"

#include <cmath>

namespace velmar::geometry {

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

// ---- Equilateral triangle: A = a h / 2, h = (√3 / 2) a ----
constexpr FieldLayout EquilateralFields[] = {
    {"ETAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"ETSideEdit", "Side (a) ="},
    {"ETHeightEdit", "Height (h) ="},
};
// One value fixes the figure, since A = (√3 / 4) a² once h is replaced: a = 2 gives h = 1.732 and
// A = 1.732. The results come from the local `a` and `h`, not from what write() returns.
SolveResult solveEquilateral(SolveContext &c)
{
    const Real root3 = std::sqrt(3.0L);
    Real a = 0, h = 0;
    if (c.known(0)) {
        a = std::sqrt(4 * c[0] / root3);
        h = root3 / 2 * a;
        c.write(1, a, 15, 0);
        c.write(2, h, 15, 0);
    } else if (c.known(1)) {
        a = c[1];
        h = root3 / 2 * a;
        c.write(2, h, 15, 0);
        c.write(0, a / 2 * h, 15, 0);
    } else if (c.known(2)) {
        h = c[2];
        a = 2 * h / root3;
        c.write(1, a, 15, 0);
        c.write(0, a / 2 * h, 15, 0);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Parallelogram: A = a b (b the height) ----
constexpr FieldLayout ParallelogramFields[] = {
    {"ParallelAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"ParallelASideEdit", "side (a) ="},
    {"ParallelBSideEdit", "height (b) ="},
};
// b is the height over side a, not the slanted side, so the product needs no angle: a = 5 and b =
// 3 give 15.
SolveResult solveParallelogram(SolveContext &c)
{
    const Real A = c[0], a = c[1], b = c[2];
    if (c.all({0, 1})) {
        if (a == 0)
            return c.refused();
        c.write(2, A / a);
    } else if (c.all({0, 2})) {
        if (b == 0)
            return c.refused();
        c.write(1, A / b);
    } else if (c.all({1, 2})) {
        c.write(0, a * b);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Rectangle: A = a b, d² = a² + b² ----
constexpr FieldLayout RectangleFields[] = {
    {"RectangleAreaEdit", "Area (A) =", 10, Measure::Area},
    {"RectangleASideEdit", "Side (a) =", 10},
    {"RectangleBSideEdit", "Side (b) =", 10},
    {"RectangleDiagonalEdit", "Diagonal (d) =", 10},
};
// Two of the four values determine the rest, and the six possible pairs are tried in turn, those
// with the area first. Where a side is divided by, zero is refused before the division.
SolveResult solveRectangle(SolveContext &c)
{
    const Real A = c[0], a = c[1], b = c[2], d = c[3];
    if (c.all({0, 1})) {
        if (a == 0)
            return c.refused();
        // The diagonal is taken from the side as write() returns it, so the side is written first.
        const Real shown = c.write(2, A / a);
        c.write(3, std::sqrt(a * a + shown * shown));
    } else if (c.all({0, 2})) {
        if (b == 0)
            return c.refused();
        c.write(1, A / b);
        c.write(3, std::sqrt((A / b) * (A / b) + b * b));
    } else if (c.all({0, 3})) {
        // a² and b² are the two roots of x² - d² x + A² = 0, and q is its discriminant. It is
        // negative when the area exceeds d² / 2, that of a square with this diagonal. d = 5 and A
        // = 12 give q = 625 - 576 = 49.
        const Real q = d * d * d * d - 4 * A * A;
        if (q < 0)
            return c.refused();
        // The plus sign puts the longer side in field 1: √((25 + 7) / 2) = 4 in that example,
        // which leaves 12 / 4 = 3 for field 2.
        const Real shown = c.write(1, std::sqrt((d * d + std::sqrt(q)) / 2));
        if (shown == 0)
            return c.refused();
        c.write(2, A / shown);
    } else if (c.all({1, 2})) {
        c.write(0, a * b);
        c.write(3, std::sqrt(a * a + b * b));
    } else if (c.all({1, 3})) {
        // A diagonal shorter than the side is refused; one equal to it passes and gives a second
        // side and an area of 0.
        if (d * d - a * a < 0)
            return c.refused();
        c.write(2, std::sqrt(d * d - a * a));
        c.write(0, a * std::sqrt(d * d - a * a));
    } else if (c.all({2, 3})) {
        if (d * d - b * b < 0)
            return c.refused();
        // The area is written first and a is recovered from it, which is why b must not be zero
        // afterwards: b = 3 and d = 5 give 3 × 4 = 12, then 12 / 3 = 4.
        const Real shown = c.write(0, b * std::sqrt(d * d - b * b));
        if (b == 0)
            return c.refused();
        c.write(1, shown / b);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Regular polygon of n sides: A = n r² tan α = (n / 2) R² sin β = (n / 4) S² cot α ----
constexpr FieldLayout PolygonFields[] = {
    {"PolygonAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"PolygonShortREdit", "Radius (r) ="},
    {"PolygonLongREdit", "Radius (R) ="},
    {"PolygonSideEdit", "Side (S) ="},
};
// The side count comes in as the option, not as a field. A known length is first turned into the
// area, and the lambdas turn that into the other lengths. For n = 4 and r = 1, A = 4 × tan 45° =
// 4, then R = √(8 / 4) = √2 and S = √(16 / 4) = 2.
SolveResult solvePolygon(SolveContext &c)
{
    const Real n = c.option();
    // alpha is half the angle one side spans at the centre and beta the whole of it: 45° and 90°
    // for n = 4. Both divide by n, so it must not be 0.
    const Real alpha = (180 / n) * DegToRad;
    const Real beta = (360 / n) * DegToRad;
    const Real tanA = std::sin(alpha) / std::cos(alpha);
    const Real cotA = std::cos(alpha) / std::sin(alpha);
    const Real sinB = std::sin(beta);
    const auto inner = [&](Real A) { return std::sqrt(A / (n * tanA)); };
    const auto outer = [&](Real A) { return std::sqrt(2 * A / (n * sinB)); };
    const auto side = [&](Real A) { return std::sqrt(4 * A / (n * cotA)); };
    if (c.known(0)) {
        const Real A = c[0];
        c.write(1, inner(A));
        c.write(2, outer(A));
        c.write(3, side(A));
    } else if (c.known(1)) {
        const Real r = c[1];
        const Real A = c.write(0, n * r * r * tanA);
        c.write(2, outer(A));
        c.write(3, side(A));
    } else if (c.known(2)) {
        const Real R = c[2];
        const Real A = c.write(0, n / 2 * R * R * sinB);
        c.write(1, inner(A));
        c.write(3, side(A));
    } else if (c.known(3)) {
        const Real S = c[3];
        const Real A = c.write(0, n / 4 * S * S * cotA);
        c.write(1, inner(A));
        c.write(2, outer(A));
    } else {
        return c.noRule();
    }
    return c.solved();
}
// The side count goes out in a call of its own, taken from `option` because it is not one of the
// page's fields.
TapeCalls polygonTape(const PageLayout &page, const QStringList &t, int option)
{
    const auto label = [&page](int i) { return QString::fromUtf8(page.fields[i].label); };
    return {{QString::fromUtf8(page.header), label(0), t.value(0), label(1), t.value(1)},
            {label(2), t.value(2), label(3), t.value(3)},
            {QStringLiteral("Number of sides = "), QString::number(option)}};
}

// ---- Square: A = s², d = s √2 ----
constexpr FieldLayout SquareFields[] = {
    {"SquareAreaEdit", "Area (A) =", 10, Measure::Area},
    {"SquareSideEdit", "side (s) =", 10},
    {"SquareDiagonalEdit", "diagonal (d) =", 10},
};
// d² = 2 s², so A = d² / 2: a diagonal of 4 gives area 8 and side 2.83, and area 8 gives √(8 /
// 0.5) = 4 back.
SolveResult solveSquare(SolveContext &c)
{
    const Real root2 = std::sqrt(2.0L);
    if (c.known(0)) {
        const Real A = c[0];
        c.write(1, std::sqrt(A));
        c.write(2, std::sqrt(A / 0.5L));
    } else if (c.known(1)) {
        const Real s = c[1];
        c.write(0, s * s);
        c.write(2, s * root2);
    } else if (c.known(2)) {
        const Real d = c[2];
        c.write(0, 0.5L * d * d);
        c.write(1, d / root2);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Trapezium: 2A = a (g + h) + b g + c h ----
constexpr FieldLayout TrapeziumFields[] = {
    {"TrapeziumAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"TrapeziumASideEdit", "Length (a) ="},
    {"TrapeziumBSideEdit", "Length (b) ="},
    {"TrapeziumCSideEdit", "Length (c) ="},
    {"TrapeziumGSideEdit", "Height (g) ="},
    {"TrapeziumHSideEdit", "Height (h) ="},
};
// Five known values give the sixth; each branch gathers the terms of the missing one and divides
// by its factor, refusing a zero factor. a = 2, b = 3, c = 1, g = 2 and h = 4 give 2A = 12 + 6 + 4
// = 22, so A = 11. Length c is named `cc` because `c` is the context.
SolveResult solveTrapezium(SolveContext &c)
{
    const Real A = c[0], a = c[1], b = c[2], cc = c[3], g = c[4], h = c[5];
    if (c.all({0, 1, 2, 3, 4})) {
        if (a + cc == 0)
            return c.refused();
        c.write(5, (2 * A - a * g - b * g) / (a + cc));
    } else if (c.all({0, 1, 2, 3, 5})) {
        if (a + b == 0)
            return c.refused();
        c.write(4, (2 * A - a * h - cc * h) / (a + b));
    } else if (c.all({0, 1, 2, 4, 5})) {
        // Length c appears only in the term c h, so with h = 0 it has no effect on the area and
        // cannot be found.
        if (h == 0)
            return c.refused();
        c.write(3, (2 * A - a * (g + h) - b * g) / h);
    } else if (c.all({0, 1, 3, 4, 5})) {
        if (g == 0)
            return c.refused();
        c.write(2, (2 * A - a * (g + h) - cc * h) / g);
    } else if (c.all({0, 2, 3, 4, 5})) {
        if (g + h == 0)
            return c.refused();
        c.write(1, (2 * A - b * g - cc * h) / (g + h));
    } else if (c.all({1, 2, 3, 4, 5})) {
        c.write(0, (a * (g + h) + b * g + cc * h) / 2);
    } else {
        return c.noRule();
    }
    return c.solved();
}
// The label of field 4 ends the second call and its value opens the third, so these two calls must
// stay next to each other.
TapeCalls trapeziumTape(const PageLayout &page, const QStringList &t, int)
{
    const auto label = [&page](int i) { return QString::fromUtf8(page.fields[i].label); };
    return {{QString::fromUtf8(page.header), label(0), t.value(0), label(1), t.value(1)},
            {label(2), t.value(2), label(3), t.value(3), label(4)},
            {t.value(4), label(5), t.value(5)}};
}

// ---- Trapezoid: A = h (a + b) / 2 ----
constexpr FieldLayout TrapezoidFields[] = {
    {"TrapezoidAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area},
    {"TrapezoidASideEdit", "Side (a) ="},
    {"TrapezoidBSideEdit", "Side (b) ="},
    {"TrapezoidHeightEdit", "Height (h) ="},
};
// 2A / h is the sum of the two sides, from which the known one is taken: A = 16, h = 4 and a = 3
// give 8 - 3 = 5. When the height is missing, that sum is the divisor and must not be zero.
SolveResult solveTrapezoid(SolveContext &c)
{
    const Real A = c[0], a = c[1], b = c[2], h = c[3];
    if (c.all({0, 1, 2})) {
        if (a + b == 0)
            return c.refused();
        c.write(3, 2 * A / (a + b));
    } else if (c.all({0, 1, 3})) {
        if (h == 0)
            return c.refused();
        c.write(2, 2 * A / h - a);
    } else if (c.all({0, 2, 3})) {
        if (h == 0)
            return c.refused();
        c.write(1, 2 * A / h - b);
    } else if (c.all({1, 2, 3})) {
        c.write(0, h * (a + b) / 2);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Triangle: base and height, or a right triangle with legs a, b and hypotenuse c ----
constexpr FieldLayout TriangleFields[] = {
    {"TriangleAreaEdit", "Area (A) =", DefaultFieldLength, Measure::Area, 0},
    {"TriangleBSideEdit", "Base (b) =", DefaultFieldLength, Measure::Length, 1},
    {"TriangleHeightEdit", "Height (h) =", DefaultFieldLength, Measure::Length, 2},
    {"Triangle2ASideEdit", "Side (a) =", DefaultFieldLength, Measure::Length, 2},
    {"Triangle2CSideEdit", "Side (c) =", DefaultFieldLength, Measure::Length, 3},
};
// Field 1 serves both types, as the base in one and leg b in the other. Field 2 is used only with
// base and height, fields 3 and 4 (leg a and the hypotenuse) only with the right triangle. There
// two known values give the other two: A = 6 and a = 4 give b = 3 and c = 5.
SolveResult solveTriangle(SolveContext &c)
{
    if (c.option() == TriangleBaseHeight)
        return solveHalfProduct(c, 0, 1, 2);
    const Real A = c[0], b = c[1];
    const Real a = c[3], hyp = c[4];
    if (c.all({0, 3})) {
        if (a == 0)
            return c.refused();
        const Real shown = c.write(1, 2 * A / a);
        c.write(4, std::sqrt(a * a + shown * shown));
    } else if (c.all({0, 1})) {
        if (b == 0)
            return c.refused();
        const Real shown = c.write(3, 2 * A / b);
        c.write(4, std::sqrt(shown * shown + b * b));
    } else if (c.all({3, 1})) {
        c.write(0, a * b / 2);
        c.write(4, std::sqrt(a * a + b * b));
    } else if (c.all({3, 4})) {
        // A hypotenuse shorter than the leg makes no triangle; c = 5 and a = 3 leave √16 = 4 for b
        // and 3 × 4 / 2 = 6 for the area.
        if (hyp * hyp - a * a < 0)
            return c.refused();
        c.write(0, a * std::sqrt(hyp * hyp - a * a) / 2);
        c.write(1, std::sqrt(hyp * hyp - a * a));
    } else if (c.all({1, 4})) {
        if (hyp * hyp - b * b < 0)
            return c.refused();
        c.write(0, b * std::sqrt(hyp * hyp - b * b) / 2);
        c.write(3, std::sqrt(hyp * hyp - b * b));
    } else {
        // The area and the hypotenuse alone are a pair that no branch above handles, so they end
        // here.
        return c.noRule();
    }
    return c.solved();
}
TapeCalls triangleTape(const PageLayout &page, const QStringList &t, int option)
{
    TapeCalls calls{{QString::fromUtf8(page.header), QStringLiteral("Area (A) ="), t.value(0)}};
    if (option == TriangleBaseHeight) {
        calls.push_back({QStringLiteral("Height (h) ="), t.value(2), QStringLiteral("Base (b) ="), t.value(1)});
    } else {
        // The field table labels field 1 as the base, so this call spells out the label for side b
        // instead of reading it from the page.
        calls.push_back({QStringLiteral("Side (a)"), t.value(3), QStringLiteral("Side (b)"), t.value(1),
                         QStringLiteral("Side (c) =")});
        calls.push_back({t.value(4)});
    }
    return calls;
}

} // namespace

// A type other than TriangleBaseHeight gets the right-triangle text, as solveTriangle() treats it;
// the five pairs named are the five branches there.
QStringList triangleExplanation(int type)
{
    if (type == TriangleBaseHeight)
        return {QStringLiteral("Enter two known values, then 'Solve'.")};
    return {QStringLiteral("Enter area and a or b, or enter a and b, a and c, or b and c, then 'Solve'.")};
}

const PageLayout &equilateralPage()
{
    // The layout is built on the first call and the same object is returned from then on; the page
    // functions below work alike.
    static const PageLayout page{"EquilateralTabSheet", "Equilateral", "equilateral", "--- Equilateral Triangle ---",
                               "Equilateral Triangle", EquilateralFields,
                               {QStringLiteral("Enter side, height, or area.")}, solveEquilateral, {}, nullptr, {},
                               true};
    return page;
}

const PageLayout &parallelogramPage()
{
    static const PageLayout page{"ParallelogramTabSheet", "Parallelogram", "parallelogram", "--- Parallelogram ---",
                               "Parallelogram", ParallelogramFields,
                               {QStringLiteral("Enter two known "), QStringLiteral("values, then 'Solve'.")},
                               solveParallelogram};
    return page;
}

const PageLayout &rectanglePage()
{
    static const PageLayout page{"RectangleTabSheet", "Rectangle", "rectangle", "--- Rectangle ---", "Rectangle",
                               RectangleFields, TwoKnown(), solveRectangle};
    return page;
}

const PageLayout &polygonPage()
{
    static const PageLayout page{"PolygonTabSheet", "Reg. Polygon", "polygon", "--- Polygon ---", "Regular Polygon",
                               PolygonFields, OneValue(), solvePolygon, {}, polygonTape};
    return page;
}

const PageLayout &squarePage()
{
    static const PageLayout page{"SquareTabSheet", "Square", "square", "--- Square ---", "Square", SquareFields,
                               OneValue(), solveSquare};
    return page;
}

const PageLayout &trapeziumPage()
{
    static const PageLayout page{"TrapeziumTabSheet", "Trapezium", "trapezium", "--- Trapezium ---", "Trapezium",
                               TrapeziumFields,
                               {QStringLiteral("Enter five known "), QStringLiteral("values, then "),
                                QStringLiteral("'Solve'.")},
                               solveTrapezium, {}, trapeziumTape};
    return page;
}

const PageLayout &trapezoidPage()
{
    static const PageLayout page{"TrapezoidTabSheet", "Trapezoid", "trapezoid", "--- Trapezoid ---", "Trapezoid",
                               TrapezoidFields,
                               {QStringLiteral("Enter three "), QStringLiteral("known values, "),
                                QStringLiteral("then 'Solve'.")},
                               solveTrapezoid};
    return page;
}

const PageLayout &trianglePage()
{
    // One layout covers both triangle types; solveTriangle() and triangleTape() tell them apart by
    // the option.
    static const PageLayout page{"TriangleTabSheet", "Triangle", "triangle", "--- Triangle ---", "Triangle",
                               TriangleFields, TwoKnown(), solveTriangle, {}, triangleTape};
    return page;
}

} // namespace velmar::geometry
