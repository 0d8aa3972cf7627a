#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

TEST(LengthUnitsTest, ListHas311DistinctPlainUnits)
{
    const auto units = lengthUnits();
    ASSERT_EQ(units.size(), 311u);
    expectDistinctNamesAndPositiveFactors(units);
    for (const Unit &u : units)
        EXPECT_EQ(u.group, 0) << u.name;
    // Only one name ends in a blank, and it keeps it.
    int trailing = 0;
    for (const Unit &u : units)
        trailing += u.name.back() == ' ';
    EXPECT_EQ(trailing, 1);
    EXPECT_EQ(positionOf(units, "palmites (Roman) "), 216);
    EXPECT_EQ(positionOf(units, "meter (m)"), 174);
    EXPECT_EQ(units[173].factor, 1.0L);
}

// Names of one size share one factor; every other factor is unique. A wrong digit in
// either member of such a set, or a factor typed twice by mistake, breaks the partition.
TEST(LengthUnitsTest, SharedFactorsAreExactlyTheKnownSynonyms)
{
    const std::set<std::vector<int>> expected = {
        {7, 283}, {9, 174}, {15, 272}, {20, 178, 233, 265, 280}, {24, 104}, {32, 138},
        {49, 50}, {51, 52}, {55, 65}, {68, 74}, {72, 75}, {84, 85}, {93, 96, 157, 288},
        {98, 113}, {107, 258, 281}, {110, 111, 310}, {114, 117}, {116, 164, 166, 254},
        {119, 122}, {131, 268}, {141, 145}, {165, 167}, {173, 183}, {177, 179}, {182, 286},
        {186, 191}, {189, 200}, {196, 198, 205}, {211, 225}, {228, 242, 256}, {262, 264},
        {267, 306}, {269, 284},
    };
    EXPECT_EQ(sharedFactorSets(lengthUnits()), expected);
}

TEST(LengthUnitsTest, ConvertsTheWorkedExamples)
{
    struct Case {
        int fromPos;
        const char *from;
        int toPos;
        const char *to;
        long double value;
        long double expected;
    };
    const Case cases[] = {
        {174, "meter (m)", 143, "kilometer (km)", 1500, 1.5L},
        {192, "mile (mi) (International)", 143, "kilometer (km)", 1, 1.609344L},
        {13, "astronomical unit", 143, "kilometer (km)", 1, 149597900.0L},
        {105, "exameter (Em)", 14, "attometer (am)", 1, 1e36L},
        {93, "djuim (Russian)", 96, "duim (Russian)", 1, 1.0L},
        {9, "archin (Turkish)", 174, "meter (m)", 1, 1.0L},
        {303, "yard (yd) (International)", 303, "yard (yd) (International)", 7.25L, 7.25L},
    };
    const auto units = lengthUnits();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ASSERT_EQ(positionOf(units, c.from), c.fromPos);
        ASSERT_EQ(positionOf(units, c.to), c.toPos);
        const long double result =
            c.value * units[c.fromPos - 1].factor / units[c.toPos - 1].factor;
        EXPECT_TRUE(relativelyNear(result, c.expected));
    }
}
