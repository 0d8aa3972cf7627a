#include "calculators/household/household_testing.h"
#include "calculators/household/irrigation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

struct IrrigationCase {
    const char *what;
    Keys typed;
    bool solve;
    Texts shown;
};

Sheet irrigationTyped(const Keys &keys)
{
    Sheet s = designSheet(irrigationDesign());
    typeKeys(s, keys, irrigationKeyUp);
    return s;
}

// Independent values (GNU units 2.22): 1000 L = 264.17205 usgallon = 219.96925 brgallon
// = 35.314667 ft^3; acre = 0.40468564 hectare = 43560 ft^2 = 4046.8564 m^2;
// 1 ft^3/min = 0.47194744 L/s; 100 usgallon/min = 6.3090196 L/s; hectare = 107639.1 ft^2;
// 10000 ft^2 * 2.54 cm / (1000 L/hr) = 23.597372 hr.
const IrrigationCase IrrigationCases[] = {
    {"1000 litres per hour", {{"LPHEdit", 1000}}, false,
     {{"GPHEdit", "264.17"}, {"GUKPHEdit", "219.97"}, {"CFPHEdit", "35.31"}, {"CMPHEdit", "1.00"},
      {"LPMEdit", "16.67"}, {"LPSEdit", "0.28"}, {"GPMEdit", "4.40"}, {"CFPSEdit", "0.01"}}},
    {"cubic feet per minute", {{"CFPMEdit", 1}}, false, {{"LPSEdit", "0.47"}, {"CFPHEdit", "60.00"}}},
    {"US gallons per minute", {{"GPMEdit", 100}}, false, {{"LPSEdit", "6.31"}, {"GPHEdit", "6000.00"}}},
    {"one acre", {{"AEdit", 1}}, false, {{"HEdit", "0.40"}, {"SFEdit", "43560.00"}, {"SMEdit", "4046.86"}}},
    {"one hectare", {{"HEdit", 1}}, false, {{"AEdit", "2.47"}, {"SFEdit", "107639.10"}, {"SMEdit", "10000.00"}}},
    {"square feet", {{"SFEdit", 43560}}, false, {{"AEdit", "1.00"}, {"HEdit", "0.40"}, {"SMEdit", "4046.86"}}},
    {"square metres", {{"SMEdit", 10000}}, false, {{"AEdit", "2.47"}, {"HEdit", "1.00"}, {"SFEdit", "107639.10"}}},
    {"one centimetre", {{"CWEdit", 1}}, false, {{"IWEdit", "0.39"}, {"FWEdit", "0.03"}}},
    {"inches", {{"IWEdit", 6}}, false, {{"FWEdit", "0.50"}, {"CWEdit", "15.24"}}},
    {"feet", {{"FWEdit", 2}}, false, {{"IWEdit", "24.00"}, {"CWEdit", "60.96"}}},
    {"hours", {{"IHEdit", 1.5L}}, false, {{"IMEdit", "90.00"}, {"ISEdit", "5400.00"}}},
    {"minutes", {{"IMEdit", 90}}, false, {{"IHEdit", "1.50"}, {"ISEdit", "5400.00"}}},
    {"seconds", {{"ISEdit", 5400}}, false, {{"IHEdit", "1.50"}, {"IMEdit", "90.00"}}},
    {"solve for the time", {{"LPHEdit", 1000}, {"SFEdit", 10000}, {"CWEdit", 2.54L}}, true,
     {{"IHEdit", "23.60"}, {"IMEdit", "1415.84"}, {"ISEdit", "84950.54"}}},
    {"solve for the depth", {{"LPHEdit", 1000}, {"SFEdit", 10000}, {"IHEdit", 23.60L}}, true,
     {{"CWEdit", "2.54"}, {"IWEdit", "1.00"}, {"FWEdit", "0.08"}}},
    {"solve for the area", {{"LPHEdit", 1000}, {"CWEdit", 2.54L}, {"IHEdit", 23.60L}}, true,
     {{"SFEdit", "10001.11"}, {"AEdit", "0.23"}, {"SMEdit", "929.13"}}},
    {"solve for the rate", {{"SFEdit", 10000}, {"CWEdit", 2.54L}, {"IHEdit", 23.60L}}, true,
     {{"LPHEdit", "999.89"}, {"GPHEdit", "264.14"}}},
    {"fewer than three known", {{"LPHEdit", 1000}, {"SFEdit", 10000}}, true, {{"ISEdit", "0.00"}}},
};

TEST(Irrigation, WorkedExamplesAndIndependentValues)
{
    for (const IrrigationCase &c : IrrigationCases) {
        Sheet s = irrigationTyped(c.typed);
        if (c.solve)
            irrigationSolve(s);
        EXPECT_EQ(differences(s, c.shown), std::vector<std::string>{}) << c.what;
    }
}

TEST(Irrigation, SolvingTheRateBackGivesTheRateTyped)
{
    Sheet s = irrigationTyped({{"LPHEdit", 1000}, {"SFEdit", 10000}, {"CWEdit", 2.54L}});
    ASSERT_TRUE(irrigationSolve(s));
    EXPECT_EQ(s.text("IHEdit"), "23.60");
    typeKeys(s, {{"LPHEdit", 0}}, irrigationKeyUp);
    ASSERT_TRUE(irrigationSolve(s));
    EXPECT_EQ(differences(s, {{"LPHEdit", "1000.00"}, {"GPHEdit", "264.17"}}), std::vector<std::string>{});
    // Fewer than three known values: nothing changes.
    Sheet few = irrigationTyped({{"AEdit", 1}});
    EXPECT_FALSE(irrigationSolve(few));
    EXPECT_EQ(few.text("ISEdit"), "0.00");
}

TEST(Irrigation, ValuesOutOfRangeConvertToNothingAndSolveNothing)
{
    // A million hectares is the most: 3,000,000 ha converts to nothing; a
    // negative rate neither.
    Sheet s = irrigationTyped({});
    typeText(s, "HEdit", QStringLiteral("3000000"), irrigationKeyUp);
    EXPECT_EQ(differences(s, {{"AEdit", ""}, {"SFEdit", ""}, {"SMEdit", ""}}), std::vector<std::string>{});
    typeText(s, "LPHEdit", QStringLiteral("-1000"), irrigationKeyUp);
    EXPECT_EQ(differences(s, {{"GPHEdit", ""}, {"LPSEdit", ""}}), std::vector<std::string>{});
    typeKeys(s, {{"CWEdit", 2.54L}, {"IHEdit", 1}}, irrigationKeyUp);
    EXPECT_FALSE(irrigationSolve(s)) << "no rate, no area: two values only";

    // The ranges follow one most in each unit: 100,000 m³ an hour is 26,417,205
    // US gallons an hour (GNU units), shown to three figures.
    EXPECT_EQ(double(irrigationMost(QStringLiteral("CMPHEdit"))), 100000);
    EXPECT_EQ(double(irrigationMost(QStringLiteral("GPHEdit"))), 26400000);
    EXPECT_EQ(double(irrigationMost(QStringLiteral("CMPSEdit"))), 27.7);
    EXPECT_EQ(double(irrigationMost(QStringLiteral("AEdit"))), 2470000);
    EXPECT_EQ(double(irrigationMost(QStringLiteral("ISEdit"))), 31536000);
}

TEST(Irrigation, RateFactorsAgreeWithGnuUnits)
{
    // GNU units 2.22 ("units -t usgallon ft^3" ...), 8 significant digits.
    const struct {
        int from, to;
        double factor;
    } rows[] = {
        {0, 1, 0.0037854118}, {0, 2, 3.7854118},  {0, 3, 0.13368056}, {0, 4, 0.83267418},
        {1, 0, 264.17205},    {1, 3, 35.314667},  {1, 4, 219.96925},  {2, 0, 0.26417205},
        {2, 3, 0.035314667},  {2, 4, 0.21996925}, {3, 0, 7.4805195}, {3, 2, 28.316847},
        {3, 4, 6.2288355},    {4, 0, 1.2009499},  {4, 2, 4.54609},    {4, 3, 0.16054365},
        {2, 1, 0.001},        {1, 2, 1000},       {3, 3, 1},
    };
    for (const auto &r : rows)
        EXPECT_NEAR(double(rateVolumeFactor(r.from, r.to)) / r.factor, 1, 1e-7) << r.from << " to " << r.to;
    EXPECT_NEAR(double(CubicFeetPerLiter), 0.0353146667, 1e-10);
    EXPECT_NEAR(double(FeetPerCentimeter), 1 / 30.48, 1e-10);
}

TEST(Irrigation, Report)
{
    Sheet s = irrigationTyped({{"LPHEdit", 1000}, {"SFEdit", 10000}, {"CWEdit", 2.54L}});
    irrigationSolve(s);
    const Report r = irrigationReport(s.reportTexts());
    const QStringList data = {" --- Rate of Water Delivery --- ",
                              " Gallons (US) per hour: 264.17",
                              " Gallons (US) per minute: 4.4",
                              " Gallons (US) per second: 0.07",
                              " Gallons (UK) per hour: 219.97",
                              " Gallons (UK) per minute: 3.67",
                              " Gallons (UK) per second: 0.06",
                              " Cubic meters per hour: 1",
                              " Cubic meters per minute: 0.02",
                              " Cubic meters per second: 0.000278",   // units: 1000 L/h = 0.00027777778 m³/s
                              " Liters per hour: 1000",
                              " Liters per minute: 16.67",
                              " Liters per second: 0.28",
                              " Cubic feet per hour: 35.31",
                              " Cubic feet per minute: 0.59",
                              " Cubic feet per second: 0.01",
                              " ",
                              " --- Area to Water --- ",
                              " Acres: 0.23",
                              " Hectares: 0.09",
                              " Square feet: 10000",
                              " Square meters: 929.03",
                              " ",
                              " --- Amount of Water to Apply --- ",
                              " Inches: 1",
                              " Feet: 0.08",
                              " Centimeters: 2.54",
                              " --- Irrigation Time --- ",
                              " Hours: 23.6",
                              " Minutes: 1415.84",
                              " Seconds: 84950.54"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" IRRIGATION CALCULATION"} + data);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", " IRRIGATION CALCULATION "}) + data);
    EXPECT_EQ(r.printerLines(), QStringList{" IRRIGATION CALCULATION "} + data);
}

// Fields that show "," as the decimal separator are reported with ",", as shown.
TEST(Irrigation, ReportKeepsTheShownSeparator)
{
    FieldTexts t = designSheet(irrigationDesign()).reportTexts();
    t.set(QStringLiteral("LPHEdit"), QStringLiteral("1000,00"));
    t.set(QStringLiteral("LPMEdit"), QStringLiteral("16,67"));
    t.set(QStringLiteral("IHEdit"), QStringLiteral("23,60"));
    const QStringList lines = irrigationReport(t).clipboardLines();
    EXPECT_EQ(lines.at(11), " Liters per hour: 1000");
    EXPECT_EQ(lines.at(12), " Liters per minute: 16,67");
    EXPECT_EQ(lines.at(29), " Hours: 23,6");
    EXPECT_EQ(lines.at(30), " Minutes: 0");
}

} // namespace
