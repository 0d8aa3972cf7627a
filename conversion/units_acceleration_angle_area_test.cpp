#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

using Table = std::span<const Unit> (*)();

TEST(AccelerationAngleAreaUnitsTest, ListsHaveTheirLengthsAndDistinctNames)
{
    const struct {
        const char *category;
        Table table;
        size_t count;
    } lists[] = {
        {"Acceleration", accelerationUnits, 12},
        {"Angle", angleUnits, 20},
        {"Area", areaUnits, 142},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.category);
        const auto units = l.table();
        EXPECT_EQ(units.size(), l.count);
        expectDistinctNamesAndPositiveFactors(units);
        for (const Unit &u : units) {
            SCOPED_TRACE(std::string(u.name));
            EXPECT_NE(u.name.front(), ' ');
            EXPECT_NE(u.name.back(), ' ');
        }
    }
}

TEST(AccelerationAngleAreaUnitsTest, BaseUnitsAndGroups)
{
    EXPECT_EQ(accelerationUnits()[8].name, "meter per second squared (m/s²)");
    EXPECT_EQ(angleUnits()[16].name, "radian (rad)");
    EXPECT_EQ(areaUnits()[113].name, "square meter (m²)");
    EXPECT_EQ(accelerationUnits()[8].factor, 1.0L);
    EXPECT_EQ(angleUnits()[16].factor, 1.0L);
    EXPECT_EQ(areaUnits()[113].factor, 1.0L);

    for (const Unit &u : accelerationUnits())
        EXPECT_EQ(u.group, 0) << u.name;
    for (const Unit &u : areaUnits())
        EXPECT_EQ(u.group, 0) << u.name;

    // Angle: the 18 ordinary units form group 1; the grade/degree pair sits apart,
    // each of the two in a group of its own.
    const auto angle = angleUnits();
    ASSERT_EQ(angle.size(), 20u);
    for (size_t i = 0; i < 18; ++i)
        EXPECT_EQ(angle[i].group, 1) << angle[i].name;
    EXPECT_EQ(angle[18].name, "grade (to degrees)");
    EXPECT_EQ(angle[18].group, 2);
    EXPECT_EQ(angle[19].name, "degree (to angular)");
    EXPECT_EQ(angle[19].group, 3);
    EXPECT_EQ(angle[12].name, "second (\")");
}

// The pair converts by multiplying or dividing by its one factor, whatever the To unit.
TEST(AccelerationAngleAreaUnitsTest, GradeDegreePairUsesTheFactorPointNine)
{
    const Unit *toDegrees = findUnit(angleUnits(), "grade (to degrees)");
    const Unit *toGrades = findUnit(angleUnits(), "degree (to angular)");
    ASSERT_TRUE(toDegrees && toGrades);
    EXPECT_EQ(toDegrees->factor, 0.9L);
    EXPECT_EQ(toGrades->factor, 0.9L);
    EXPECT_TRUE(relativelyNear(100 * toDegrees->factor, 90));
    EXPECT_TRUE(relativelyNear(90 / toGrades->factor, 100));
}

// Names of one size share one factor; every other factor is unique. A wrong digit in
// one member of such a set, or a factor typed twice by mistake, breaks the partition.
TEST(AccelerationAngleAreaUnitsTest, SharedFactorsAreExactlyTheKnownSynonyms)
{
    EXPECT_EQ(sharedFactorSets(accelerationUnits()),
              (std::set<std::vector<int>>{{1, 3}, {2, 5, 6}}));
    EXPECT_EQ(sharedFactorSets(angleUnits()),
              (std::set<std::vector<int>>{{2, 11, 18}, {10, 12}, {19, 20}}));
    EXPECT_EQ(sharedFactorSets(areaUnits()),
              (std::set<std::vector<int>>{{11, 100}, {21, 22, 114}, {28, 29}, {32, 34}, {48, 106},
                                          {54, 141}, {55, 56}, {79, 80}, {88, 122}, {103, 113},
                                          {115, 116}, {124, 125, 126}}));
}

TEST(AccelerationAngleAreaUnitsTest, ConvertsTheWorkedExamples)
{
    expectConversions({
        {accelerationUnits, 1, "meter per second squared (m/s²)", "feet per second squared (ft/s²)",
         3.28083989501312L},
        {accelerationUnits, 1, "free fall, standard (g)", "meter per second squared (m/s²)", 9.80665L},
        {accelerationUnits, 7, "celo", "feet per second squared (ft/s²)", 7},
        {accelerationUnits, 1, "feet per second squared (ft/s²)", "celo", 1, true},
        {accelerationUnits, 5, "gal (archaic)", "Galileo", 5},
        {accelerationUnits, 5, "Galileo", "centimeter per second squared (cm/s²)", 5},
        {accelerationUnits, 1, "centimeter per second squared (cm/s²)", "gal (archaic)", 1, true},
        {accelerationUnits, 3.6L, "kilometer per hour-second (km/hr•s)", "meter per second squared (m/s²)",
         1.00000008L},
        {angleUnits, 1, "circle", "radian (rad)", 6.28318542973452L},
        {angleUnits, 1, "circle", "degree (°)", 360.000007021881L},
        {angleUnits, 1, "circle", "quadrant", 3.999999928L},
        {angleUnits, 1, "right angle", "degree (°)", 90.0000033754701L},
        {angleUnits, 1, "right angle", "grade (gon)", 100},
        {areaUnits, 1, "acre (International)", "square meter (m²)", 4046.8564224L},
        {areaUnits, 1, "section (U.S. Statute)", "square mile (mi²) (U.S. statute)", 1, true},
        {areaUnits, 1, "millibarn", "barn", 0.001L},
        {areaUnits, 1, "shed", "barn", 1E-24L},
        // Sizes kept as stored rather than the exact ones.
        {areaUnits, 1, "square mile (mi²) (International)", "square meter (m²)", 2589988.100336L},
        {areaUnits, 1, "circular mil (cir mil)", "square meter (m²)", 5.0670747998E-10L},
    });
}
