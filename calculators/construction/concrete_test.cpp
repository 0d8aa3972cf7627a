#include "calculators/construction/concrete.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::construction;

namespace {

struct Typed {
    const char *field;
    const char *text;
};

// The window's sheet as it opens, typed into key by key: each typed field runs
// its page's handler, as a key release in it does.
Sheet typed(const std::vector<Typed> &keys)
{
    Sheet s = designSheet(concreteDesign());
    for (const Typed &k : keys) {
        const QString name = QString::fromLatin1(k.field);
        s.type(name, QString::fromLatin1(k.text));
        s.typing(name);
        if (name.contains(QLatin1String("Meters")))
            concreteMetricKeyUp(s);
        else
            concreteImperialKeyUp(s);
        s.typing(QString());
    }
    return s;
}

TEST(Concrete, OpensWithZeroDimensionsAndNoVolume)
{
    const Sheet s = designSheet(concreteDesign());
    EXPECT_EQ(s.text("WFeetEdit"), "0");
    EXPECT_EQ(s.text("WInchesEdit"), "0.0");
    EXPECT_EQ(s.text("DMetersEdit"), "0.000");
    EXPECT_EQ(s.text("CubicYardsEdit"), "");
    EXPECT_EQ(s.text("CubicMeters"), "");
}

TEST(Concrete, VolumesAsTyped)
{
    // Independent values: GNU units "10.5 ft * 20 ft * 4 in" "yd^3" = 2.5925926;
    // "2 m * 3 m * 0.15 m" "m^3" = 0.9; "12 ft * 9 ft * 1 ft" "yd^3" = 4.
    const struct {
        const char *what;
        std::vector<Typed> keys;
        const char *yards;
        const char *meters;
    } cases[] = {
        {"10 ft 6 in by 20 ft by 4 in", {{"WFeetEdit", "10"}, {"WInchesEdit", "6"}, {"LFeetEdit", "20"}, {"DInchesEdit", "4"}},
         "2.59", ""},
        {"only the width", {{"WFeetEdit", "10"}, {"WInchesEdit", "6"}}, "0.00", ""},
        {"12 by 9 by 1 ft", {{"WFeetEdit", "12"}, {"LFeetEdit", "9"}, {"DFeetEdit", "1"}}, "4.00", ""},
        {"12 inches are a foot", {{"WInchesEdit", "12"}, {"LFeetEdit", "27"}, {"DFeetEdit", "1"}}, "1.00", ""},
        {"the largest structure", {{"WFeetEdit", "10000"}, {"LFeetEdit", "10000"}, {"DFeetEdit", "10000"}},
         "37037037037.04", ""},
        {"metric", {{"WMetersEdit", "2"}, {"LMetersEdit", "3"}, {"DMetersEdit", "0.15"}}, "", "0.90"},
        {"metric with a zero", {{"WMetersEdit", "2"}, {"LMetersEdit", "3"}}, "", "0.00"},
    };
    for (const auto &c : cases) {
        const Sheet s = typed(c.keys);
        EXPECT_EQ(s.text("CubicYardsEdit"), c.yards) << c.what;
        EXPECT_EQ(s.text("CubicMeters"), c.meters) << c.what;
    }
}

TEST(Concrete, NoVolumeFromAMissingOrImpossibleDimension)
{
    const struct {
        const char *what;
        std::vector<Typed> keys;
    } cases[] = {
        {"a negative volume: width -2 ft", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WFeetEdit", "-2"}}},
        {"inches beyond the foot", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WInchesEdit", "18"}}},
        {"more than 10,000 ft", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WFeetEdit", "10001"}}},
        {"an emptied field", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WInchesEdit", ""}}},
        {"letters", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WFeetEdit", "abc"}}},
        {"1e300", {{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WFeetEdit", "1e300"}}},
    };
    for (const auto &c : cases) {
        const Sheet s = typed(c.keys);
        EXPECT_EQ(s.text("CubicYardsEdit"), "") << c.what;
    }
    const Sheet metric = typed({{"WMetersEdit", "2"}, {"LMetersEdit", "3"}, {"DMetersEdit", "-0.15"}});
    EXPECT_EQ(metric.text("CubicMeters"), "") << "a negative depth";
    // Mended, the volume comes back.
    const Sheet mended = typed({{"LFeetEdit", "20"}, {"DFeetEdit", "1"}, {"WFeetEdit", "-2"}, {"WFeetEdit", "2"}});
    EXPECT_EQ(mended.text("CubicYardsEdit"), "1.48");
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
