#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

struct Category {
    const char *title;
    std::span<const Unit> (*units)();
    size_t count;
    std::set<std::vector<int>> shared;
};

const std::vector<Category> &categories()
{
    static const std::vector<Category> all = {
        {"Light", lightUnits, 32,
         {{1, 27}, {3, 32}, {4, 12}, {5, 13}, {6, 30}, {2, 8, 9, 15}, {24, 26}}},
        {"Mass", massUnits, 229,
         {{1, 45}, {2, 174}, {6, 106, 162}, {11, 14, 207}, {12, 172}, {15, 16}, {22, 63},
          {23, 132}, {25, 152}, {29, 83}, {40, 53}, {55, 190}, {57, 218}, {61, 203},
          {68, 122}, {69, 198}, {79, 157}, {87, 200}, {90, 96}, {102, 103}, {108, 110},
          {109, 111}, {120, 213, 215}, {133, 136}, {134, 137}, {135, 138}, {139, 140},
          {159, 183}, {163, 164}, {168, 185}, {175, 178}, {187, 188}, {191, 199}}},
        {"Mass per Unit Area", massUAUnits, 6, {}},
        {"Mass per Unit Length", massULUnits, 18, {}},
    };
    return all;
}

} // namespace

TEST(LightMassUnitsTest, ListsHaveTheirCountsAndDistinctNames)
{
    for (const Category &c : categories()) {
        SCOPED_TRACE(c.title);
        const auto units = c.units();
        EXPECT_EQ(units.size(), c.count);
        expectDistinctNamesAndPositiveFactors(units);
    }
}

// Only synonyms share a factor (in Light only within a group). A wrong digit in one
// member of a pair, or a factor copied onto the wrong row, breaks the partition.
TEST(LightMassUnitsTest, SharedFactorsAreExactlyTheKnownSynonyms)
{
    for (const Category &c : categories()) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(sharedFactorSetsWithinGroups(c.units()), c.shared);
    }
}

TEST(LightMassUnitsTest, OnlyLightIsGrouped)
{
    const std::map<int, std::vector<int>> light = {
        {1, {1, 3, 4, 5, 6, 11, 12, 13, 17, 19, 21, 23, 27, 28, 30, 32}},
        {2, {2, 7, 8, 9, 10, 14, 15, 18}},
        {3, {16, 25, 31}},
        {4, {20, 22, 24, 26, 29}},
    };
    EXPECT_EQ(groupsOf(lightUnits()), light);
    for (auto units : {massUnits(), massUAUnits(), massULUnits()})
        EXPECT_EQ(groupsOf(units).size(), 1u) << "a plain list has group 0 only";
    EXPECT_EQ(groupsOf(massUnits()).begin()->first, 0);
}

// The blanks at the end of the mass names belong to the names: 54 end in none,
// "bes (Roman)  " in two and all others in one.
TEST(LightMassUnitsTest, MassNamesKeepTheirTrailingBlanks)
{
    std::map<size_t, int> byTrailing;
    for (const Unit &u : massUnits()) {
        const size_t kept = u.name.find_last_not_of(' ');
        byTrailing[u.name.size() - 1 - kept]++;
    }
    EXPECT_EQ(byTrailing, (std::map<size_t, int>{{0, 54}, {1, 174}, {2, 1}}));
    EXPECT_EQ(positionOf(massUnits(), "bes (Roman)  "), 17);
    EXPECT_EQ(positionOf(massUnits(), "kilogram (kg)"), 94);
}

TEST(LightMassUnitsTest, ConvertsTheWorkedExamples)
{
    // toMember is the place of the To unit in the To list the From unit offers:
    // its place in the group for Light, its position in the list otherwise.
    struct Case {
        std::span<const Unit> (*units)();
        int fromPos;
        const char *from;
        int toMember;
        const char *to;
        long double value;
        long double expected;
    };
    const Case cases[] = {
        {lightUnits, 16, "foot-candle (ft•c)", 2, "lux (lx)", 1, 10.76391L},
        {lightUnits, 1, "apostilb", 5, "candela per square meter (cd/m²)", 1, 0.3183099L},
        {lightUnits, 8, "candles (International)", 7, "decimal candles", 3, 3.0L},
        {massUnits, 212, "ton (long, 2240 lb)", 165, "pound (lb) (avoirdupois)", 1, 2240.0L},
        {massUnits, 165, "pound (lb) (avoirdupois)", 94, "kilogram (kg)", 1, 0.45359237L},
        {massUAUnits, 5, "pound per square foot (lb/ft²)", 2, "kilogram per square meter (kg/m²)",
         1, 4.8824272000016L},
        {massULUnits, 4, "gram per meter (g/m)", 18, "tex", 1, 1000.0L},
        {massULUnits, 16, "pound per meter (lb/m)", 8, "kilogram per meter (kg/m)", 1,
         0.45359237L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const auto units = c.units();
        ASSERT_EQ(positionOf(units, c.from), c.fromPos);
        const Unit &from = units[c.fromPos - 1];
        const std::vector<int> offered = groupsOf(units).at(from.group);
        ASSERT_LE(size_t(c.toMember), offered.size());
        const int toPos = offered[c.toMember - 1];
        ASSERT_EQ(positionOf(units, c.to), toPos);
        const long double result = c.value * from.factor / units[toPos - 1].factor;
        EXPECT_TRUE(relativelyNear(result, c.expected));
    }
    // "bougie decimales" offers a group of eight: there is no ninth To unit.
    EXPECT_EQ(groupsOf(lightUnits()).at(lightUnits()[1].group).size(), 8u);
}
