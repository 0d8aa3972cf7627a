#pragma once
// What the unit-table tests share (tests only): finding a unit by name, the groups
// and the shared factors of a list, and the checks every table gets of its names,
// its groups and its conversions.
//
//   expectDistinctNamesAndPositiveFactors(lengthUnits());
//   EXPECT_EQ(sharedFactorSets(lengthUnits()), expectedSynonyms);
//   expectConversion(lengthUnits(), 1, "mile (mi) (International)", "kilometer (km)", 1.609344L);

#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmar::testing {

// 1-based position of the unit with exactly this name, 0 when there is none.
inline int positionOf(std::span<const Unit> units, std::string_view name)
{
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].name == name)
            return int(i) + 1;
    return 0;
}

// The unit with exactly this name, null when there is none.
inline const Unit *findUnit(std::span<const Unit> units, std::string_view name)
{
    const int position = positionOf(units, name);
    return position ? &units[position - 1] : nullptr;
}

// Positions of each group number, in list order; a plain list has the one group 0.
inline std::map<int, std::vector<int>> groupsOf(std::span<const Unit> units)
{
    std::map<int, std::vector<int>> groups;
    for (size_t i = 0; i < units.size(); ++i)
        groups[units[i].group].push_back(int(i) + 1);
    return groups;
}

namespace detail {
inline std::set<std::vector<int>> sharedFactorSets(std::span<const Unit> units, bool withinGroups)
{
    std::map<std::pair<int, long double>, std::vector<int>> byFactor;
    for (size_t i = 0; i < units.size(); ++i)
        byFactor[{withinGroups ? units[i].group : 0, units[i].factor}].push_back(int(i) + 1);
    std::set<std::vector<int>> shared;
    for (const auto &[key, positions] : byFactor)
        if (positions.size() > 1)
            shared.insert(positions);
    return shared;
}
} // namespace detail

// Positions (1-based) that hold one factor together, each set in list order.
inline std::set<std::vector<int>> sharedFactorSets(std::span<const Unit> units)
{
    return detail::sharedFactorSets(units, false);
}

// The same counting only units of one group: units of two groups never share.
inline std::set<std::vector<int>> sharedFactorSetsWithinGroups(std::span<const Unit> units)
{
    return detail::sharedFactorSets(units, true);
}

// `actual` agrees with `expected` to fifteen significant digits (relatively within 5e-15).
inline ::testing::AssertionResult relativelyNear(long double actual, long double expected)
{
    if (std::fabs(actual - expected) <= 5e-15L * std::fabs(expected))
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << std::setprecision(18) << "result " << actual << ", expected " << expected;
    return ::testing::AssertionFailure() << text.str();
}

// Every name is not empty and used once; every factor is a finite number above 0.
inline void expectDistinctNamesAndPositiveFactors(std::span<const Unit> units)
{
    std::set<std::string_view> names;
    for (const Unit &u : units) {
        SCOPED_TRACE(std::string(u.name));
        EXPECT_FALSE(u.name.empty());
        EXPECT_TRUE(names.insert(u.name).second) << "duplicate name";
        EXPECT_TRUE(std::isfinite(u.factor) && u.factor > 0);
    }
}

// `value` From units convert into `expected` To units as a factor conversion does it
// (value times the From factor over the To factor): to fifteen digits or, with
// `exact`, to the last bit. Both units must be in the list and of one group.
inline void expectConversion(std::span<const Unit> units, long double value, std::string_view from,
                             std::string_view to, long double expected, bool exact = false)
{
    SCOPED_TRACE(std::string(from) + " -> " + std::string(to));
    const Unit *fromUnit = findUnit(units, from);
    const Unit *toUnit = findUnit(units, to);
    ASSERT_NE(fromUnit, nullptr) << "no unit named \"" << from << "\"";
    ASSERT_NE(toUnit, nullptr) << "no unit named \"" << to << "\"";
    EXPECT_EQ(fromUnit->group, toUnit->group) << "units of different groups";
    const long double result = value * fromUnit->factor / toUnit->factor;
    if (exact)
        EXPECT_EQ(result, expected);
    else
        EXPECT_TRUE(relativelyNear(result, expected));
}

// A worked example of a table: `value` From units make `expected` To units.
struct Conversion {
    std::span<const Unit> (*table)();
    long double value;
    const char *from;
    const char *to;
    long double expected;
    bool exact = false;   // the result must be exactly the expected number
};

inline void expectConversions(const std::vector<Conversion> &cases)
{
    for (const Conversion &c : cases)
        expectConversion(c.table(), c.value, c.from, c.to, c.expected, c.exact);
}

// One group of a mixed list: its unit of factor 1 and its members' positions in list order.
struct Group {
    const char *base;
    std::vector<int> members;
};

// Group g + 1 of the list holds exactly groups[g].members, with its base unit among
// them at factor 1, and no unit is outside every group.
inline void expectGroups(std::span<const Unit> units, const std::vector<Group> &groups)
{
    std::map<int, std::vector<int>> found = groupsOf(units);
    size_t total = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g + 1);
        const std::vector<int> &members = found[int(g) + 1];
        EXPECT_EQ(members, groups[g].members);
        total += members.size();
        const int base = positionOf(units, groups[g].base);
        ASSERT_NE(base, 0) << groups[g].base;
        EXPECT_EQ(units[base - 1].group, int(g) + 1);
        EXPECT_EQ(units[base - 1].factor, 1.0L);
    }
    EXPECT_EQ(total, units.size()) << "a unit outside every group";
}

// Without a From unit (position 0) a factor conversion leaves the From factor as it
// was, and the To factor too in a mixed list; a plain list still takes the factor of
// To position 2.
inline void expectNoFromUnitLeavesTheFactors(std::span<const Unit> units, bool mixed)
{
    int kind = 0;
    long double fromFactor = -1, toFactor = -1;
    unitToCalc(units, 0, 2, FactorResult{kind, fromFactor, toFactor});
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(fromFactor, -1.0L);
    if (mixed)
        EXPECT_EQ(toFactor, -1.0L);
    else
        EXPECT_EQ(toFactor, units[1].factor);
}

} // namespace velmar::testing
