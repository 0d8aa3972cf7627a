#include "calculators/construction/concrete.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// The text a result field of two decimals shows.
std::string shown(long double v)
{
    return formatFieldValue(v, 2);
}

TEST(Concrete, FeetAndInchesMakeFeet)
{
    EXPECT_DOUBLE_EQ(double(feetFromFeetAndInches(10, 6)), 10.5);
    EXPECT_DOUBLE_EQ(double(feetFromFeetAndInches(1, 18)), 2.5) << "inches beyond 12 are taken as they are";
    EXPECT_DOUBLE_EQ(double(feetFromFeetAndInches(0, 4)), 1.0 / 3.0);
}

TEST(Concrete, ImperialVolumeFromTheStoredRows)
{
    struct Edit {
        ConcreteRow row;
        long double feet, inches;
    };
    struct Case {
        const char *name;
        std::vector<Edit> edits;
        const char *yards;   // shown after the last edit
    };
    const Case cases[] = {
        {"10 ft 6 in by 20 ft by 4 in", {{ConcreteRow::Width, 10, 6}, {ConcreteRow::Length, 20, 0}, {ConcreteRow::Depth, 0, 4}}, "2.59"},
        {"only the width", {{ConcreteRow::Width, 10, 6}}, "0.00"},
        {"inches beyond 12", {{ConcreteRow::Width, 1, 18}, {ConcreteRow::Length, 27, 0}, {ConcreteRow::Depth, 1, 0}}, "2.50"},
        {"a row edited again replaces its value", {{ConcreteRow::Width, 3, 0}, {ConcreteRow::Length, 9, 0}, {ConcreteRow::Depth, 1, 0}, {ConcreteRow::Width, 6, 0}}, "2.00"},
        {"large values are used", {{ConcreteRow::Width, 100000, 0}, {ConcreteRow::Length, 27, 0}, {ConcreteRow::Depth, 1, 0}}, "100000.00"},
    };
    for (const Case &c : cases) {
        ConcreteImperial concrete;
        long double yards = -1;
        for (const Edit &e : c.edits)
            yards = concrete.enterRow(e.row, e.feet, e.inches);
        EXPECT_EQ(shown(yards), c.yards) << c.name;
    }
}

TEST(Concrete, ClearForgetsTheStoredRows)
{
    ConcreteImperial concrete;
    concrete.enterRow(ConcreteRow::Width, 10, 0);
    concrete.enterRow(ConcreteRow::Length, 10, 0);
    concrete.clear();
    EXPECT_EQ(shown(concrete.enterRow(ConcreteRow::Depth, 3, 0)), "0.00");
    EXPECT_EQ(concrete.dimension(ConcreteRow::Width), 0);
}

TEST(Concrete, MetricVolume)
{
    EXPECT_EQ(shown(cubicMeters(2, 3, 0.15L)), "0.90");
    EXPECT_EQ(shown(cubicMeters(0, 3, 0.15L)), "0.00");
    EXPECT_EQ(shown(cubicMeters(-2, 3, 1)), "-6.00");
}

TEST(Concrete, ImperialReportLines)
{
    const Report r = concreteReport({{"ConcreteTabPage", "ImperialTabSheet"}, {"WFeetEdit", "10"}, {"WInchesEdit", "6.0"},
                                     {"LFeetEdit", "20"}, {"LInchesEdit", "0.0"}, {"DFeetEdit", "0"},
                                     {"DInchesEdit", "4.0"}, {"CubicYardsEdit", "2.59"}});
    const QStringList data = {" Width : 10 feet 6.0 inches", " Length : 20 feet 0.0 inches",
                              " Depth : 0 feet 4.0 inches", " Cubic Yards : 2.59"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" CONCRETE CALCULATOR (IMPERIAL)"} + data);
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, '*'), " ", "Concrete Calculator Results (Imperial)", " "} + data));
    EXPECT_EQ(r.textFileLines(), (QStringList{" CONCRETE CALCULATOR (IMPERIAL)", " "} + data));
    EXPECT_EQ(r.printerLines(), (QStringList{" -------- CONCRETE CALCULATOR (IMPERIAL) -------- ", " "} + data));
}

TEST(Concrete, MetricReportLines)
{
    const Report r = concreteReport({{"ConcreteTabPage", "MetricTabSheet"}, {"WMetersEdit", "2.000"},
                                     {"LMetersEdit", "3.000"}, {"DMetersEdit", "0.150"}, {"CubicMeters", "0.90"}});
    const QStringList data = {" Width : 2.000 meters", " Length : 3.000 meters", " Depth : 0.150 meters",
                              " Cubic Meters : 0.90"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" CONCRETE CALCULATOR (METRIC)"} + data);
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, '*'), " ", "Concrete Calculator Results (Metric)", " "} + data));
    EXPECT_EQ(r.textFileLines(), (QStringList{" CONCRETE CALCULATOR (METRIC)", " "} + data));
    EXPECT_EQ(r.printerLines(), (QStringList{" -------- CONCRETE CALCULATOR (METRIC) -------- ", " "} + data));
}

} // namespace
