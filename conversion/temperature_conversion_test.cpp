#include "conversion/temperature_conversion.h"

#include "conversion/calculation.h"
#include "conversion/conversion_categories.h"
#include "core/conversion_globals.h"
#include "core/logic_globals_guard_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velmar;

namespace {

enum Scale { C = 1, F = 2, R = 3, Re = 4, K = 5 };            // codes of kind 4
enum Interval { IC = 1, IF = 2, IK = 3, IR = 4, IRe = 5 };    // codes of kind 5

// The result as the Calculation window shows it with 15 decimal places.
std::string shown(long double v)
{
    velmar::testing::LogicGlobalsGuard globals;
    DecimalPlaces = 15;
    ThousandsSeparator = false;
    return formatCalculationResult(v, '.').toStdString();
}

void expectNear(long double actual, long double expected)
{
    EXPECT_LE(std::fabs(actual - expected), 1e-12L * std::max<long double>(1, std::fabs(expected)))
        << double(actual) << " vs " << double(expected);
}

} // namespace

TEST(TemperatureConversionTest, ReadingsBetweenScalesAndTheirFloors)
{
    const struct {
        int from, to;
        long double value;
        const char *expected;   // as the window shows it
    } cases[] = {
        {C, F, 0, "32.0000000000000"},
        {C, R, 0, "491.670000000000"},
        {C, Re, 0, "0.00000000000000"},
        {C, K, 0, "273.150000000000"},
        {C, F, 100, "212.000000000000"},
        {C, K, -273.15L, "0.00000000000000"},
        {C, K, -273.16L, "0.00000000000000"},      // -0.01 K held at 0
        {K, C, 0, "-273.15000000000"},            // above the Celsius floor
        {F, C, -500, "-273.16000000000"},         // about -295.56 held at -273.16
        {F, K, -500, "0.00000000000000"},
        {C, Re, -300, "-218.53000000000"},        // -240 held at -218.53
        {F, R, -500, "0.00000000000000"},
        {C, C, -300, "-273.16000000000"},         // same scale, still held
        {F, F, -460, "-459.67000000000"},
        {Re, C, 80, "100.000000000000"},
        {R, F, 0, "-459.67000000000"},
        {K, F, 0, "-459.67000000000"},
        {K, Re, 373.15L, "80.0000000000000"},
        {F, Re, 212, "80.0000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " of " + std::to_string(double(c.value)));
        long double result = 12345;
        GraphPointArray points{};
        ASSERT_TRUE(convertTemperatureScales(c.from, c.to, c.value, 25, true, result, points));
        EXPECT_EQ(shown(result), c.expected);
    }
}

TEST(TemperatureConversionTest, IntervalsAreFactorsWithoutFloor)
{
    const struct {
        int from, to;
        long double value;
        const char *expected;
    } cases[] = {
        {IC, IF, 10, "18.0000000000000"},
        {IC, IK, 10, "10.0000000000000"},
        {IF, IC, 9, "5.00000000000000"},
        {IRe, IC, 1, "1.250000000000000"},
        {IRe, IF, 1, "2.250000000000000"},
        {IC, IF, -10, "-18.000000000000"},
        {IF, IRe, 9, "4.00000000000000"},
        {IR, IK, 9, "5.00000000000000"},
        {IK, IR, 5, "9.00000000000000"},
        {IC, IRe, 100, "80.0000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        long double result = 0;
        GraphPointArray points{};
        ASSERT_TRUE(convertTemperatureIntervals(c.from, c.to, c.value, 25, true, result, points));
        EXPECT_EQ(shown(result), c.expected);
    }
}

// The graph starts at absolute zero of the input scale and reaches the value at
// point N; the other side is not clamped.
TEST(TemperatureConversionTest, GraphPointsOfAReading)
{
    GraphPointArray points{};
    long double result = 0;
    ASSERT_TRUE(convertTemperatureScales(C, F, 20, 25, true, result, points));
    expectNear(points[0].x, -273.16L);
    expectNear(points[0].y, -459.688L);
    expectNear(points[25].x, 20);
    expectNear(points[25].y, 68);
    expectNear(points[100].x, 899.48L);
    expectNear(points[100].y, 1651.064L);

    // Backward: the input is the To side (y); x stays the From unit.
    ASSERT_TRUE(convertTemperatureScales(F, C, 68, 25, false, result, points));
    expectNear(result, 20);
    expectNear(points[0].y, -459.67L);
    expectNear(points[0].x, -273.15L);   // unclamped
    expectNear(points[25].y, 68);
    expectNear(points[25].x, 20);
}

TEST(TemperatureConversionTest, GraphPointsOfAnInterval)
{
    GraphPointArray points{};
    long double result = 0;
    ASSERT_TRUE(convertTemperatureIntervals(IC, IF, 10, 25, true, result, points));
    expectNear(points[0].x, 0.4L);
    expectNear(points[0].y, 0.72L);
    expectNear(points[100].x, 40.4L);
    expectNear(points[100].y, 72.72L);
}

// A factor that holds no scale code (no unit chosen) computes nothing.
TEST(TemperatureConversionTest, MissingScaleLeavesResultAndPoints)
{
    GraphPointArray points{};
    points[7] = {1, 2};
    long double result = 42;
    EXPECT_FALSE(convertTemperatureScales(0, F, 20, 25, true, result, points));
    EXPECT_FALSE(convertTemperatureScales(C, 6, 20, 25, true, result, points));
    EXPECT_FALSE(convertTemperatureIntervals(IC, 0, 20, 25, true, result, points));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(points[7].x, 1);
    EXPECT_EQ(points[7].y, 2);
    EXPECT_EQ(scaleCode(2.5L), 0);
    EXPECT_EQ(scaleCode(0), 0);
    EXPECT_EQ(scaleCode(5), 5);
}

// The window's To field converts back through the same routines: a reading typed
// in the To unit is held at the floor of the From unit, an interval is not.
TEST(TemperatureConversionTest, TheToFieldConvertsBack)
{
    velmar::testing::LogicGlobalsGuard globals;
    DecimalPlaces = 15;
    ThousandsSeparator = false;
    const auto back = [](int category, int fromRow, int toRow, const char *typed) {
        Calculation calc(category, '.');
        calc.chooseFromRow(fromRow);
        calc.chooseToRow(toRow);
        return calc.convertToField(QString::fromLatin1(typed)).otherText.toStdString();
    };
    EXPECT_EQ(back(TemperatureCategory, C - 1, F - 1, "-1000"), "-273.16000000000");
    EXPECT_EQ(back(TemperatureCategory, C - 1, F - 1, "212"), "100.000000000000");
    EXPECT_EQ(back(TemperatureIntervalCategory, IC - 1, IF - 1, "18"), "10.0000000000000");
    EXPECT_EQ(back(TemperatureIntervalCategory, IC - 1, IF - 1, "-18"), "-10.000000000000");
}
