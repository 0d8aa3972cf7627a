#include "calculators/engineering/engineering_fields.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velmar;
using namespace velmar::engineering;

namespace {

TEST(EngineeringFields, WrittenValuesAreReadBackAsShown)
{
    Fields f{{"A", 2}, {"B", 0}, {"C", 9}};
    f.set("A", 2.675L);        // halves round away from zero
    f.set("B", 1814.37L);
    f.set("C", 1.0L / 3);
    EXPECT_EQ(f.text("A"), "2.68");
    EXPECT_EQ(double(f["A"]), 2.68);
    EXPECT_EQ(f.text("B"), "1814");
    EXPECT_EQ(f["B"], 1814);
    EXPECT_EQ(f.text("C"), "0.333333333");
    EXPECT_EQ(f.text("A", QLatin1Char(',')), "2,68");
    EXPECT_EQ(f.takeWritten(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(f.takeWritten().isEmpty());
}

TEST(EngineeringFields, UndefinedResultsEmptyTheirFieldAndWhatFollows)
{
    Fields f{{"A", 2}, {"B", 2}};
    f.set("A", std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(f.isEmpty("A"));
    EXPECT_EQ(f.text("A"), "");
    f.set("B", f["A"] * 2);
    EXPECT_TRUE(f.isEmpty("B"));
    EXPECT_FALSE(known(f["B"]));
    EXPECT_FALSE(known(0));
    EXPECT_TRUE(known(-1));
}

TEST(EngineeringFields, TypedValueStandsAndIsNotRewritten)
{
    Fields f{{"A", 1}};
    f.set("A", 5);
    f.setTyped("A", 2.25L);
    EXPECT_EQ(f["A"], 2.25L) << "the field shows what was typed";
    EXPECT_TRUE(f.takeWritten().isEmpty());
}

TEST(EngineeringFields, TinyValuesInExponentFormWhereAsked)
{
    Fields f{{"A", 5}, {"B", 5}};
    f.setExponentWhenTiny("A");
    f.set("A", 1 / 17500000.0L);
    f.set("B", 1 / 17500000.0L);
    EXPECT_EQ(f.text("A"), "5.71429E-8");
    EXPECT_EQ(f.text("B"), "0.00000");
    EXPECT_NEAR(double(f["A"]), 5.71429e-8, 1e-20);
    f.set("A", 0.5L);
    EXPECT_EQ(f.text("A"), "0.50000") << "values the decimals can show stay fixed";
}

TEST(EngineeringFields, ReportNumbersInTheGeneralForm)
{
    const struct {
        const char *shown, *report;
    } cases[] = {{"3.000000000", "3"}, {"0.00", "0"}, {"125.00", "125"}, {"14.30000", "14.3"},
                 {"0.00001", "0.00001"}, {"0.000001000", "1E-6"}, {"10380.000", "10380"}, {"", ""},
                 {"-2.50", "-2.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(reportNumber(c.shown), c.report) << c.shown;
}

} // namespace
