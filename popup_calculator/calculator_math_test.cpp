#include "popup_calculator/calculator_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
namespace {

TEST(RaiseToPower, FollowsTheSignRulesOfTheCalculatorFamily)
{
    EXPECT_EQ(RaiseToPower(2, 10), 1024.0L);
    EXPECT_EQ(RaiseToPower(0, 0), 0.0L);            // a zero base gives 0, also for exponent 0
    EXPECT_EQ(RaiseToPower(0, -1), 0.0L);
    EXPECT_EQ(RaiseToPower(-3, 0), 1.0L);
    EXPECT_EQ(RaiseToPower(-2, 3), -8.0L);          // whole exponent: signed power
    EXPECT_EQ(RaiseToPower(-2, 2), 4.0L);
    EXPECT_NEAR(static_cast<double>(RaiseToPower(10, -2)), 0.01, 1e-18);
    // Not a whole exponent: the cosine rule, (-8)^(1/3) = 2 cos(pi/3) = 1.
    EXPECT_NEAR(static_cast<double>(RaiseToPower(-8, 1.0L / 3)), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(RaiseToPower(2, 0.5L)), std::sqrt(2.0), 1e-15);
    EXPECT_TRUE(std::isinf(RaiseToPower(10, 5000)));   // leaves the range: the caller decides
}

TEST(Counting, FactorialsAreExactAndEndAtTheExtendedRange)
{
    long double r = -1;
    ASSERT_EQ(factorial(0, r), CountStatus::Ok);
    EXPECT_EQ(r, 1.0L);
    ASSERT_EQ(factorial(20, r), CountStatus::Ok);
    EXPECT_EQ(r, 2432902008176640000.0L);
    ASSERT_EQ(factorial(1754, r), CountStatus::Ok);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_EQ(factorial(1755, r), CountStatus::Overflow);
    EXPECT_EQ(factorial(1e30L, r), CountStatus::Overflow);
    EXPECT_EQ(factorial(-1, r), CountStatus::NotCountable);
    EXPECT_EQ(factorial(2.5L, r), CountStatus::Fraction);
}

TEST(Counting, PermutationsAndCombinationsNeedNoFullFactorials)
{
    struct Case {
        long double n, k;
        long double perm, comb;
    };
    const Case cases[] = {
        {5, 2, 20, 10},
        {52, 5, 311875200, 2598960},
        {10, 0, 1, 1},
        {10, 10, 3628800, 1},
        {1755, 1, 1755, 1755},
        {3000, 2, 8997000, 4498500},
    };
    for (const Case &c : cases) {
        long double r = 0;
        ASSERT_EQ(permutations(c.n, c.k, r), CountStatus::Ok) << static_cast<double>(c.n);
        EXPECT_EQ(r, c.perm) << static_cast<double>(c.n) << " P " << static_cast<double>(c.k);
        ASSERT_EQ(combinations(c.n, c.k, r), CountStatus::Ok);
        EXPECT_EQ(r, c.comb) << static_cast<double>(c.n) << " C " << static_cast<double>(c.k);
    }
    long double r = 0;
    ASSERT_EQ(combinations(1000, 500, r), CountStatus::Ok);
    EXPECT_NEAR(static_cast<double>(r / 2.702882409454365e299L), 1.0, 1e-13);
    EXPECT_EQ(combinations(1000000, 500000, r), CountStatus::Overflow);
    EXPECT_EQ(permutations(1e300L, 1e300L, r), CountStatus::Overflow);
    EXPECT_EQ(permutations(5.5L, 2, r), CountStatus::Fraction);
    EXPECT_EQ(combinations(5, 2.5L, r), CountStatus::Fraction);
    EXPECT_EQ(permutations(2, 5, r), CountStatus::NotCountable);
    EXPECT_EQ(combinations(-5, 2, r), CountStatus::NotCountable);
    EXPECT_EQ(permutations(5, -1, r), CountStatus::NotCountable);
}

TEST(Trigonometry, SpecialAnglesAreExactInDegreesAndGrads)
{
    struct Case {
        long double angle;
        AngleMode mode;
        long double sine, cosine;
    };
    const Case cases[] = {
        {30, AngleMode::Deg, 0.5L, std::cos(30 * 3.14159265358979323846264L / 180)},
        {90, AngleMode::Deg, 1, 0},
        {150, AngleMode::Deg, 0.5L, std::cos(150 * 3.14159265358979323846264L / 180)},
        {180, AngleMode::Deg, 0, -1},
        {210, AngleMode::Deg, -0.5L, std::cos(210 * 3.14159265358979323846264L / 180)},
        {-90, AngleMode::Deg, -1, 0},
        {60, AngleMode::Deg, std::sin(60 * 3.14159265358979323846264L / 180), 0.5L},
        {720 + 30, AngleMode::Deg, 0.5L, std::cos(30 * 3.14159265358979323846264L / 180)},
        {100, AngleMode::Gra, 1, 0},
        {300, AngleMode::Gra, -1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(static_cast<double>(sineIn(c.angle, c.mode) - c.sine), 0.0, 1e-18)
            << static_cast<double>(c.angle);
        EXPECT_NEAR(static_cast<double>(cosineIn(c.angle, c.mode) - c.cosine), 0.0, 1e-18)
            << static_cast<double>(c.angle);
    }
    // Exactness, not just nearness, where the display needs it.
    EXPECT_EQ(sineIn(30, AngleMode::Deg), 0.5L);
    EXPECT_EQ(cosineIn(90, AngleMode::Deg), 0.0L);
    EXPECT_EQ(tangentIn(45, AngleMode::Deg), 1.0L);
    EXPECT_EQ(tangentIn(-135, AngleMode::Deg), 1.0L);
    EXPECT_EQ(tangentIn(50, AngleMode::Gra), 1.0L);
    EXPECT_TRUE(std::isinf(tangentIn(90, AngleMode::Deg)));
    EXPECT_NEAR(static_cast<double>(sineIn(1, AngleMode::Rad)), std::sin(1.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(sineIn(360e6L + 17, AngleMode::Deg)), std::sin(17 * M_PI / 180 + 0.0), 1e-12)
        << "whole turns are taken off exactly";
}

TEST(Trigonometry, ArcFunctionsGiveExactAnglesAtTheirSpecialArguments)
{
    EXPECT_EQ(arcSineIn(0.5L, AngleMode::Deg), 30.0L);
    EXPECT_EQ(arcSineIn(-1, AngleMode::Deg), -90.0L);
    EXPECT_EQ(arcCosineIn(-0.5L, AngleMode::Deg), 120.0L);
    EXPECT_EQ(arcCosineIn(0, AngleMode::Gra), 100.0L);
    EXPECT_EQ(arcTangentIn(1, AngleMode::Deg), 45.0L);
    EXPECT_EQ(arcTangentIn(-1, AngleMode::Gra), -50.0L);
    EXPECT_NEAR(static_cast<double>(arcSineIn(0.5L, AngleMode::Gra)), 200.0 / 6, 1e-13);
    EXPECT_NEAR(static_cast<double>(arcSineIn(0.5L, AngleMode::Rad)), M_PI / 6, 1e-15);
    EXPECT_TRUE(std::isnan(arcSineIn(2, AngleMode::Deg)));
}

} // namespace
} // namespace velmar
