// The tap drill fit: its rules, refusals, the keys that count as typing, the
// closest drills of the shipped file and the report.
#include "reference/gauges/tap_drill_fit.h"

#include "reference/gauges/gauge_file.h"

#include "platform/file_utils.h"
#include "platform/number_format.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::gauges;

namespace {

constexpr TapEntered All{true, true, true, true};
constexpr TapEntered NoThreads{true, false, true, true};
constexpr TapEntered NoThread{true, true, false, true};
constexpr TapEntered NoDrill{true, true, true, false};
constexpr TapEntered NoDiameter{false, true, true, true};

std::string shown(long double v, int decimals)
{
    return formatFieldValue(v, decimals);
}

} // namespace

TEST(TapDrillFit, EachRuleSolvesForTheQuantityNotEntered)
{
    struct Case {
        const char *what;
        TapValues values;
        TapEntered entered;
        TapUnknown solved;
        int decimals;
        const char *shown;   // as its field shows it
    };
    const Case cases[] = {
        // DS = 0.25 - 60 * 0.013 / 20 = 0.211
        {"a", {0.25L, 20, 60, 0}, NoDrill, TapUnknown::DrillSize, 4, "0.2110"},
        // 1/4-20 at 75 %: 0.25 - 0.04875
        {"a 75 %", {0.25L, 20, 75, 0}, NoDrill, TapUnknown::DrillSize, 4, "0.2013"},
        // every flag set: the first rule decides
        {"a first", {0.25L, 20, 60, 0.2L}, All, TapUnknown::DrillSize, 4, "0.2110"},
        // FT = (0.25 - 0.2) * 20 / 0.013 = 76.923...
        {"b", {0.25L, 20, 0, 0.2L}, NoThread, TapUnknown::FullThread, 2, "76.92"},
        // TPI = 75 * 0.013 / 0.05 = 19.5
        {"c", {0.25L, 0, 75, 0.2L}, NoThreads, TapUnknown::Threads, 1, "19.5"},
        // OD = 75 * 0.013 / 20 + 0.2 = 0.24875
        {"e", {0, 20, 75, 0.2L}, NoDiameter, TapUnknown::Diameter, 4, "0.2488"},
    };
    for (const Case &c : cases) {
        const TapSolution s = solveTapDrill(c.values, c.entered);
        EXPECT_EQ(s.solved, c.solved) << c.what;
        EXPECT_TRUE(s.refusal.isEmpty()) << c.what;
        EXPECT_EQ(shown(s.value, c.decimals), c.shown) << c.what;
    }
    // The metric twins of the examples: 0.2110 in = 5.359 mm, 19.5 per inch = 0.768 per mm.
    EXPECT_EQ(shown(0.2110L * 25.4L, 3), "5.359");
    EXPECT_EQ(shown(19.5L / 25.4L, 3), "0.768");
}

TEST(TapDrillFit, NothingChangesWithoutThreeTypedValues)
{
    struct Case {
        const char *what;
        TapValues values;
        TapEntered entered;
    };
    const Case cases[] = {
        {"nothing typed", {0.25L, 20, 75, 0.2L}, {}},
        {"two typed", {0.25L, 20, 75, 0.2L}, {true, true, false, false}},
        {"typed but 0", {0.25L, 0, 75, 0}, NoDrill},
        {"OD equal to DS", {0.2L, 0, 75, 0.2L}, NoThreads},
        {"computed values do not count", {0.25L, 20, 75, 0.2L}, {false, false, true, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(solveTapDrill(c.values, c.entered).solved, TapUnknown::None) << c.what;
}

TEST(TapDrillFit, NegativeResultsAreRefusedWithAMessage)
{
    struct Case {
        const char *what;
        TapValues values;
        TapEntered entered;
        TapUnknown quantity;
        const char *message;
    };
    const Case cases[] = {
        {"thread deeper than the diameter", {0.1L, 20, 200, 0}, NoDrill, TapUnknown::DrillSize,
         "The drill size would come out negative. Check the values entered."},
        {"diameter typed as 0", {0, 20, 60, 0}, NoDrill, TapUnknown::DrillSize,
         "The drill size would come out negative. Check the values entered."},
        {"drill larger than the screw", {0.25L, 20, 0, 0.3L}, NoThread, TapUnknown::FullThread,
         "The % full thread would come out negative. Check the values entered."},
        {"drill larger than the screw", {0.25L, 0, 75, 0.3L}, NoThreads, TapUnknown::Threads,
         "The threads per inch would come out negative. Check the values entered."},
        {"negative drill typed", {0, 20, 75, -0.3L}, NoDiameter, TapUnknown::Diameter,
         "The outside diameter would come out negative. Check the values entered."},
    };
    for (const Case &c : cases) {
        const TapSolution s = solveTapDrill(c.values, c.entered);
        EXPECT_EQ(s.solved, c.quantity) << c.what;
        EXPECT_EQ(s.refusal, c.message) << c.what;
        EXPECT_EQ(s.value, 0) << c.what;
    }
}

TEST(TapDrillFit, KeysThatCountAsTyping)
{
    for (int key : {int(Qt::Key_0), int(Qt::Key_5), int(Qt::Key_9), int(Qt::Key_Period), int(Qt::Key_Comma),
                    int(Qt::Key_Backspace), int(Qt::Key_Delete)})
        EXPECT_TRUE(keyEntersValue(key)) << key;
    // (Keypad digits arrive as the same keys with the keypad modifier.)
    for (int key : {0, int(Qt::Key_Tab), int(Qt::Key_Shift), int(Qt::Key_Left), int(Qt::Key_Minus),
                    int(Qt::Key_Return), int(Qt::Key_A)})
        EXPECT_FALSE(keyEntersValue(key)) << key;
}

// The tap drills of a published tap-drill chart for 75 % thread are one of the
// two drills closest to the size solved; the major diameters of the numbered
// screws are 0.060 in + 0.013 in per number (GNU units' screwgauge).
TEST(TapDrillFit, SeventyFivePercentThreadLandsOnTheChartsTapDrill)
{
    struct Case {
        const char *screw;
        long double od;
        long double tpi;
        const char *smaller;
        const char *larger;
        const char *chart;
    };
    const Case cases[] = {
        {"1/4-20", 0.25L, 20, "7", "13/64", "7"},
        {"4-40", 0.060L + 4 * 0.013L, 40, "44", "43", "43"},
        {"6-32", 0.060L + 6 * 0.013L, 32, "36", "7/64", "36"},
        {"8-32", 0.060L + 8 * 0.013L, 32, "30", "29", "29"},
        {"10-24", 0.060L + 10 * 0.013L, 24, "26", "25", "25"},
        {"10-32", 0.060L + 10 * 0.013L, 32, "21", "20", "21"},
        {"5/16-18", 0.3125L, 18, "F", "G", "F"},
        {"3/8-16", 0.375L, 16, "5/16", "O", "5/16"},
        {"1/2-20", 0.5L, 20, "7/16", "29/64", "29/64"},
    };
    const QString file = executableFolder() + QStringLiteral("GAUGE.STO");
    for (const Case &c : cases) {
        const TapSolution s = solveTapDrill({c.od, c.tpi, 75, 0}, NoDrill);
        ASSERT_EQ(s.solved, TapUnknown::DrillSize) << c.screw;
        long double ds = 0;
        ASSERT_EQ(parseNumber(shown(s.value, 4), '.', ds), ParseStatus::Ok);
        const ClosestDrills found = closestDrills(file, ds);
        EXPECT_EQ(found.smallerBit, c.smaller) << c.screw;
        EXPECT_EQ(found.largerBit, c.larger) << c.screw;
        EXPECT_TRUE(c.chart == found.smallerBit || c.chart == found.largerBit) << c.screw;
    }
}

// The usual shop formula for the percentage of thread, % = 76.98 x TPI x
// (major diameter - drill), gives nearly what the fit solves with 0.013.
TEST(TapDrillFit, PercentageAgreesWithTheShopFormula)
{
    struct Case {
        long double od, tpi, drill;
    };
    for (const Case c : {Case{0.25L, 20, 0.201L}, Case{0.19L, 24, 0.1495L}, Case{0.5L, 13, 0.421875L}}) {
        const TapSolution s = solveTapDrill({c.od, c.tpi, 0, c.drill}, NoThread);
        ASSERT_EQ(s.solved, TapUnknown::FullThread);
        const long double shop = 76.98L * c.tpi * (c.od - c.drill);
        EXPECT_NEAR(double(s.value), double(shop), double(shop) * 0.002) << double(c.od);
    }
}

TEST(TapDrillFit, ReportOfTheShownFields)
{
    const Report r = tapDrillFitReport({{"ODEdit", "0.2500"},      {"TpIEdit", "20.0"},      {"FTEdit", "75.00"},
                                        {"DSEdit", "0.2013"},      {"ODmmEdit", "6.350"},    {"TpMMEdit", "0.787"},
                                        {"FTmmEdit", "75.00"},     {"DSmmEdit", "5.112"},    {"SmallInEdit", "0.2010"},
                                        {"LargeInEdit", "0.2031"}, {"SmallMmEdit", "5.105"}, {"LargeMmEdit", "5.159"},
                                        {"SmallerBit", "7"},       {"LargerBit", "13/64"}});
    const QStringList body = {
        " Imperial ",
        "   Outside Diameter, in.: 0.2500",
        "   Threads per inch: 20.0",
        "   % Full Thread: 75.00",
        "   Drill Size Required, in.: 0.2013",
        "  Metric ",
        "   Outside Diameter, mm: 6.350",
        "   Threads per millimeter: 0.787",
        "   % Full Thread: 75.00",
        "   Drill Size Required, mm: 5.112",
        "  Closest Drill Bit Sizes ",
        "   Smaller, in.: 0.2010",
        "   Larger, in.: 0.2031",
        "   Smaller, mm: 5.105",
        "   Larger, mm: 5.159",
        "  Drill Bit Designation ",
        "   Smaller Bit Designation: 7",
        "   Larger Bit Designation: 13/64",
    };
    EXPECT_EQ(r.clipboardLines(), QStringList{" CALCULATE TAP DRILL FIT"} + body);
    EXPECT_EQ(r.printerLines(), QStringList{" CALCULATE TAP DRILL FIT"} + body);
    EXPECT_EQ(r.textFileLines(), QStringList{" CALCULATE TAP DRILL FIT"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, QLatin1Char('*')), " ",
                                                " -------- CALCULATE TAP DRILL FIT --------"}) + body);
}
