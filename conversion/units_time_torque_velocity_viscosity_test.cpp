// Unit tables of Time, Torque, Velocity and Viscosity.

#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace velmar {
namespace {

using namespace velmar::testing;

struct Category {
    const char *name;
    std::span<const Unit> units;
};

const Category time{"Time", timeUnits()};
const Category torque{"Torque", torqueUnits()};
const Category velocity{"Velocity", velocityUnits()};
const Category viscosity{"Viscosity", viscosityUnits()};

std::vector<int> positions(int first, int last)
{
    std::vector<int> result;
    for (int p = first; p <= last; ++p)
        result.push_back(p);
    return result;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> result;
    for (const auto &part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

TEST(TimeTorqueVelocityViscosityUnits, ListsHaveTheirSizeDistinctNamesAndPositiveFactors)
{
    const struct {
        Category category;
        size_t count;
    } cases[] = {{time, 47}, {torque, 12}, {velocity, 58}, {viscosity, 25}};

    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        EXPECT_EQ(c.category.units.size(), c.count);
        expectDistinctNamesAndPositiveFactors(c.category.units);
    }
}

TEST(TimeTorqueVelocityViscosityUnits, GroupsHoldTheirMembersInListOrder)
{
    for (const Unit &unit : time.units)
        EXPECT_EQ(unit.group, 0) << unit.name;

    const struct {
        Category category;
        std::map<int, std::vector<int>> groups;
    } cases[] = {
        {torque, {{1, positions(1, 9)}, {2, positions(10, 12)}}},
        {velocity,
         {{1, joined({{1}, positions(4, 47), positions(55, 58)})}, {2, joined({{2, 3}, positions(48, 54)})}}},
        {viscosity,
         {{1, {1, 22}},
          {2, {2, 4, 5, 15, 16, 17, 18, 19, 20, 21, 23}},
          {3, joined({{3}, positions(6, 14), {24, 25}})}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        EXPECT_EQ(groupsOf(c.category.units), c.groups);
    }

    EXPECT_EQ(toListPositions(torque.units, 10), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(toListPositions(velocity.units, 53), joined({{2, 3}, positions(48, 54)}));
}

TEST(TimeTorqueVelocityViscosityUnits, ConvertsTheWorkedExamples)
{
    const struct {
        const Category &category;
        long double value;
        const char *from;
        const char *to;
        long double expected;
    } cases[] = {
        {time, 1, "week", "day (d) (mean solar)", 7},
        {time, 1, "year (yr) (365 days)", "day (d) (mean solar)", 365},
        {time, 1, "hour (h) (mean solar)", "second (s)", 3600},
        {torque, 1, "newton meter (N•m)", "newton centimeter (N•cm)", 100},
        {torque, 3, "foot pound per inch (lbf•ft/in)", "foot pound per inch (lbf•ft/in)", 3},
        {velocity, 1, "kilometer per second (km/s)", "meter per second (m/s)", 1000},
        {velocity, 1, "yard per second (yd/s)", "yard per hour (yd/h)", 3600},
        {velocity, 1, "yard per second (yd/s)", "yard per minute (yd/min)", 60},
        {velocity, 1, "revolutions per minute (rpm or r/min)", "radian per second (rad/s)", 0.104719799520014L},
        {velocity, 1, "kilometer per hour (km/h)", "meter per second (m/s)", 0.277777777777778L},
        {viscosity, 1, "poise (P)", "centipoise (cP) (dynamic viscosity)", 100},
        {viscosity, 47.88026L, "pascal second (Pa•s)", "slug per foot-second (slug/[ft•s])", 1},
        {viscosity, 47.88026L, "slug per foot-second (slug/[ft•s])", "slug per foot-second (slug/[ft•s])", 47.88026L},
        {viscosity, 1, "rhe", "1 per pascal second (1/[Pa•s])", 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        expectConversion(c.category.units, c.value, c.from, c.to, c.expected);
    }
}

TEST(TimeTorqueVelocityViscosityUnits, NamesOfOneSizeConvertOneIntoOne)
{
    const struct {
        const Category &category;
        std::vector<const char *> names;
    } cases[] = {
        {time, {"centisecond (cs)", "jiffy", "tick"}},
        {time, {"microsecond (µs)", "sigma"}},
        {time, {"sennight", "week"}},
        {velocity, {"benz", "meter per second (m/s)"}},
        {velocity, {"centimeter per second (cm/s)", "kyne"}},
        {viscosity, {"gram per centimeter-second (gm/[cm•s])", "poise (P)"}},
        {viscosity, {"poundal-second per square foot ([poundal•s]/ft²)", "pound per foot-second (lb/[ft•s])"}},
        {viscosity, {"centistoke (cSt) (kinematic viscosity)", "square millimeter per second (mm²/s)"}},
        {viscosity, {"square centimeter per second (cm²/s)", "stoke (St)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        for (const char *from : c.names)
            for (const char *to : c.names)
                expectConversion(c.category.units, 1, from, to, 1);
    }
}

TEST(TimeTorqueVelocityViscosityUnits, ToPositionCountsWithinTheGroup)
{
    int kind = 0;
    long double fromFactor = 0, toFactor = 0;
    const FactorResult out{kind, fromFactor, toFactor};

    // From 53 "revolutions per minute (rpm or r/min)", to-position 5 is 50 "radian per second (rad/s)".
    unitToCalc(velocity.units, 53, 5, out);
    EXPECT_EQ(kind, KindFactor);
    EXPECT_TRUE(relativelyNear(1 * fromFactor / toFactor, 0.104719799520014L)) << "rpm -> rad/s";

    // From 15 "pascal second (Pa•s)", to-position 11 is 23 "slug per foot-second (slug/[ft•s])".
    unitToCalc(viscosity.units, 15, 11, out);
    EXPECT_TRUE(relativelyNear(47.88026L * fromFactor / toFactor, 1)) << "Pa•s -> slug/(ft•s)";

    // From 10 "foot pound per inch (lbf•ft/in)": its group has three members, so 4 changes nothing.
    toFactor = 42;
    unitToCalc(torque.units, 10, 4, out);
    EXPECT_EQ(fromFactor, 53.37866000001L);
    EXPECT_EQ(toFactor, 42);
}

} // namespace
} // namespace velmar
