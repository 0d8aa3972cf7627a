#pragma once
// Test support for the unit tables (tests only): one case table per category
// (unit_table_cases.cpp) that the tests of unit_tables_test.cpp run through, and
// the helpers they share.
//
// A category's case holds what is known about its list from outside the table: the
// number of units, names at given positions, the units of factor 1, the names that
// share one factor, the groups of a mixed list, the worked examples, and sample
// conversions taken from GNU units as an independent source.

#include "conversion/conversion_categories.h"
#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmar::testing {

// `value` From units make `expected` To units. Within fifteen digits (a relative
// 5e-15), to the last bit with `exact`, or within `tolerance` (relative) when it is
// set: a sample from another source whose figures the table rounds differently.
// `toPlace`, when set, is the To unit's place in the To list the From unit offers.
struct Example {
    long double value;
    const char *from;
    const char *to;
    long double expected;
    bool exact = false;
    int toPlace = 0;
    long double tolerance = 0;
};

// One group of a mixed list: its unit of factor 1 (null when none is named) and its
// members' positions in list order. Group g + 1 is groups[g].
struct Group {
    const char *base;
    std::vector<int> members;
};

// How the names of a list end: each name carries no blank at either end, or the
// list has so many names ending in 0, 1, 2 ... blanks (blanks belong to the name).
struct NameEnds {
    bool noBlankAtEitherEnd = false;
    // How many names end in 0, 1, 2 ... blanks, in that order (a vector, not a
    // map: GCC's flow analysis takes a map inside these large aggregate tables
    // for uninitialised); empty: not checked.
    std::vector<std::pair<std::size_t, int>> trailingBlanks;
};

struct CategoryCase {
    int id;                                                   // the category id
    std::size_t count;                                        // units in the factor table
    std::vector<std::pair<int, const char *>> namesAt;        // 1-based position, exact name
    std::vector<const char *> baseUnits;                      // names of factor 1
    bool onlyTheseAtFactorOne = false;                        // and no other unit has factor 1
    std::vector<std::pair<const char *, long double>> factors;   // names with their exact factor
    std::optional<std::set<std::vector<int>>> synonyms;       // positions sharing a factor (within groups)
    bool synonymsAcrossGroups = false;                        // counted over the whole list instead
    std::vector<std::vector<const char *>> sameSize;          // names that convert 1 into 1 among themselves
    std::vector<Group> groups;                                // empty: a plain list, every group 0
    NameEnds names;
    std::vector<Example> examples;                            // worked examples
    std::vector<Example> independent;                         // from GNU units
};

// Test names and failure messages name a case by its category.
inline void PrintTo(const CategoryCase &c, std::ostream *os)
{
    const ConversionCategoryInfo *info = conversionCategory(c.id);
    *os << (info ? std::string(info->buttonCaption) : "category " + std::to_string(c.id));
}

// The case tables of the 26 unit categories of the main window.
const std::vector<CategoryCase> &unitTableCases();

// Positions first to last, and lists of positions joined in order.
inline std::vector<int> positions(int first, int last)
{
    std::vector<int> result;
    for (int p = first; p <= last; ++p)
        result.push_back(p);
    return result;
}

inline std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> result;
    for (const auto &part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

// A category's title for SCOPED_TRACE and its units.
inline std::string categoryTitle(int id)
{
    const ConversionCategoryInfo *c = conversionCategory(id);
    return c ? std::string(c->buttonCaption) : "category " + std::to_string(id);
}

inline std::span<const Unit> categoryUnits(int id)
{
    const ConversionCategoryInfo *c = conversionCategory(id);
    return c && c->units ? c->units() : std::span<const Unit>();
}

// 1-based position of the unit with exactly this name, 0 when there is none.
inline int positionOf(std::span<const Unit> units, std::string_view name)
{
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].name() == name)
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
    for (std::size_t i = 0; i < units.size(); ++i)
        groups[units[i].group].push_back(int(i) + 1);
    return groups;
}

// Positions (1-based) that hold one factor together within one group (or, with
// `acrossGroups`, anywhere in the list), each set in list order. In a plain list
// every unit is of group 0.
inline std::set<std::vector<int>> sharedFactorSets(std::span<const Unit> units, bool acrossGroups = false)
{
    std::map<std::pair<int, long double>, std::vector<int>> byFactor;
    for (std::size_t i = 0; i < units.size(); ++i)
        byFactor[{acrossGroups ? 0 : units[i].group, units[i].factor}].push_back(int(i) + 1);
    std::set<std::vector<int>> shared;
    for (const auto &[key, positions] : byFactor)
        if (positions.size() > 1)
            shared.insert(positions);
    return shared;
}

// `actual` agrees with `expected` within a relative `tolerance` (default: fifteen
// significant digits).
inline ::testing::AssertionResult relativelyNear(long double actual, long double expected,
                                                 long double tolerance = 5e-15L)
{
    if (std::fabs(actual - expected) <= tolerance * std::fabs(expected))
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << std::setprecision(18) << "result " << actual << ", expected " << expected << " (relative "
         << std::fabs(actual - expected) / std::fabs(expected) << ")";
    return ::testing::AssertionFailure() << text.str();
}

} // namespace velmar::testing
