#include "calculators/geometry/volume_solver.h"

#include "platform/number_format.h"
#include "popup_calculator/calculator_math.h"

#include <cmath>

namespace velmar::geometry {

const QString FrustumErrorTitle = QStringLiteral("ERROR!");
const QString FrustumRadiusMessage = QStringLiteral("'R' must be larger than 'r' !");
const QString FrustumVolumeTooLarge = QStringLiteral("Calculates to a volume that is too large!");
const QString FrustumNoRadius = QStringLiteral("No radius gives this volume with this height!");

namespace {

constexpr Real TwoPiSquared = 2 * Pi * Pi;
constexpr Real OneThird = 1.0L / 3.0L;

const QStringList TwoValues = {QStringLiteral("Enter any two "), QStringLiteral("known values, "),
                               QStringLiteral("then 'Solve'.")};
const QStringList TwoKnownValues = {QStringLiteral("Enter any two known "), QStringLiteral("values, then 'Solve'.")};
const QStringList ThreeKnownValues = {QStringLiteral("Enter any three known "),
                                      QStringLiteral("values, then 'Solve'.")};
const QStringList OneValue = {QStringLiteral("Enter any known "), QStringLiteral("value, then 'Solve'.")};

// ---- Circular Ring: V = 2π² R r² ----
constexpr FieldLayout RingFields[] = {
    {"CircRingVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"CircRingBigREdit", "Radius (R) ="},
    {"CircRingLittleREdit", "Radius (r) ="},
};
SolveResult solveRing(SolveContext &c)
{
    const Real V = c[0], R = c[1], r = c[2];
    if (c.all({0, 1}))
        c.write(2, std::sqrt(V / (TwoPiSquared * R)));
    else if (c.all({0, 2}))
        c.write(1, V / (TwoPiSquared * r * r));
    else if (c.all({1, 2}))
        c.write(0, TwoPiSquared * R * r * r);
    else
        return c.noRule();
    return c.solved();
}

// ---- Cone: V = π r² h / 3 ----
constexpr FieldLayout ConeFields[] = {
    {"ConeVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"ConeVolRadiusEdit", "Radius (r) ="},
    {"ConeVolHeightEdit", "Height (h) ="},
};
SolveResult solveCone(SolveContext &c)
{
    const Real V = c[0], r = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (Pi * r * r == 0)
            return c.refused();
        c.write(2, 3 * V / (Pi * r * r));
    } else if (c.all({0, 2})) {
        if (Pi * h == 0 || 3 * V / (Pi * h) < 0)
            return c.refused();
        c.write(1, std::sqrt(3 * V / (Pi * h)));
    } else if (c.all({1, 2})) {
        c.write(0, Pi * r * r * h / 3);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Cube: V = h³ ----
constexpr FieldLayout CubeFields[] = {
    {"CubeVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"CubeHeightEdit", "Height (h) ="},
};
SolveResult solveCube(SolveContext &c)
{
    if (c.known(0)) {
        if (c[0] <= 0)
            return c.refused();
        c.write(1, RaiseToPower(c[0], OneThird));
    } else if (c.known(1)) {
        const Real h = c[1];
        c.write(0, h * h * h);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Cylinder: V = π r² h ----
constexpr FieldLayout CylinderFields[] = {
    {"CylinderVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"CylinderVolRadiusEdit", "Radius (r) ="},
    {"CylinderVolHeightEdit", "Height (h) ="},
};
SolveResult solveCylinder(SolveContext &c)
{
    const Real V = c[0], r = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (Pi * r * r == 0)
            return c.refused();
        c.write(2, V / (Pi * r * r));
    } else if (c.all({0, 2})) {
        if (Pi * h == 0 || V / (Pi * h) < 0)
            return c.refused();
        c.write(1, std::sqrt(V / (Pi * h)));
    } else if (c.all({1, 2})) {
        c.write(0, Pi * r * r * h);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Ellipsoid: V = π r a b / 3 (r a semi-axis, a and b diameters) ----
constexpr FieldLayout EllipsoidFields[] = {
    {"EllipsoidVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"EllipsoidVolRadiusEdit", "Radius (r) ="},
    {"EllipsoidVolLongDEdit", "Diameter (a) ="},
    {"EllipsoidVolShortDEdit", "Diameter (b) ="},
};
SolveResult solveEllipsoid(SolveContext &c)
{
    const Real V = c[0], r = c[1], a = c[2], b = c[3];
    if (c.all({0, 1, 2}))
        c.write(3, 3 * V / (Pi * r * a));
    else if (c.all({0, 1, 3}))
        c.write(2, 3 * V / (Pi * r * b));
    else if (c.all({0, 2, 3}))
        c.write(1, 3 * V / (Pi * a * b));
    else if (c.all({1, 2, 3}))
        c.write(0, Pi * r * a * b / 3);
    else
        return c.noRule();
    return c.solved();
}

// ---- Frustum of Cone: V = π h (r² + r R + R²) / 3 ----
constexpr FieldLayout FrustumFields[] = {
    {"ConeVolFrustrumVEdit", "Volume (V) =", 19, Measure::Volume},
    {"ConeVolFrustrumLREdit", "Radius (r) ="},
    {"ConeVolFrustrumBREdit", "Radius (R) ="},
    {"ConeVolFrustrumHEdit", "Height (h) ="},
};
SolveResult solveFrustum(SolveContext &c)
{
    const Real V = c[0], r = c[1], R = c[2], h = c[3];
    const auto radiusError = [&c] { return c.message(MessageIcon::Error, FrustumErrorTitle, FrustumRadiusMessage); };
    if (c.all({0, 1, 2})) {
        if (R < r)
            return radiusError();
        c.write(3, 3 * V / (Pi * (r * r + r * R + R * R)));
    } else if (c.all({0, 1, 3}) || c.all({0, 2, 3})) {
        const bool findLarge = c.all({0, 1, 3});
        const std::optional<Real> u = frustumOtherRadius(V, findLarge ? r : R, h);
        if (!u)
            return c.message(MessageIcon::Error, FrustumErrorTitle, FrustumNoRadius);
        const int decimals = frustumRadiusDecimals(V, c.separator());
        c.writeText(findLarge ? 2 : 1, QString::fromStdString(formatFixed(*u, 18, decimals, c.separator())), *u);
    } else if (c.all({1, 2, 3})) {
        if (R < r)
            return radiusError();
        const Real B = Pi * h / 3 * (r * r + r * R + R * R);
        if (generalText(B, 15, 0, c.separator()).size() >= 19)
            return c.message(MessageIcon::Error, FrustumErrorTitle, FrustumVolumeTooLarge);
        c.write(0, B, 18, 3);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Paraboloid: V = π r² h / 2 ----
constexpr FieldLayout ParaboloidFields[] = {
    {"ParaboloidVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"ParaboloidRadiusEdit", "Radius (r) ="},
    {"ParaboloidHeightEdit", "Height (h) ="},
};
SolveResult solveParaboloid(SolveContext &c)
{
    const Real V = c[0], r = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (Pi * r * r == 0)
            return c.refused();
        c.write(2, 2 * V / (Pi * r * r));
    } else if (c.all({0, 2})) {
        if (h == 0 || 2 * V / (Pi * h) < 0)
            return c.refused();
        c.write(1, std::sqrt(2 * V / (Pi * h)));
    } else if (c.all({1, 2})) {
        c.write(0, Pi * r * r * h / 2);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Pyramid: V = A h / 3 ----
constexpr FieldLayout PyramidFields[] = {
    {"PyramidVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"PyramidVolAreaEdit", "Area of base (A) =", DefaultFieldLength, Measure::Area},
    {"PyramidVolHeightEdit", "Height (h) ="},
};
SolveResult solvePyramid(SolveContext &c)
{
    const Real V = c[0], A = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (A == 0)
            return c.refused();
        c.write(2, 3 * V / A);
    } else if (c.all({0, 2})) {
        if (h == 0)
            return c.refused();
        c.write(1, 3 * V / h);
    } else if (c.all({1, 2})) {
        c.write(0, A * h / 3);
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Rectangular prism: V = a b h ----
constexpr FieldLayout PrismFields[] = {
    {"RectPrismVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"RectPrismVolSideAEdit", "Side (a) ="},
    {"RectPrismVolSideBEdit", "Side (b) ="},
    {"RectPrismVolHeightEdit", "Height (h) ="},
};
SolveResult solvePrism(SolveContext &c)
{
    const Real V = c[0], a = c[1], b = c[2], h = c[3];
    if (c.all({0, 1, 2}))
        c.write(3, V / (a * b));
    else if (c.all({0, 1, 3}))
        c.write(2, V / (a * h));
    else if (c.all({0, 2, 3}))
        c.write(1, V / (b * h));
    else if (c.all({1, 2, 3}))
        c.write(0, a * b * h);
    else
        return c.noRule();
    return c.solved();
}

// ---- Sphere: V = 4π r³ / 3 ----
constexpr FieldLayout SphereFields[] = {
    {"SphereVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"SphereVolRadiusEdit", "Radius (r) ="},
};
SolveResult solveSphere(SolveContext &c)
{
    if (c.known(1)) {
        const Real r = c[1];
        c.write(0, 4 * Pi * r * r * r / 3);
    } else if (c.known(0)) {
        const Real q = 3 * c[0] / (4 * Pi);
        if (q <= 0)
            return c.refused();
        c.write(1, RaiseToPower(q, OneThird));
    } else {
        return c.noRule();
    }
    return c.solved();
}

// ---- Spherical sector: V = 2π r² h / 3 ----
constexpr FieldLayout SectorFields[] = {
    {"SphSectVolVolumeEdit", "Volume (V) =", DefaultFieldLength, Measure::Volume},
    {"SphSectVolRadiusEdit", "Radius (r) ="},
    {"SphSectVolHeightEdit", "Height (h) ="},
};
SolveResult solveSphericalSector(SolveContext &c)
{
    const Real V = c[0], r = c[1], h = c[2];
    if (c.all({0, 1})) {
        if (r == 0)
            return c.refused();
        c.write(2, 3 * V / (2 * Pi * r * r));
    } else if (c.all({0, 2})) {
        if (h == 0 || 3 * V / (2 * Pi * h) <= 0)
            return c.refused();
        c.write(1, std::sqrt(3 * V / (2 * Pi * h)));
    } else if (c.all({1, 2})) {
        c.write(0, 2 * Pi * r * r * h / 3);
    } else {
        return c.noRule();
    }
    return c.solved();
}

const PageLayout VolumePages[] = {
    {"CircRingTabSheet", "Circular Ring", "torus", "--- Circular Ring ---", "Volume of Circular Ring", RingFields,
     TwoValues, solveRing},
    {"ConeTabSheet", "Cone", "cone", "--- Cone ---", "Volume of Cone", ConeFields, TwoValues, solveCone},
    {"CubeTabSheet", "Cube", "cube", "--- Cube ---", "Volume of Cube", CubeFields, OneValue, solveCube},
    {"CylinderTabSheet", "Cylinder", "cylinder", "--- Cylinder ---", "Volume of Cylinder", CylinderFields,
     {QStringLiteral("Enter any two"), QStringLiteral("values, then 'Solve'.")}, solveCylinder},
    {"EllipsoidTabSheet", "Ellipsoid", "ellipsoid", "--- Ellipsoid ---", "Volume of Ellipsoid", EllipsoidFields,
     ThreeKnownValues, solveEllipsoid},
    {"FrustumTabSheet", "Frustum of Cone", "frustum", "--- Frustum of Cone ---", "Volume of Frustum of Cone",
     FrustumFields, {QStringLiteral("Enter any three known"), QStringLiteral("values, then 'Solve'.")}, solveFrustum},
    {"ParaboloidTabSheet", "Paraboloid", "paraboloid", "--- Paraboloid ---", "Volume of Paraboloid",
     ParaboloidFields, TwoKnownValues, solveParaboloid},
    {"PyramidTabSheet", "Pyramid", "pyramid", "--- Pyramid ---", "Volume of Pyramid", PyramidFields,
     TwoKnownValues, solvePyramid},
    {"RectPrismTabSheet", "Rect. Prism", "box", "--- Rectangular Prism ---", "Volume of Rectangular Prism",
     PrismFields, ThreeKnownValues, solvePrism},
    {"SphereTabSheet", "Sphere", "sphere", "--- Sphere ---", "Volume of Sphere", SphereFields, OneValue,
     solveSphere},
    {"SphSectTabSheet", "Spherical Sector", "sphericalSector", "--- Spherical Sector ---",
     "Volume of Spherical Sector", SectorFields, TwoKnownValues, solveSphericalSector},
};

} // namespace

std::optional<Real> frustumOtherRadius(Real volume, Real knownRadius, Real height)
{
    const Real g = Pi * height;
    if (g == 0 || !std::isfinite(g))
        return std::nullopt;
    const Real discriminant = 12 * volume / g - 3 * knownRadius * knownRadius;
    if (!std::isfinite(discriminant) || discriminant < 0)
        return std::nullopt;
    return (std::sqrt(discriminant) - knownRadius) / 2;
}

int frustumRadiusDecimals(Real volume, char separator)
{
    const QString text = generalText(volume, 15, 0, separator);
    const int point = text.indexOf(QLatin1Char(separator));
    const int n = point < 0 ? int(text.size()) : point;
    return n >= 15 ? 0 : 15 - n;
}

const SolverWindowLayout &volumeWindowLayout()
{
    static const SolverWindowLayout layout{
        .className = "TVolumeForm",
        .caption = "Volume Calculation",
        .pageControl = "VolumeNoteBook",
        .designWidth = 488,
        .designHeight = 301,
        .errorPrefix = QStringLiteral("The data entered is invalid for the "),
        .helpSection = QStringLiteral("Volume"),
        .pages = VolumePages,
    };
    return layout;
}

} // namespace velmar::geometry
