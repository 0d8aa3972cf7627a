#include "calculators/financial/inflation.h"

#include <gtest/gtest.h>

namespace velmar::financial {
namespace {

TEST(Inflation, TablesAsGiven)
{
    const PriceIndexTable &us = priceIndex(Country::UnitedStates);
    EXPECT_EQ(us.firstYear, 1800);
    EXPECT_EQ(us.values.size(), 205u);
    EXPECT_EQ(us.lastYear(), 2004);
    const PriceIndexTable &au = priceIndex(Country::Australian);
    EXPECT_EQ(au.firstYear, 1850);
    EXPECT_EQ(au.values.size(), 155u);
    EXPECT_EQ(au.lastYear(), 2004);
    const struct {
        Country country;
        int year;
        double value;
    } rows[] = {
        {Country::UnitedStates, 1800, 51},   {Country::UnitedStates, 1913, 29.7}, {Country::UnitedStates, 1902, 26},
        {Country::UnitedStates, 1967, 100},  {Country::UnitedStates, 1999, 499.1}, {Country::UnitedStates, 2004, 565.8},
        {Country::Australian, 1850, 53},     {Country::Australian, 1855, 103},    {Country::Australian, 1927, 89},
        {Country::Australian, 1950, 140},    {Country::Australian, 1989, 1714},   {Country::Australian, 2004, 2588},
    };
    for (const auto &r : rows)
        EXPECT_EQ(priceIndex(r.country).at(r.year), r.value) << r.year;
    EXPECT_FALSE(us.has(1799));
    EXPECT_FALSE(au.has(1849));
    EXPECT_FALSE(au.has(2005));
}

// The published U.S. CPI-U annual averages (BLS, 1982-84 = 100) rescaled to
// 1967 = 100 (1967: 33.4) agree with the table to its rounding.
TEST(Inflation, UnitedStatesTableAgreesWithPublishedCpi)
{
    const struct {
        int year;
        double cpi8284;
    } published[] = {{1913, 9.9},  {1920, 20.0}, {1930, 16.7}, {1940, 14.0},  {1950, 24.1},  {1960, 29.6},
                     {1970, 38.8}, {1980, 82.4}, {1990, 130.7}, {2000, 172.2}, {2004, 188.9}};
    for (const auto &p : published) {
        const double rescaled = p.cpi8284 * 100 / 33.4;
        EXPECT_NEAR(priceIndex(Country::UnitedStates).at(p.year), rescaled, rescaled * 0.004) << p.year;
    }
}

TEST(Inflation, WorkedExamples)
{
    long double result = 0;
    ASSERT_TRUE(buyingPower(Country::UnitedStates, 100, 1967, 2004, result));
    EXPECT_EQ(fixedText(result, 18, 2), "565.80");
    ASSERT_TRUE(buyingPower(Country::Australian, 100, 1950, 2000, result));
    EXPECT_EQ(fixedText(result, 18, 2), "1635.71");   // 100 * 2290 / 140
    ASSERT_TRUE(startingAmount(Country::UnitedStates, 565.8L, 1967, 2004, result));
    EXPECT_EQ(fixedText(result, 18, 2), "100.00");
    ASSERT_TRUE(startingAmount(Country::Australian, 1635.71L, 1950, 2000, result));
    EXPECT_EQ(fixedText(result, 18, 2), "100.00");
    // A year outside the table gives no value (and divides by nothing).
    EXPECT_FALSE(buyingPower(Country::Australian, 100, 1800, 2000, result));
    EXPECT_FALSE(startingAmount(Country::UnitedStates, 100, 1967, 2005, result));
}

TEST(Inflation, CountryOfASetting)
{
    EXPECT_EQ(countryOf(0), Country::UnitedStates);
    EXPECT_EQ(countryOf(1), Country::Australian);
    for (int outside : {-1, 2, 99})
        EXPECT_EQ(countryOf(outside), Country::UnitedStates) << outside;
}

TEST(Inflation, TapeLines)
{
    FieldTexts t{{"CountryCombo", "United States"}, {"DollarEdit", "100.00"}, {"PowerEdit", "565.80"},
                 {"FromYear", "1967"},              {"ToYear", "2004"}};
    const QStringList us = {" ",         "- U. S. Inflation -",     "United States Amount = $100.00", "in 1967",
                            "has the buying power of", "$565.80", "in 2004"};
    EXPECT_EQ(tapeLines(inflationTape(t)), us);
    t.set(QStringLiteral("CountryCombo"), QStringLiteral("Australian"));
    const QStringList au = tapeLines(inflationTape(t));
    EXPECT_EQ(au[1], QStringLiteral("- Australian Inflation -"));
    EXPECT_EQ(au[2], QStringLiteral("Australian Amount = $100.00"));
    EXPECT_EQ(inflationReport(t).clipboardLines(), au);
}

// The window's sheet: the lists open at the first and last year; a solution
// computes the other amount from the one shown, two decimals, both ways; an
// empty amount or one out of range empties the other.
TEST(Inflation, SolutionsOnTheSheet)
{
    Sheet s = designSheet(inflationDesign());
    EXPECT_EQ(s.text("FromYearCombo"), "1800");
    EXPECT_EQ(s.text("ToYearCombo"), "2004");
    EXPECT_EQ(s.text("AusToYearCombo"), "2004");
    EXPECT_EQ(s.text("DollarEdit"), "0.00");
    EXPECT_FALSE(inflationSolve(s, InflationDirection::None));

    s.setIndex("CountryCombo", 1);
    showCountryYears(s);
    s.setIndex("AusFromYearCombo", s.items("AusFromYearCombo").indexOf("1950"));
    s.setIndex("AusToYearCombo", s.items("AusToYearCombo").indexOf("2000"));
    s.type("DollarEdit", "100.004");
    EXPECT_TRUE(inflationSolve(s, InflationDirection::Power));
    EXPECT_EQ(s.text("DollarEdit"), "100.004") << "the amount typed is the user's";
    EXPECT_EQ(s.text("PowerEdit"), "1635.71");   // 100 * 2290 / 140
    const FieldTexts t = inflationTexts(s);
    EXPECT_EQ(t["DollarEdit"], "100.00") << "as the solution used it";
    EXPECT_EQ(t["FromYear"], "1950");
    EXPECT_EQ(t["ToYear"], "2000");

    s.type("PowerEdit", "2290");
    EXPECT_TRUE(inflationSolve(s, InflationDirection::Dollar));
    EXPECT_EQ(s.text("DollarEdit"), "140.00");

    for (const char *typed : {"", "-3", "abc"}) {
        s.type("PowerEdit", typed);
        EXPECT_FALSE(inflationSolve(s, InflationDirection::Dollar)) << typed;
        EXPECT_TRUE(s.isEmpty("DollarEdit")) << typed;
    }
}

} // namespace
} // namespace velmar::financial
