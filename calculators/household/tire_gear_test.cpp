#include "calculators/household/household_testing.h"
#include "calculators/household/tire_gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

struct Case {
    const char *what;
    Keys typed;
    Texts shown;
};

Sheet tireTyped(const Keys &keys)
{
    Sheet s = designSheet(tireGearDesign());
    typeKeys(s, keys, tireKeyUp);
    return s;
}

const Case Cases[] = {
    {"gear: speed from rpm, diameter and ratio", {{"GRRPM", 2000}, {"GRTDIn", 26}, {"GRTR", 3.73L}},
     {{"GRMPH", "41"}, {"GRKPH", "66"}, {"GRTDCm", "66.0"}}},
    {"gear: km/h typed enters as whole mph", {{"GRKPH", 100}}, {{"GRMPH", "62"}}},
    {"gear: ratio from speed, diameter and rpm", {{"GRMPH", 62}, {"GRTDIn", 26}, {"GRRPM", 3000}},
     {{"GRTR", "3.74"}}},
    {"gear: rpm from speed, diameter and ratio", {{"GRMPH", 41}, {"GRTDIn", 26}, {"GRTR", 3.73L}},
     {{"GRRPM", "1976"}}},
    {"gear: diameter from speed, rpm and ratio", {{"GRMPH", 41}, {"GRRPM", 2000}, {"GRTR", 3.73L}},
     {{"GRTDIn", "25.7"}, {"GRTDCm", "65.3"}}},
    {"gear: diameter in cm", {{"GRTDCm", 66}}, {{"GRTDIn", "26.0"}}},
    {"actual speed from indicated, old and new", {{"ASIS", 60}, {"ASOTD", 26}, {"ASNTD", 28}}, {{"ASAS", "65"}}},
    {"new diameter", {{"ASAS", 65}, {"ASIS", 60}, {"ASOTD", 26}}, {{"ASNTD", "28.2"}}},
    {"old diameter", {{"ASAS", 65}, {"ASIS", 60}, {"ASNTD", 28}}, {{"ASOTD", "25.8"}}},
    {"indicated speed", {{"ASAS", 65}, {"ASOTD", 26}, {"ASNTD", 28}}, {{"ASIS", "60"}}},
    {"metric tire diameter", {{"MTSW", 205}, {"MTAR", 75}, {"MTRD", 15}}, {{"MTTD", "27.1"}, {"MTTDcm", "68.8"}}},
    {"metric tire aspect", {{"MTSW", 205}, {"MTRD", 15}, {"MTTD", 27.1L}}, {{"MTAR", "75"}, {"MTTDcm", "68.8"}}},
    {"metric tire width", {{"MTAR", 75}, {"MTRD", 15}, {"MTTD", 27.1L}}, {{"MTSW", "205"}}},
    {"metric tire rim", {{"MTSW", 205}, {"MTAR", 75}, {"MTTD", 27.1L}}, {{"MTRD", "15"}}},
    {"tire diameter in cm", {{"MTTDcm", 68.8L}}, {{"MTTD", "27.1"}}},
    {"crawl ratio", {{"CRTR", 6.29L}, {"CRTCR", 2.72L}, {"CRAR", 4.10L}}, {{"CRCR", "70.15"}}},
    {"axle ratio", {{"CRTR", 6.29L}, {"CRTCR", 2.72L}, {"CRCR", 70.15L}}, {{"CRAR", "4.10"}}},
    {"transfer case ratio", {{"CRTR", 6.29L}, {"CRAR", 4.10L}, {"CRCR", 70.15L}}, {{"CRTCR", "2.72"}}},
    {"transmission ratio", {{"CRTCR", 2.72L}, {"CRAR", 4.10L}, {"CRCR", 70.15L}}, {{"CRTR", "6.29"}}},
    {"a zero typed clears the quantity's flag",
     {{"CRTR", 6.29L}, {"CRTCR", 2.72L}, {"CRTR", 0}, {"CRAR", 4.10L}}, {{"CRCR", "0.00"}}},
    {"a fourth value typed: the first case wins",
     {{"GRMPH", 41}, {"GRTDIn", 26}, {"GRRPM", 2000}, {"GRTR", 2}, {"GRRPM", 3000}},
     {{"GRTR", "5.66"}}},
    {"two values compute nothing", {{"ASIS", 60}, {"ASOTD", 26}}, {{"ASAS", "0"}, {"ASNTD", "0.0"}}},
    // A value found from three goes when one of them goes (here the speed).
    {"what was found goes with its inputs", {{"GRRPM", 2000}, {"GRTDIn", 26}, {"GRTR", 3.73L}, {"GRTR", 0}},
     {{"GRMPH", ""}, {"GRKPH", ""}, {"GRTDCm", "66.0"}}},
};

TEST(TireGear, WorkedExamples)
{
    for (const Case &c : Cases)
        EXPECT_EQ(differences(tireTyped(c.typed), c.shown), std::vector<std::string>{}) << c.what;
}

TEST(TireGear, OutOfRangeAndZeroDivisorsGiveNoFigure)
{
    // A negative speed is refused by its range: no ratio.
    Sheet s = tireTyped({{"GRTDIn", 26}, {"GRRPM", 2000}});
    typeText(s, "GRMPH", QStringLiteral("-41"), tireKeyUp);
    EXPECT_EQ(s.text("GRTR"), "0.00");
    EXPECT_EQ(s.text("GRKPH"), "");
    typeText(s, "GRMPH", QStringLiteral("1e300"), tireKeyUp);
    EXPECT_EQ(s.text("GRTR"), "0.00");

    // A zero is no entry, so nothing divides by it.
    s = tireTyped({{"CRTR", 6.29L}, {"CRTCR", 0}, {"CRAR", 4.10L}, {"CRCR", 70.15L}});
    EXPECT_EQ(s.text("CRTCR"), "2.72") << "transmission, axle and crawl give the transfer case";
    EXPECT_FALSE(tireEntered(s, TireQuantity::TransferCase));
}

TEST(TireGear, IndependentTireAndGearFormulas)
{
    // Metric route: diameter (mm) = rim x 25.4 + 2 x width x aspect; 205/75R15 = 688.5 mm.
    const long double mm = 15 * 25.4L + 2 * 205 * 0.75L;
    EXPECT_NEAR(double(sidewallInches(205, 75) + 15), double(mm / 25.4L), 1e-12);
    // Circumference from the code: pi x 688.5 mm = 2163.0 mm; revolutions per mile 744.
    EXPECT_NEAR(double(std::numbers::pi_v<long double> * mm), 2162.99, 0.01);
    EXPECT_NEAR(1609344.0 / double(std::numbers::pi_v<long double> * mm), 744.0, 0.1);
    // Road speed from first principles: rpm x pi x d x 60 / (ratio x 63360 in per mile);
    // 2000 rpm, 26 in, 3.73: 41.47 mph, shown 41 like the window's 336 rule (41.49).
    const double mph = 2000 * std::numbers::pi * 26 * 60 / (3.73 * 63360);
    EXPECT_NEAR(mph, 41.47, 0.01);
    const Sheet s = tireTyped({{"GRRPM", 2000}, {"GRTDIn", 26}, {"GRTR", 3.73L}});
    EXPECT_EQ(*s["GRMPH"], std::round(mph));
}

TEST(TireGear, ReportOfTheActivePage)
{
    const FieldTexts texts{{"TirePageControl", "CrawlRatio"}, {"CRTR", "6.29"}, {"CRTCR", "2.72"},
                           {"CRAR", "4.10"}, {"CRCR", "70.15"}};
    const Report r = tireGearReport(texts);
    const QStringList lines = {" CRAWL RATIO", " Transmission ratio: 6.29", " Transfer case ratio: 2.72",
                               " Axle ratio: 4.10", " Crawl ratio: 70.15"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);

    const Report gear = tireGearReport({{"TirePageControl", "TireDiameter"}, {"GRMPH", "41"}, {"GRKPH", "66"},
                                        {"GRTDIn", "26.0"}, {"GRTDCm", "66.0"}, {"GRRPM", "2000"}, {"GRTR", "3.73"}});
    EXPECT_EQ(gear.clipboardLines(),
              QStringList({" GEAR RATIO", " Miles per hour, mph: 41", " Kilometers per hour, kph : 66",
                           " Tire diameter, in.: 26.0", " Tire diameter, cm.: 66.0",
                           " Revolutions per minute, rpm: 2000", " Differential ratio: 3.73"}));
    const Report speed = tireGearReport({{"TirePageControl", "ActualSpeed"}, {"ASAS", "65"}, {"ASIS", "60"},
                                         {"ASOTD", "26.0"}, {"ASNTD", "28.0"}});
    EXPECT_EQ(speed.clipboardLines().first(), " ACTUAL SPEED CALCULATION");
    EXPECT_EQ(speed.clipboardLines().last(), " New tire diameter: 28.0");
    const Report metric = tireGearReport({{"TirePageControl", "MetricTire"}, {"MTSW", "205"}, {"MTAR", "75"},
                                          {"MTRD", "15"}, {"MTTD", "27.1"}, {"MTTDcm", "68.8"}});
    EXPECT_EQ(metric.clipboardLines(),
              QStringList({" METRIC TIRE CONVERSION", " Section width in centimeters: 205", " Aspect ratio: 75",
                           " Rim diameter in inches: 15", " Tire diameter in inches: 27.1",
                           " Tire diameter in centimeters: 68.8"}));
}

} // namespace
