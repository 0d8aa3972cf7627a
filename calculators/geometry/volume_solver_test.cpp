#include "calculators/geometry/volume_solver.h"

#include "calculators/geometry/geometry_testing.h"
#include "core/field_messages.h"

#include <cmath>

using namespace velmar::geometry;
using namespace velmar::geometry::testing;

namespace {

const SolverWindowLayout &V = volumeWindowLayout();

struct Example {
    const char *page;
    Texts in;
    Texts out;   // the fields written, with their texts
};

// Worked examples and edge cases, to the digits the fields show. Expected values
// come from bc -l (scale=30) with π = 4*a(1).
TEST(VolumeSolver, ExamplesToTheDigitsShown)
{
    const Example cases[] = {
        // A typed height is replaced: 30/π.
        {"Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "1"}, {"ConeVolHeightEdit", "5"}},
         {{"ConeVolHeightEdit", "9.54929658551372"}}},
        {"Cone", {{"ConeVolVolumeEdit", "0"}, {"ConeVolHeightEdit", "2"}}, {{"ConeVolRadiusEdit", "0"}}},
        {"Cone", {{"ConeVolRadiusEdit", "1"}, {"ConeVolHeightEdit", "3"}}, {{"ConeVolVolumeEdit", "3.14159265358979"}}},
        {"Cube", {{"CubeVolumeEdit", "8"}}, {{"CubeHeightEdit", "2"}}},
        {"Cube", {{"CubeHeightEdit", "3"}}, {{"CubeVolumeEdit", "27"}}},
        {"Cylinder", {{"CylinderVolRadiusEdit", "1"}, {"CylinderVolHeightEdit", "1"}},
         {{"CylinderVolVolumeEdit", "3.14159265358979"}}},
        {"Cylinder", {{"CylinderVolVolumeEdit", "10"}, {"CylinderVolRadiusEdit", "1"}},
         {{"CylinderVolHeightEdit", "3.18309886183791"}}},
        // r = 1 and diameters 2: the unit sphere, 4π/3.
        {"Ellipsoid",
         {{"EllipsoidVolRadiusEdit", "1"}, {"EllipsoidVolLongDEdit", "2"}, {"EllipsoidVolShortDEdit", "2"}},
         {{"EllipsoidVolVolumeEdit", "4.18879020478639"}}},
        {"Paraboloid", {{"ParaboloidRadiusEdit", "1"}, {"ParaboloidHeightEdit", "2"}},
         {{"ParaboloidVolumeEdit", "3.14159265358979"}}},
        {"Pyramid", {{"PyramidVolVolumeEdit", "9"}, {"PyramidVolAreaEdit", "3"}}, {{"PyramidVolHeightEdit", "9"}}},
        {"Rect. Prism", {{"RectPrismVolVolumeEdit", "24"}, {"RectPrismVolSideAEdit", "2"}, {"RectPrismVolSideBEdit", "3"}},
         {{"RectPrismVolHeightEdit", "4"}}},
        // Both known: the radius recomputes the volume.
        {"Sphere", {{"SphereVolVolumeEdit", "99"}, {"SphereVolRadiusEdit", "1"}},
         {{"SphereVolVolumeEdit", "4.18879020478639"}}},
        {"Sphere", {{"SphereVolVolumeEdit", "4.18879020478639"}}, {{"SphereVolRadiusEdit", "1"}}},
        {"Spherical Sector", {{"SphSectVolRadiusEdit", "3"}, {"SphSectVolHeightEdit", "1"}},
         {{"SphSectVolVolumeEdit", "18.8495559215388"}}},
        // Circular ring (torus) R = 2, r = 1: 4π² = 39.4784176043574.
        {"Circular Ring", {{"CircRingBigREdit", "2"}, {"CircRingLittleREdit", "1"}},
         {{"CircRingVolumeEdit", "39.4784176043574"}}},
        {"Circular Ring", {{"CircRingVolumeEdit", "39.4784176043574"}, {"CircRingBigREdit", "2"}},
         {{"CircRingLittleREdit", "1"}}},
        // Frustum: the closed-form root (bc: 5.075032611418436...) with 15 - 3 decimals.
        {"Frustum of Cone", {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}},
         {{"ConeVolFrustrumBREdit", "5.075032611418"}}},
        {"Frustum of Cone",
         {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumBREdit", "5.075032611418436"}, {"ConeVolFrustrumHEdit", "3"}},
         {{"ConeVolFrustrumLREdit", "1.000000000000"}}},
        // Equal radii are accepted: a cylinder, h = 300 / (3π).
        {"Frustum of Cone", {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "1"}},
         {{"ConeVolFrustrumHEdit", "31.8309886183791"}}},
        // No fudge term: h = 3V / (7π) exactly, bc 3.0000000000000061 for the rounded 7π typed.
        {"Frustum of Cone",
         {{"ConeVolFrustrumVEdit", "21.9911485751286"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "2"}},
         {{"ConeVolFrustrumHEdit", "3.00000000000001"}}},
        {"Frustum of Cone",
         {{"ConeVolFrustrumVEdit", "21.99114857512855"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "2"}},
         {{"ConeVolFrustrumHEdit", "3"}}},
        {"Frustum of Cone", {{"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "2"}, {"ConeVolFrustrumHEdit", "3"}},
         {{"ConeVolFrustrumVEdit", "21.9911485751285527"}}},   // 18 digits of 7π
    };
    for (const Example &e : cases) {
        const Solved s = solve(V, e.page, e.in);
        ASSERT_EQ(s.result.outcome, Outcome::Solved) << e.page;
        for (const auto &[name, text] : e.out)
            EXPECT_EQ(s.after.at(name), text) << e.page << " " << name;
    }
}

TEST(VolumeSolver, FrustumVolumeIsWrittenWithEighteenDigits)
{
    // r = R = 1, h = 3: 3π, bc 9.424777960769379715...
    const Solved s = solve(V, "Frustum of Cone",
                           {{"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}});
    ASSERT_EQ(s.result.outcome, Outcome::Solved);
    EXPECT_TRUE(s.after.at("ConeVolFrustrumVEdit").startsWith("9.424777960769379")) << s.after.at("ConeVolFrustrumVEdit").toStdString();
    EXPECT_EQ(s.after.at("ConeVolFrustrumVEdit").size(), 19);
}

struct Refusal {
    const char *page;
    Texts in;
};

TEST(VolumeSolver, RefusedData)
{
    const Refusal cases[] = {
        {"Cube", {{"CubeVolumeEdit", "0"}}},
        {"Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "0"}}},
        {"Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolHeightEdit", "0"}}},
        {"Paraboloid", {{"ParaboloidVolumeEdit", "1"}, {"ParaboloidHeightEdit", "0"}}},
        {"Pyramid", {{"PyramidVolVolumeEdit", "1"}, {"PyramidVolAreaEdit", "0"}}},
        {"Pyramid", {{"PyramidVolVolumeEdit", "1"}, {"PyramidVolHeightEdit", "0"}}},
        {"Sphere", {{"SphereVolVolumeEdit", "0"}}},
        {"Spherical Sector", {{"SphSectVolVolumeEdit", "0"}, {"SphSectVolHeightEdit", "2"}}},
        {"Spherical Sector", {{"SphSectVolVolumeEdit", "1"}, {"SphSectVolRadiusEdit", "0"}}},
    };
    for (const Refusal &r : cases)
        EXPECT_EQ(solve(V, r.page, r.in).result.outcome, Outcome::Refused) << r.page;
    EXPECT_EQ(refusalText(V.errorPrefix, pageOf(V, "Cube")), "The data entered is invalid for the Volume of Cube!");
}

TEST(VolumeSolver, FrustumMessagesKeepTheFields)
{
    struct Case {
        Texts in;
        QString text;
    } cases[] = {
        {{{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "2"}, {"ConeVolFrustrumBREdit", "1"}}, FrustumRadiusMessage},
        {{{"ConeVolFrustrumLREdit", "2"}, {"ConeVolFrustrumBREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}}, FrustumRadiusMessage},
        // π·3e6·(1e5)²/3 = π·1e16: a volume whose text is 19 characters, large and small.
        {{{"ConeVolFrustrumLREdit", "0"}, {"ConeVolFrustrumBREdit", "1E5"}, {"ConeVolFrustrumHEdit", "3E6"}}, FrustumVolumeTooLarge},
        {{{"ConeVolFrustrumLREdit", "0"}, {"ConeVolFrustrumBREdit", "1"}, {"ConeVolFrustrumHEdit", "0.003"}}, FrustumVolumeTooLarge},
        // No radius gives the volume: zero height, a volume too small for the radius.
        {{{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "0"}}, FrustumNoRadius},
        {{{"ConeVolFrustrumVEdit", "1"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}}, FrustumNoRadius},
    };
    for (const Case &c : cases) {
        const Solved s = solve(V, "Frustum of Cone", c.in);
        EXPECT_EQ(s.result.outcome, Outcome::Message);
        EXPECT_EQ(s.result.message.title, "ERROR!");
        EXPECT_EQ(s.result.message.text, c.text);
        EXPECT_TRUE(s.result.writes.empty());
    }
}

TEST(VolumeSolver, NoRuleNotANumberAndNoResult)
{
    EXPECT_EQ(solve(V, "Cone", {{"ConeVolVolumeEdit", "10"}}).result.outcome, Outcome::NoRule);
    EXPECT_EQ(solve(V, "Rect. Prism", {{"RectPrismVolSideAEdit", "1"}, {"RectPrismVolSideBEdit", "1"}}).result.outcome,
              Outcome::NoRule);
    // A known text that no rule needs still stops the solve.
    const Solved bad = solve(V, "Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "1"}, {"ConeVolHeightEdit", "1,5"}});
    EXPECT_EQ(bad.result.outcome, Outcome::Invalid);
    EXPECT_EQ(bad.result.field, 2);
    EXPECT_EQ(bad.result.message.text, velmar::notANumberMessage(QStringLiteral("Height (h)"), QStringLiteral("1,5")));
    EXPECT_TRUE(bad.result.writes.empty());
    // Divisions by zero on pages without refusals: no result, nothing written.
    for (const auto &[page, in] : std::vector<std::pair<const char *, Texts>>{
             {"Circular Ring", {{"CircRingVolumeEdit", "1"}, {"CircRingBigREdit", "0"}}},
             {"Ellipsoid", {{"EllipsoidVolVolumeEdit", "1"}, {"EllipsoidVolRadiusEdit", "0"}, {"EllipsoidVolLongDEdit", "1"}}},
             {"Rect. Prism", {{"RectPrismVolVolumeEdit", "1"}, {"RectPrismVolSideAEdit", "0"}, {"RectPrismVolSideBEdit", "1"}}},
             {"Frustum of Cone", {{"ConeVolFrustrumVEdit", "1"}, {"ConeVolFrustrumLREdit", "0"}, {"ConeVolFrustrumBREdit", "0"}}},
         }) {
        const Solved s = solve(V, page, in);
        EXPECT_EQ(s.result.outcome, Outcome::Undefined) << page;
        EXPECT_EQ(s.result.message.text, NoResultText);
    }
}

TEST(VolumeSolver, UserDecimalSeparator)
{
    const Solved s = solve(V, "Frustum of Cone",
                           {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}}, 0, ',');
    EXPECT_EQ(s.after.at("ConeVolFrustrumBREdit"), "5,075032611418");
    // The written text reads back on the next solve.
    const Solved again = solve(V, "Frustum of Cone",
                               {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumBREdit", "5,075032611418436"}, {"ConeVolFrustrumHEdit", "3"}},
                               0, ',');
    ASSERT_EQ(again.result.outcome, Outcome::Solved);
    EXPECT_EQ(again.after.at("ConeVolFrustrumLREdit"), "1,000000000000");
    EXPECT_EQ(solve(V, "Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "1"}}, 0, ',').after.at("ConeVolHeightEdit"),
              "9,54929658551372");
    EXPECT_EQ(frustumRadiusDecimals(100, ','), 12);
    EXPECT_EQ(frustumRadiusDecimals(123456.5L, '.'), 9);
    EXPECT_EQ(frustumRadiusDecimals(1e20L, '.'), 11);   // "1E20": no separator, 4 characters
    EXPECT_EQ(frustumRadiusDecimals(123456789012345.0L, '.'), 0);
}

TEST(VolumeSolver, TapeOfASolve)
{
    const Solved cone = solve(V, "Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "1"}});
    EXPECT_EQ(cone.tape, (QStringList{"--- Cone ---", "Volume (V) =", "10", "Radius (r) =", "1", "Height (h) =",
                                      "9.54929658551372"}));
    const Solved frustum = solve(V, "Frustum of Cone",
                                 {{"ConeVolFrustrumVEdit", "100"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}});
    EXPECT_EQ(frustum.tape, (QStringList{"--- Frustum of Cone ---", "Volume (V) =", "100", "Radius (r) =", "1",
                                         "Radius (R) =", "5.075032611418", "Height (h) =", "3"}));
    // An empty value leaves only its label.
    const PageLayout &prism = pageOf(V, "Rect. Prism");
    EXPECT_EQ(tapeLines(tapeCalls(prism, {"24", "", "3", "4"}, 0)),
              (QStringList{"--- Rectangular Prism ---", "Volume (V) =", "24", "Side (a) =", "Side (b) =", "3",
                           "Height (h) =", "4"}));
}

// Independent values: the volumes against integrals of their slices (Simpson)
// and against second formulas.
TEST(VolumeSolver, AgreesWithIntegralsOfSlices)
{
    const long double pi = std::acos(-1.0L);
    const auto volume = [](const char *page, const Texts &in, const char *field) {
        const Solved s = solve(V, page, in);
        EXPECT_EQ(s.result.outcome, Outcome::Solved) << page;
        return number(s.after.at(field));
    };
    const auto near = [](long double a, long double b, double tolerance = 1e-9) {
        EXPECT_NEAR(double(a / b), 1.0, tolerance);
    };
    // Sphere r = 1.7: discs of radius sqrt(r² - x²).
    const long double r = 1.7L;
    near(volume("Sphere", {{"SphereVolRadiusEdit", "1.7"}}, "SphereVolVolumeEdit"),
         simpson([&](long double x) { return pi * (r * r - x * x); }, -r, r));
    // Cone r = 2, h = 5: discs shrinking linearly.
    near(volume("Cone", {{"ConeVolRadiusEdit", "2"}, {"ConeVolHeightEdit", "5"}}, "ConeVolVolumeEdit"),
         simpson([&](long double z) { return pi * std::pow(2 * (1 - z / 5), 2); }, 0, 5));
    // Paraboloid r = 3, h = 2: radius² grows linearly with the height.
    near(volume("Paraboloid", {{"ParaboloidRadiusEdit", "3"}, {"ParaboloidHeightEdit", "2"}}, "ParaboloidVolumeEdit"),
         simpson([&](long double z) { return pi * 9 * z / 2; }, 0, 2));
    // Torus R = 3, r = 1: washers between R ± sqrt(r² - z²).
    near(volume("Circular Ring", {{"CircRingBigREdit", "3"}, {"CircRingLittleREdit", "1"}}, "CircRingVolumeEdit"),
         simpson([&](long double z) {
             const long double w = std::sqrt(std::max(0.0L, 1 - z * z));
             return pi * ((3 + w) * (3 + w) - (3 - w) * (3 - w));
         }, -1, 1, 200000),
         1e-7);   // the square-root ends slow Simpson down
    // Frustum r = 1, R = 2, h = 3 as the difference of two cones (apex 6 above the base).
    near(volume("Frustum of Cone", {{"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumBREdit", "2"}, {"ConeVolFrustrumHEdit", "3"}},
                "ConeVolFrustrumVEdit"),
         pi * 4 * 6 / 3 - pi * 1 * 3 / 3);
    // Spherical sector r = 2, h = 0.5: cap plus cone, πh²(3r − h)/3 + π(2rh − h²)(r − h)/3.
    near(volume("Spherical Sector", {{"SphSectVolRadiusEdit", "2"}, {"SphSectVolHeightEdit", "0.5"}}, "SphSectVolVolumeEdit"),
         pi * 0.25L * 5.5L / 3 + pi * (2 - 0.25L) * 1.5L / 3);
    // Ellipsoid semi-axes 1, 1.5, 2.5 (diameters 3 and 5): slices are ellipses.
    near(volume("Ellipsoid", {{"EllipsoidVolRadiusEdit", "1"}, {"EllipsoidVolLongDEdit", "3"}, {"EllipsoidVolShortDEdit", "5"}},
                "EllipsoidVolVolumeEdit"),
         simpson([&](long double x) { return pi * 1.5L * 2.5L * (1 - x * x); }, -1, 1));
}

TEST(VolumeSolver, FrustumRootSolvesItsVolume)
{
    // A seeded sample: the root put back into the volume formula gives the volume.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65536.0L;
    };
    for (int i = 0; i < 200; ++i) {
        const long double r = 10 * next(), R = r + 10 * next(), h = 0.1L + 10 * next();
        const long double V = Pi * h * (r * r + r * R + R * R) / 3;
        const std::optional<Real> large = frustumOtherRadius(V, r, h);
        const std::optional<Real> small = frustumOtherRadius(V, R, h);
        ASSERT_TRUE(large && small);
        EXPECT_NEAR(double(*large), double(R), 1e-9 * double(R + 1));
        EXPECT_NEAR(double(*small), double(r), 1e-9 * double(R + 1));
    }
    EXPECT_FALSE(frustumOtherRadius(100, 1, 0));
}

} // namespace
