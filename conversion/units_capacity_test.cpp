#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

// The list shown to the user has a 380th item, a single blank that is no unit; the
// table holds the 379 units.
TEST(CapacityUnitsTest, TableHas379DistinctPlainUnits)
{
    const auto units = capacityUnits();
    ASSERT_EQ(units.size(), 379u);
    expectDistinctNamesAndPositiveFactors(units);
    for (const Unit &u : units) {
        SCOPED_TRACE(std::string(u.name));
        EXPECT_NE(u.name.find_first_not_of(' '), std::string_view::npos);
        EXPECT_EQ(u.group, 0);
    }
    EXPECT_EQ(units.front().name, "acetabulum (Roman)");
    EXPECT_EQ(units.front().factor, 0.0000660752L);
    EXPECT_EQ(units.back().name, "zak (Netherland)");
    EXPECT_EQ(units.back().factor, 0.1002139268L);
    // Blanks inside and at the end of a name are part of it.
    EXPECT_EQ(units[10].name, "amphura (Roman) ");
    EXPECT_EQ(units[33].name, "becher  (Austrian)");
    // The three base units.
    for (int pos : {103, 197, 331})
        EXPECT_EQ(units[pos - 1].factor, 1.0L) << units[pos - 1].name;
}

// The cubic terameter holds the 80-bit number just above the one nearest to 1E+36.
TEST(CapacityUnitsTest, CubicTerameterIsOneStepAbove1E36)
{
    const Unit *tm3 = findUnit(capacityUnits(), "cubic terameter (Tm³)");
    ASSERT_TRUE(tm3);
    EXPECT_EQ(tm3->factor, std::nextafter(1E36L, 2E36L));
}

// Names of one size share one factor; every other factor is unique. A wrong digit in
// one member of such a set, or a factor typed twice by mistake, breaks the partition.
TEST(CapacityUnitsTest, SharedFactorsAreExactlyTheKnownSynonyms)
{
    const std::set<std::vector<int>> expected = {
        {107, 236}, {90, 238}, {130, 374}, {341, 363}, {76, 82}, {253, 303}, {79, 175, 210},
        {153, 227}, {91, 216}, {187, 202}, {256, 257}, {57, 195, 198}, {182, 221, 289},
        {223, 334}, {50, 217, 332}, {291, 302}, {307, 310, 311}, {81, 305}, {247, 371},
        {33, 44}, {10, 234}, {229, 230}, {270, 284}, {219, 220}, {313, 314, 315}, {127, 172},
        {262, 263}, {22, 23}, {207, 359}, {72, 74, 75}, {128, 163}, {181, 203}, {115, 129},
        {53, 54}, {103, 197, 331}, {350, 351, 352, 354, 355},
    };
    EXPECT_EQ(sharedFactorSets(capacityUnits()), expected);
}

TEST(CapacityUnitsTest, ConvertsTheWorkedExamples)
{
    const struct {
        long double value;
        const char *from;
        const char *to;
        long double expected;
        bool exact;
    } cases[] = {
        {1, "cubic meter (m³)", "liter (L)", 1000, false},
        {1, "cubic meter (m³)", "stere", 1, true},
        {1, "cubic foot (ft³) (International)", "cubic meter (m³)", 0.028316846592L, false},
        {2.5L, "cubic decimeter (dm³)", "liter (L)", 2.5L, false},
        {1, "liter (L)", "cubic decimeter (dm³)", 1, true},
        {7.25L, "hogshead (capacity)", "hogshead (capacity)", 7.25L, false},
        {3, "kiloliter (kL)", "cubic meter (m³)", 3, true},
        // Sizes kept as stored rather than the exact ones.
        {1, "barrel (bbl) (oil, 42 gal)", "cubic meter (m³)", 0.15898284L, false},
        {1, "gallon (gal) (U.K. liquid)", "cubic meter (m³)", 0.004546092L, false},
    };
    for (const auto &c : cases)
        expectConversion(capacityUnits(), c.value, c.from, c.to, c.expected, c.exact);
}
