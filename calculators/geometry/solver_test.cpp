#include "calculators/geometry/solver.h"

#include "calculators/geometry/geometry_testing.h"
#include "calculators/geometry/plane_area.h"
#include "calculators/geometry/surface_solver.h"
#include "calculators/geometry/volume_solver.h"
#include "core/field_messages.h"

using namespace velmar::geometry;
using namespace velmar::geometry::testing;

namespace {

// The field rules of every calculator hold on the solvers' pages: what each
// field measures gives its range, and a text that is no number or a number out
// of range stops the solve with a message naming the field; nothing is written.
TEST(SolverFieldRules, TextsThatAreNoValueOfTheirFieldAreToldByName)
{
    const struct Case {
        const SolverWindowLayout &window;
        const char *page;
        Texts in;
        int option;
        int field;
        QString message;
    } cases[] = {
        {volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "-10"}, {"ConeVolRadiusEdit", "1"}}, 0, 0,
         "Volume (V) must be between 0 and 1e+45."},
        {volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "1e300"}, {"ConeVolRadiusEdit", "1"}}, 0, 0,
         "Volume (V) must be between 0 and 1e+45."},
        {volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "-1"}}, 0, 1,
         "Radius (r) must be between 0 and 1e+15."},
        // A comma that does not group thousands is no number, never 2.5 or 25.
        {volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "2,5"}, {"ConeVolRadiusEdit", "1"}}, 0, 0,
         velmar::notANumberMessage(QStringLiteral("Volume (V)"), QStringLiteral("2,5"))},
        // A field no rule needs still stops the solve.
        {volumeWindowLayout(), "Cone",
         {{"ConeVolVolumeEdit", "10"}, {"ConeVolRadiusEdit", "1"}, {"ConeVolHeightEdit", "abc"}}, 0, 2,
         velmar::notANumberMessage(QStringLiteral("Height (h)"), QStringLiteral("abc"))},
        {volumeWindowLayout(), "Cube", {{"CubeVolumeEdit", "-8"}}, 0, 0, "Volume (V) must be between 0 and 1e+45."},
        {volumeWindowLayout(), "Frustum of Cone",
         {{"ConeVolFrustrumLREdit", "0"}, {"ConeVolFrustrumBREdit", "1"}, {"ConeVolFrustrumHEdit", "3E16"}}, 0, 3,
         "Height (h) must be between 0 and 1e+15."},
        {surfaceWindowLayout(), "Sphere", {{"SphereSASurfaceEdit", "-1"}}, 0, 0,
         "Surface Area (S) must be between 0 and 1e+30."},
        {surfaceWindowLayout(), "Prism",
         {{"PrismSASurfaceEdit", "10"}, {"PrismSASideAEdit", "1"}, {"PrismSASideBEdit", "-1"}}, 0, 2,
         "Side (b) must be between 0 and 1e+15."},
        {areaWindowLayout(), "Circle", {{"CircleDiameterEdit", "-2"}}, 0, 2,
         "Diameter (d) must be between 0 and 1e+15."},
        {areaWindowLayout(), "Square", {{"SquareAreaEdit", "-4"}}, 0, 0, "Area (A) must be between 0 and 1e+30."},
        {areaWindowLayout(), "Sector", {{"SectorAreaEdit", "1"}, {"SectorAngleEdit", "400"}}, SectorWithAngle, 3,
         "Angle (\u00D8) must be between 0 and 360."},
        {areaWindowLayout(), "Sector", {{"SectorAreaEdit", "1"}, {"SectorAngleEdit", "-30"}}, SectorWithAngle, 3,
         "Angle (\u00D8) must be between 0 and 360."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.message.toStdString());
        const Solved s = solve(c.window, c.page, c.in, c.option);
        EXPECT_EQ(s.result.outcome, Outcome::Invalid);
        EXPECT_EQ(s.result.field, c.field);
        EXPECT_EQ(s.result.message.text, c.message);
        EXPECT_TRUE(s.result.writes.empty());
        EXPECT_TRUE(s.tape.isEmpty());
    }
}

// Both ends of a range belong to it, and a number in the user's form with
// thousands grouped is read as typed.
TEST(SolverFieldRules, NumbersInRangeAndGroupedThousandsAreSolved)
{
    // bc: 3 * 1000 / pi = 954.929658551372014...
    const Solved grouped = solve(volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "1,000"}, {"ConeVolRadiusEdit", "1"}});
    ASSERT_EQ(grouped.result.outcome, Outcome::Solved);
    EXPECT_EQ(grouped.after.at("ConeVolHeightEdit"), "954.929658551372");
    EXPECT_EQ(grouped.tape.at(2), "1,000") << "the tape takes the text as typed";
    const Solved european =
        solve(volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "1.000"}, {"ConeVolRadiusEdit", "1"}}, 0, ',');
    ASSERT_EQ(european.result.outcome, Outcome::Solved);
    EXPECT_EQ(european.after.at("ConeVolHeightEdit"), "954,929658551372");

    EXPECT_EQ(solve(areaWindowLayout(), "Sector", {{"SectorAreaEdit", "1"}, {"SectorAngleEdit", "360"}}, SectorWithAngle)
                  .result.outcome,
              Outcome::Solved);
    const Solved longest =
        solve(volumeWindowLayout(), "Pyramid", {{"PyramidVolAreaEdit", "3"}, {"PyramidVolHeightEdit", "1e15"}});
    ASSERT_EQ(longest.result.outcome, Outcome::Solved);
    EXPECT_EQ(longest.after.at("PyramidVolVolumeEdit"), "1E015");
    EXPECT_EQ(measureRange(Measure::Length).max, 1e15L);
    EXPECT_EQ(measureRange(Measure::Area).max, 1e30L);
    EXPECT_EQ(measureRange(Measure::Volume).max, 1e45L);
}

// A result outside its field's range (a length that comes out negative, a
// height beyond any length) is no result: nothing is written, and the message
// names the field and what it would be.
TEST(SolverFieldRules, ResultsOutsideTheirRangeAreNoResults)
{
    const struct Case {
        const SolverWindowLayout &window;
        const char *page;
        Texts in;
        int field;
        const char *message;
    } cases[] = {
        // bc: 2 * 1 / 1 - 5
        {areaWindowLayout(), "Trapezoid",
         {{"TrapezoidAreaEdit", "1"}, {"TrapezoidASideEdit", "5"}, {"TrapezoidHeightEdit", "1"}}, 2,
         "These values give no result: Side (b) would be -3. Side (b) must be between 0 and 1e+15."},
        // The positive root of the frustum's quadratic is negative; bc: (sqrt(12*2.5/(3*pi)-3)-1)/2.
        {volumeWindowLayout(), "Frustum of Cone",
         {{"ConeVolFrustrumVEdit", "2.5"}, {"ConeVolFrustrumLREdit", "1"}, {"ConeVolFrustrumHEdit", "3"}}, 2,
         "These values give no result: Radius (R) would be -0.286049736014473. Radius (R) must be between 0 and "
         "1e+15."},
        // bc: 1/pi - 5
        {surfaceWindowLayout(), "Frustum of Cone",
         {{"ConeSurFrustrumSEdit", "1"}, {"ConeSurFrustrumLREdit", "5"}, {"ConeSurFrustrumHEdit", "1"}}, 2,
         "These values give no result: Radius (R) would be -4.68169011381621. Radius (R) must be between 0 and "
         "1e+15."},
        // bc: 3 * 10^45 / pi, a height far beyond any length.
        {volumeWindowLayout(), "Cone", {{"ConeVolVolumeEdit", "1e45"}, {"ConeVolRadiusEdit", "1"}}, 2,
         "These values give no result: Height (h) would be 9.54929658551372E44. Height (h) must be between 0 and "
         "1e+15."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const Solved s = solve(c.window, c.page, c.in);
        EXPECT_EQ(s.result.outcome, Outcome::Undefined);
        EXPECT_EQ(s.result.field, c.field);
        EXPECT_EQ(s.result.message.text, QString::fromUtf8(c.message));
        EXPECT_TRUE(s.result.writes.empty());
        EXPECT_TRUE(s.tape.isEmpty());
    }
}

} // namespace
