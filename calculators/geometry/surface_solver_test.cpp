/*
 * Checks the surface-area pages from typed texts to displayed texts, messages and tape. Each case
 * names a page and its filled fields, runs them through the solve helper and inspects the outcome
 * and the field texts afterwards. Expected values come from outside the solver: digits worked out
 * separately, and numerical integrals over the same solids. Since results are compared as text in
 * the first test, a change in number formatting fails it just as a wrong formula does.
 */
#include "calculators/geometry/surface_solver.h"

#include "calculators/geometry/geometry_testing.h"
#include "calculators/geometry/volume_solver.h"

#include <cmath>

using namespace velmar::geometry;
using namespace velmar::geometry::testing;

namespace {

// Shared by all the tests and only read, so they can run in any order.
const SolverWindowLayout &S = surfaceWindowLayout();

// One row: the page by its title as listed in SurfacePages, the fields typed in, and the fields to
// compare. Fields left out of the last list are not checked.
struct Example {
    const char *page;
    Texts in;
    Texts out;
};

// Expected values from bc -l (π = 4*a(1)).
TEST(SurfaceSolver, ExamplesToTheDigitsShown)
{
    // Several rows run a formula both ways: the ring's radii 2 and 1 give 78.9568352087149, and
    // that area with R = 2 must give back exactly "1". Others type one value too many to pin which
    // one is replaced.
    const Example cases[] = {
        // S / (π l) = 50 / (10π); c = 2S / l.
        {"Cone", {{"ConeSurfaceSAEdit", "50"}, {"ConeSurfaceSideEdit", "10"}},
         {{"ConeSurfaceRadiusEdit", "1.59154943091895"}, {"ConeSurfaceCircumEdit", "10"}}},
        // A typed radius is replaced.
        {"Cone", {{"ConeSurfaceSAEdit", "50"}, {"ConeSurfaceSideEdit", "10"}, {"ConeSurfaceRadiusEdit", "7"}},
         {{"ConeSurfaceRadiusEdit", "1.59154943091895"}, {"ConeSurfaceCircumEdit", "10"}}},
        // The radius is read back from its text: bc 20/(π·1.59154943091895) = 4.0000000000000084...
        {"Cone", {{"ConeSurfaceSAEdit", "20"}, {"ConeSurfaceCircumEdit", "10"}},
         {{"ConeSurfaceRadiusEdit", "1.59154943091895"}, {"ConeSurfaceSideEdit", "4.00000000000001"}}},
        {"Cone", {{"ConeSurfaceSideEdit", "3"}, {"ConeSurfaceRadiusEdit", "1"}},
         {{"ConeSurfaceCircumEdit", "6.28318530717959"}, {"ConeSurfaceSAEdit", "9.42477796076938"}}},
        {"Circular Ring", {{"CircRingSurfaceBigREdit", "2"}, {"CircRingSurfaceLittleREdit", "1"}},
         {{"CircRingSurfaceSAEdit", "78.9568352087149"}}},
        {"Circular Ring", {{"CircRingSurfaceSAEdit", "78.9568352087149"}, {"CircRingSurfaceBigREdit", "2"}},
         {{"CircRingSurfaceLittleREdit", "1"}}},
        {"Cube", {{"CubeSurfaceSAEdit", "54"}}, {{"CubeSurfaceSideEdit", "3"}}},
        {"Cube", {{"CubeSurfaceSideEdit", "2"}}, {{"CubeSurfaceSAEdit", "24"}}},
        {"Frustum of Cone", {{"ConeSurFrustrumLREdit", "1"}, {"ConeSurFrustrumBREdit", "2"}, {"ConeSurFrustrumHEdit", "3"}},
         {{"ConeSurFrustrumSEdit", "28.2743338823081"}}},
        // r = R accepted: l = S / (2π r).
        {"Frustum of Cone", {{"ConeSurFrustrumSEdit", "12.5663706143592"}, {"ConeSurFrustrumLREdit", "1"}, {"ConeSurFrustrumBREdit", "1"}},
         {{"ConeSurFrustrumHEdit", "2"}}},
        {"Frustum of Cone", {{"ConeSurFrustrumSEdit", "28.2743338823081"}, {"ConeSurFrustrumLREdit", "1"}, {"ConeSurFrustrumHEdit", "3"}},
         {{"ConeSurFrustrumBREdit", "2"}}},
        {"Prism", {{"PrismSASideAEdit", "2"}, {"PrismSASideBEdit", "3"}, {"PrismSAHeightEdit", "4"}}, {{"PrismSASurfaceEdit", "52"}}},
        {"Prism", {{"PrismSASurfaceEdit", "52"}, {"PrismSASideAEdit", "2"}, {"PrismSASideBEdit", "3"}}, {{"PrismSAHeightEdit", "4"}}},
        // Both known: the area recomputes the radius.
        {"Sphere", {{"SphereSASurfaceEdit", "12.5663706143592"}, {"SphereSARadiusEdit", "5"}}, {{"SphereSARadiusEdit", "1"}}},
        {"Sphere", {{"SphereSARadiusEdit", "1"}}, {{"SphereSASurfaceEdit", "12.5663706143592"}}},
        {"Spherical Segment", {{"SphSegSARadiusEdit", "2"}, {"SphSegSAHeightEdit", "1"}}, {{"SphSegSASurfaceEdit", "12.5663706143592"}}},
    };
    for (const Example &e : cases) {
        const Solved s = solve(S, e.page, e.in);
        // The field texts mean something only after a solved outcome, so the test stops here. A
        // failing row therefore hides the rows after it, and the page name in the message tells
        // which kind of row it was.
        ASSERT_EQ(s.result.outcome, Outcome::Solved) << e.page;
        for (const auto &[name, text] : e.out)
            EXPECT_EQ(s.after.at(name), text) << e.page << " " << name;
    }
}

TEST(SurfaceSolver, RefusalsAndMessages)
{
    // The cube and the sphere are refused for an area of 0, the other rows for a divisor of 0. In
    // the cone row with circumference 0 the divisor is the radius derived from it, not a typed
    // value.
    const std::pair<const char *, Texts> refused[] = {
        {"Cube", {{"CubeSurfaceSAEdit", "0"}}},
        {"Sphere", {{"SphereSASurfaceEdit", "0"}}},
        {"Cone", {{"ConeSurfaceSAEdit", "10"}, {"ConeSurfaceSideEdit", "0"}}},
        {"Cone", {{"ConeSurfaceSAEdit", "10"}, {"ConeSurfaceCircumEdit", "0"}}},
        {"Circular Ring", {{"CircRingSurfaceSAEdit", "10"}, {"CircRingSurfaceBigREdit", "0"}}},
        {"Spherical Segment", {{"SphSegSASurfaceEdit", "10"}, {"SphSegSAHeightEdit", "0"}}},
    };
    for (const auto &[page, in] : refused)
        EXPECT_EQ(solve(S, page, in).result.outcome, Outcome::Refused) << page;
    // The description brings its own full stop and refusalText adds the exclamation mark, hence
    // the ".!" at the end. The text is pinned as it stands.
    EXPECT_EQ(refusalText(S.errorPrefix, pageOf(S, "Prism")), "The data entered is invalid for the Surface Area of a Prism.!");

    // The values do not even agree, since a radius of 1 has a circumference of 6.28, yet the
    // answer is the same message: the solver rejects the pair without comparing them.
    const Solved rc = solve(S, "Cone", {{"ConeSurfaceRadiusEdit", "1"}, {"ConeSurfaceCircumEdit", "6"}});
    EXPECT_EQ(rc.result.outcome, Outcome::Message);
    EXPECT_EQ(rc.result.message.icon, MessageIcon::Information);
    EXPECT_EQ(rc.result.message.text,
              "You cannot calculate the surface area of a cone with only radius and circumference given!");
    // The field with LR in its name holds r and the one with BR holds R, so this is r = 2 and R =
    // 1. The order check answers before any division.
    const Solved radii = solve(S, "Frustum of Cone",
                               {{"ConeSurFrustrumSEdit", "10"}, {"ConeSurFrustrumLREdit", "2"}, {"ConeSurFrustrumBREdit", "1"}});
    EXPECT_EQ(radii.result.outcome, Outcome::Message);
    EXPECT_EQ(radii.result.message.text, "'R' must be larger than 'r' !");
    EXPECT_EQ(radii.result.message.title, "ERROR!");
    // Divisions by zero without a refusal: no result.
    EXPECT_EQ(solve(S, "Frustum of Cone", {{"ConeSurFrustrumSEdit", "1"}, {"ConeSurFrustrumLREdit", "0"}, {"ConeSurFrustrumBREdit", "0"}})
                  .result.outcome,
              Outcome::Undefined);
}

TEST(SurfaceSolver, TapeOrders)
{
    // The tape lists the title, then a label and a value for every field, typed or computed. The
    // small radius comes before the large one although the page's fields are declared the other
    // way round.
    const Solved ring = solve(S, "Circular Ring", {{"CircRingSurfaceBigREdit", "2"}, {"CircRingSurfaceLittleREdit", "1"}});
    EXPECT_EQ(ring.tape, (QStringList{"--- Circular Ring ---", "Surface Area (S) =", "78.9568352087149", "Radius (r) =",
                                      "1", "Radius (R) =", "2"}));
    // Without an order of its own the cone prints in field order. The computed radius and
    // circumference come last only because they are declared last.
    const Solved cone = solve(S, "Cone", {{"ConeSurfaceSAEdit", "50"}, {"ConeSurfaceSideEdit", "10"}});
    EXPECT_EQ(cone.tape, (QStringList{"--- Cone ---", "Surface Area (S) =", "50", "Side (l) =", "10", "Radius (r) =",
                                      "1.59154943091895", "Circumference (c) =", "10"}));
}

// Independent values: surfaces of revolution 2π ∫ y √(1 + y'²) dx (Simpson).
TEST(SurfaceSolver, AgreesWithSurfacesOfRevolution)
{
    // Computed here in long double, so the reference values do not depend on the solver's own Pi.
    const long double pi = std::acos(-1.0L);
    // Uses EXPECT_EQ because an ASSERT macro returns without a value and would not compile in a
    // lambda that returns a number.
    const auto area = [](const char *page, const Texts &in, const char *field) {
        const Solved s = solve(S, page, in);
        EXPECT_EQ(s.result.outcome, Outcome::Solved) << page;
        return number(s.after.at(field));
    };
    // Compares the ratio with 1, which makes the tolerance relative and equally strict for small
    // and large areas. The second argument is the divisor and must not be 0. The tolerance of 1e-8
    // is far wider than the rounding of a 15-digit text.
    const auto near = [](long double a, long double b) { EXPECT_NEAR(double(a / b), 1.0, 1e-8); };
    // Zone of a sphere r = 2 between x = 0.3 and x = 1.3 (h = 1): y √(1 + y'²) = r.
    near(area("Spherical Segment", {{"SphSegSARadiusEdit", "2"}, {"SphSegSAHeightEdit", "1"}}, "SphSegSASurfaceEdit"),
         simpson([&](long double x) {
             // From x² + y² = 4 follows y' = -x / y. The limits must stay inside -2 to 2, because
             // y reaches 0 there and the slope divides by it. The integrand is constant, so the
             // result is 2π * 2 * 1 = 12.566.
             const long double y = std::sqrt(4 - x * x), dy = -x / y;
             return 2 * pi * y * std::sqrt(1 + dy * dy);
         }, 0.3L, 1.3L));
    // Frustum r = 1, R = 2, slant 3: the line y from 1 to 2 over the axial length √8.
    const long double axial = std::sqrt(8.0L);
    // The radii differ by 1 over a slant of 3, so the axial length is √(9 - 1) = √8 and the slope
    // is 1 / √8. The root is then 3 / √8, and with a mean radius of 1.5 the integral is 2π * 1.5 *
    // 3 = 28.274.
    near(area("Frustum of Cone", {{"ConeSurFrustrumLREdit", "1"}, {"ConeSurFrustrumBREdit", "2"}, {"ConeSurFrustrumHEdit", "3"}},
              "ConeSurFrustrumSEdit"),
         simpson([&](long double x) { return 2 * pi * (1 + x / axial) * std::sqrt(1 + 1 / (axial * axial)); }, 0, axial));
    // Torus R = 3, r = 1: Pappus, the tube's circumference times the path of its centre.
    near(area("Circular Ring", {{"CircRingSurfaceBigREdit", "3"}, {"CircRingSurfaceLittleREdit", "1"}}, "CircRingSurfaceSAEdit"),
         (2 * pi * 1) * (2 * pi * 3));
}

} // namespace
