/*
 * Solves the surface-area formulas of seven solids for a missing quantity and describes the pages
 * that show them. A page joins an array of fields to a solver, and the solver addresses those
 * fields by their position in the array, so the two must change together. A solver takes the first
 * branch whose inputs are known, writes the results through its SolveContext and returns an
 * outcome. Because of that order, a surplus typed value is overwritten rather than checked. The
 * solvers keep no state between calls; surfaceWindowLayout gives callers the finished table.
 */
#include "calculators/geometry/surface_solver.h"

#include "calculators/geometry/volume_solver.h"

#include <cmath>

namespace velmar::geometry {

// A const at namespace scope is local to its source file by default; the extern declaration in the
// included header is what lets other files link to this one.
const QString ConeRadiusAndCircumference =
    QStringLiteral("You cannot calculate the surface area of a cone with only radius and circumference given!");

namespace {

constexpr Real FourPiSquared = 4 * Pi * Pi;

const QStringList TwoKnown = {QStringLiteral("Enter two known "), QStringLiteral("values, then 'Solve'.")};
const QStringList ThreeKnown = {QStringLiteral("Enter three known "), QStringLiteral("values, then 'Solve'.")};
const QStringList OneValue = {QStringLiteral("Enter any known "), QStringLiteral("value, then 'Solve'.")};

// ---- Circular ring (torus): S = 4π² R r ----
constexpr FieldLayout RingFields[] = {
    {"CircRingSurfaceSAEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"CircRingSurfaceBigREdit", "Radius (R) ="},
    {"CircRingSurfaceLittleREdit", "Radius (r) ="},
};
SolveResult solveRing(SolveContext &c)
{
    // The indices follow RingFields: 0 is S, 1 is R, 2 is r. Reordering the rows there would
    // silently swap the quantities here.
    const Real S = c[0], R = c[1], r = c[2];
    if (c.all({0, 1})) {
        // Only the divisor is tested. A zero area is accepted and gives r = 0.
        if (R == 0)
            return c.refused();
        c.write(2, S / (FourPiSquared * R));
    } else if (c.all({0, 2})) {
        if (r == 0)
            return c.refused();
        c.write(1, S / (FourPiSquared * r));
    } else if (c.all({1, 2})) {
        c.write(0, FourPiSquared * R * r);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Cone: S = π r l (curved surface), c = 2π r ----
constexpr FieldLayout ConeFields[] = {
    {"ConeSurfaceSAEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"ConeSurfaceSideEdit", "Side (l) ="},
    {"ConeSurfaceRadiusEdit", "Radius (r) ="},
    {"ConeSurfaceCircumEdit", "Circumference (c) ="},
};
// The area pairs come first, so S = 50 and l = 10 give r = 50 / (10π) = 1.59 even when a radius
// was typed as well.
SolveResult solveCone(SolveContext &c)
{
    const Real S = c[0], l = c[1], r = c[2], circ = c[3];
    if (c.all({0, 1})) {
        if (l == 0)
            return c.refused();
        c.write(2, S / (Pi * l));
        // Substituting r = S / (π l) into 2π r cancels π, so the circumference does not inherit
        // the rounding of the radius just written: 2 * 50 / 10 is 10.
        c.write(3, 2 * S / l);
    } else if (c.all({0, 2})) {
        if (r == 0)
            return c.refused();
        c.write(1, S / (Pi * r));
        c.write(3, 2 * Pi * r);
    } else if (c.all({0, 3})) {
        // write returns the value as the field shows it, and the side is computed from that
        // rounded radius. With S = 20 and c = 10 the side therefore comes out as 4.00000000000001,
        // not 4.
        const Real shown = c.write(2, circ / (2 * Pi));
        // The test has to follow the write, because the displayed radius is the divisor below. A
        // circumference of 0 ends here.
        if (shown == 0)
            return c.refused();
        c.write(1, S / (Pi * shown));
    } else if (c.all({1, 2})) {
        c.write(3, 2 * Pi * r);
        c.write(0, Pi * r * l);
    } else if (c.all({1, 3})) {
        const Real shown = c.write(2, circ / (2 * Pi));
        c.write(0, Pi * shown * l);
    } else if (c.all({2, 3})) {
        // The two values are tied by c = 2π r, so together they say nothing about the side. The
        // earlier branches take every case where S or l is also known.
        return c.message(MessageIcon::Information, QStringLiteral("Information"), ConeRadiusAndCircumference);
    } else {
        // All six pairs of the four fields have a branch above, so this is reached only with fewer
        // than two known values.
        return c.noRule();
    }
    return c.solved();
}

// ---- Cube: S = 6 h² ----
constexpr FieldLayout CubeFields[] = {
    {"CubeSurfaceSAEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"CubeSurfaceSideEdit", "Side (h) ="},
};
SolveResult solveCube(SolveContext &c)
{
    if (c.known(0)) {
        // Zero is refused along with negative areas, so a side of 0 is never written. An area of
        // 54 gives 9 and then a side of 3.
        if (c[0] / 6 <= 0)
            return c.refused();
        c.write(1, std::sqrt(c[0] / 6));
    } else if (c.known(1)) {
        const Real h = c[1];
        c.write(0, h * h * 6);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Frustum of cone: S = π l (r + R) (curved surface, l the slant height) ----
constexpr FieldLayout FrustumFields[] = {
    {"ConeSurFrustrumSEdit", "Curved Surface Area (S) =", 19, Measure::Area},
    {"ConeSurFrustrumLREdit", "radius (r) ="},
    {"ConeSurFrustrumBREdit", "Radius (R) ="},
    {"ConeSurFrustrumHEdit", "Slant Height (l) ="},
};
// Needs three of the four values; with all four known, the slant height is the one recomputed. The
// radii are compared in the two branches that take both as input.
SolveResult solveFrustum(SolveContext &c)
{
    const Real S = c[0], r = c[1], R = c[2], l = c[3];
    if (c.all({0, 1, 2})) {
        // The comparison is strict, so equal radii pass: S = 12.566 with r = R = 1 gives l = S /
        // (2π) = 2.
        if (R < r)
            return c.message(MessageIcon::Error, FrustumErrorTitle, FrustumRadiusMessage);
        // Two radii of 0 also pass the check above; the division by zero then ends as
        // Outcome::Undefined instead of a refusal.
        c.write(3, S / (Pi * (r + R)));
    } else if (c.all({0, 1, 3})) {
        // S / (π l) is the sum of the radii, so the known one is subtracted: 28.274 / (3π) = 3,
        // less r = 1, leaves R = 2.
        c.write(2, S / (Pi * l) - r);
    } else if (c.all({0, 2, 3})) {
        c.write(1, S / (Pi * l) - R);
    } else if (c.all({1, 2, 3})) {
        if (R < r)
            return c.message(MessageIcon::Error, FrustumErrorTitle, FrustumRadiusMessage);
        c.write(0, Pi * l * (r + R));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Prism: S = 2 (a b + a h + b h) ----
constexpr FieldLayout PrismFields[] = {
    {"PrismSASurfaceEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"PrismSASideAEdit", "Side (a) ="},
    {"PrismSASideBEdit", "Side (b) ="},
    {"PrismSAHeightEdit", "Height (h) ="},
};
SolveResult solvePrism(SolveContext &c)
{
    const Real S = c[0], a = c[1], b = c[2], h = c[3];
    if (c.all({0, 1, 2})) {
        if (a + b == 0)
            return c.refused();
        // Half the area is a b + h (a + b), which is linear in h. For S = 52, a = 2, b = 3 that is
        // (26 - 6) / 5 = 4. The other two edges follow by symmetry.
        c.write(3, (S / 2 - a * b) / (a + b));
    } else if (c.all({0, 1, 3})) {
        if (a + h == 0)
            return c.refused();
        c.write(2, (S / 2 - a * h) / (a + h));
    } else if (c.all({0, 2, 3})) {
        if (b + h == 0)
            return c.refused();
        c.write(1, (S / 2 - b * h) / (b + h));
    } else if (c.all({1, 2, 3})) {
        c.write(0, 2 * (a * b + a * h + b * h));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Sphere: S = 4π r² ----
constexpr FieldLayout SphereFields[] = {
    {"SphereSASurfaceEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"SphereSARadiusEdit", "Radius (r) ="},
};
SolveResult solveSphere(SolveContext &c)
{
    if (c.known(0)) {
        const Real q = c[0] / (4 * Pi);
        // The test also keeps a negative value away from the square root.
        if (q <= 0)
            return c.refused();
        c.write(1, std::sqrt(q));
    } else if (c.known(1)) {
        const Real r = c[1];
        c.write(0, r * r * 4 * Pi);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Spherical segment (zone): S = 2π r h ----
constexpr FieldLayout SegmentFields[] = {
    {"SphSegSASurfaceEdit", "Surface Area (S) =", DefaultFieldLength, Measure::Area},
    {"SphSegSARadiusEdit", "Radius (r) ="},
    {"SphSegSAHeightEdit", "Height (h) ="},
};
// Only the curved zone counts, without the flat end circles. The formula is symmetric in r and h,
// so the first two branches mirror each other.
SolveResult solveSegment(SolveContext &c)
{
    const Real S = c[0], r = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (r == 0)
            return c.refused();
        c.write(2, S / (2 * Pi * r));
    } else if (c.all({0, 2})) {
        if (h == 0)
            return c.refused();
        c.write(1, S / (2 * Pi * h));
    } else if (c.all({1, 2})) {
        c.write(0, 2 * Pi * r * h);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// The list {0, 2, 1} makes the ring's tape print r before R; the cone leaves that list empty and
// its tape keeps the field order. The description, such as "Surface Area of a Prism.", is also the
// tail of the refusal text, so rewording it changes that message.
const PageLayout SurfacePages[] = {
    {"CircRingSurfaceTabSheet", "Circular Ring", "torus", "--- Circular Ring ---",
     "Surface Area of a Circular Ring.", RingFields, TwoKnown, solveRing, {0, 2, 1}},
    {"ConeSurfaceTabSheet", "Cone", "cone", "--- Cone ---", "Surface Area of a Cone.", ConeFields, TwoKnown,
     solveCone, {}, nullptr, {1, 2, 3, 0}},
    {"CubeSurfaceTabSheet", "Cube", "cube", "--- Cube ---", "Surface Area of a Cube.", CubeFields, OneValue,
     solveCube},
    {"FrustumSurfaceTabSheet", "Frustum of Cone", "frustumSlant", "--- Frustum of Cone ---",
     "Surface Area of a Frustum of Cone.", FrustumFields, ThreeKnown, solveFrustum},
    {"PrismSurfaceTabSheet", "Prism", "box", "--- Prism ---", "Surface Area of a Prism.", PrismFields, ThreeKnown,
     solvePrism},
    {"SphereSurfaceTabSheet", "Sphere", "sphere", "--- Sphere ---", "Surface Area of a Sphere.", SphereFields,
     OneValue, solveSphere},
    {"SphSegSurfaceTabSheet", "Spherical Segment", "sphericalZone", "--- Spherical Segment ---",
     "Surface Area of a Spherical Segment.", SegmentFields, TwoKnown, solveSegment},
};

} // namespace

const SolverWindowLayout &surfaceWindowLayout()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const SolverWindowLayout layout{
        .className = "TSurfaceAreaForm",
        .caption = "Surface Area",
        .pageControl = "SurfaceAreaNotebook",
        .designWidth = 519,
        .designHeight = 272,
        .errorPrefix = QStringLiteral("The data entered is invalid for the "),
        .helpSection = QStringLiteral("Surface"),
        .pages = SurfacePages,
    };
    return layout;
}

} // namespace velmar::geometry
