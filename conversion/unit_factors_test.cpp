// The conversion of a value by a kind and two factors, both ways, and the cases
// that give no result.

#include "conversion/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace velmar;

namespace {

constexpr auto None = std::nullopt;

struct ConvertCase {
    const char *what;
    ConversionFactors factors;
    long double value;
    Direction direction;
    std::optional<long double> expected;   // none: no result
};

} // namespace

TEST(UnitFactorsTest, ConvertsByTheKindInEitherDirection)
{
    using enum Direction;
    const ConvertCase cases[] = {
        {"foot to meter", {KindFactor, 0.3048L, 1.0L}, 10, Forward, 3.048L},
        {"meter back to foot", {KindFactor, 0.3048L, 1.0L}, 3.048L, Back, 10},
        {"no To factor", {KindFactor, 0.3048L, None}, 10, Forward, None},
        {"no From factor", {KindFactor, None, 1.0L}, 10, Back, None},
        {"a To factor of 0 divides nothing", {KindFactor, 2.0L, 0.0L}, 10, Forward, None},
        {"a From factor of 0 divides nothing back", {KindFactor, 0.0L, 2.0L}, 10, Back, None},
        {"a From factor of 0 multiplies", {KindFactor, 0.0L, 2.0L}, 10, Forward, 0},
        // Grade to degrees multiplies, degrees to grade divides; the To factor plays no part.
        {"grade to degrees", {KindMultiply, 0.9L, None}, 100, Forward, 90},
        {"back from degrees", {KindMultiply, 0.9L, None}, 90, Back, 100},
        {"degrees to grade", {KindDivide, 0.9L, None}, 90, Forward, 100},
        {"back to degrees", {KindDivide, 0.9L, None}, 100, Back, 90},
        {"multiply without a factor", {KindMultiply, None, None}, 1, Forward, None},
        {"custom factor 0, back", {KindMultiply, 0.0L, None}, 5, Back, None},
        {"custom factor 0, divide", {KindDivide, 0.0L, None}, 5, Forward, None},
        {"custom factor 0, multiply back", {KindDivide, 0.0L, None}, 5, Back, 0},
        // Temperature codes: 1 Celsius, 2 Fahrenheit, 3 Rankine, 4 Reaumur, 5 kelvin.
        {"boiling water", {KindTemperature, 1.0L, 2.0L}, 100, Forward, 212},
        {"back to Celsius", {KindTemperature, 1.0L, 2.0L}, 212, Back, 100},
        {"held at absolute zero", {KindTemperature, 1.0L, 2.0L}, -300, Forward, -459.67L},
        {"held at zero kelvin", {KindTemperature, 2.0L, 5.0L}, -1000, Forward, 0},
        {"no scale code", {KindTemperature, 1.0L, 6.0L}, 10, Forward, None},
        {"half a code", {KindTemperature, 1.5L, 2.0L}, 10, Forward, None},
        {"no To scale", {KindTemperature, 1.0L, None}, 10, Forward, None},
        // Interval codes: 1 Celsius, 2 Fahrenheit, 3 kelvin, 4 Rankine, 5 Reaumur.
        {"ten degrees Celsius wide", {KindTemperatureInterval, 1.0L, 2.0L}, 10, Forward, 18},
        {"an interval is not held", {KindTemperatureInterval, 3.0L, 1.0L}, -500, Forward, -500},
        {"back from Reaumur", {KindTemperatureInterval, 1.0L, 5.0L}, 8, Back, 10},
        {"an unknown kind", {0, 1.0L, 1.0L}, 1, Forward, None},
    };
    for (const ConvertCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<long double> result = convert(c.factors, c.value, c.direction);
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_NEAR(static_cast<double>(*result), static_cast<double>(*c.expected),
                        1e-15 * std::fabs(static_cast<double>(*c.expected)) + 1e-15);
        }
    }
}

// Points of kinds 1 to 3 lie at k times the value over the points per value, the
// input side x from the From field and y from the To field; nothing is drawn
// without a result, and point 0 is left alone.
TEST(UnitFactorsTest, GraphPointsFollowTheConversion)
{
    GraphPointArray points{};
    points[0] = {-1, -1};
    ASSERT_TRUE(fillGraphPoints({KindFactor, 0.3048L, 1.0L}, 10, Direction::Forward, 25, points));
    EXPECT_EQ(points[0].x, -1);
    EXPECT_NEAR(static_cast<double>(points[25].x), 10, 1e-15);
    EXPECT_NEAR(static_cast<double>(points[25].y), 3.048, 1e-14);
    EXPECT_NEAR(static_cast<double>(points[100].x), 40, 1e-14);

    ASSERT_TRUE(fillGraphPoints({KindFactor, 0.3048L, 1.0L}, 3.048L, Direction::Back, 25, points));
    EXPECT_NEAR(static_cast<double>(points[25].x), 10, 1e-14) << "x stays the From side";
    EXPECT_NEAR(static_cast<double>(points[25].y), 3.048, 1e-15);

    const GraphPointArray before = points;
    EXPECT_FALSE(fillGraphPoints({KindFactor, 0.3048L, 0.0L}, 10, Direction::Forward, 25, points));
    EXPECT_EQ(points[50].x, before[50].x);

    // A temperature graph starts at the absolute zero of the input scale.
    ASSERT_TRUE(fillGraphPoints({KindTemperature, 5.0L, 1.0L}, 300, Direction::Forward, 25, points));
    EXPECT_EQ(points[0].x, 0);
    EXPECT_NEAR(static_cast<double>(points[0].y), -273.15, 1e-12);
    EXPECT_NEAR(static_cast<double>(points[25].x), 300, 1e-12);
}
