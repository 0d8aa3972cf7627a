// The twist-drill table: list, screw sizes, shown figures and report.
#include "reference/gauges/drills.h"
#include "reference/gauges/gauges.h"

#include <QStringList>

#include <cmath>
#include <set>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::gauges;

TEST(Drills, ListRunsFromNumberEightyToHalfAnInch)
{
    EXPECT_STREQ(DrillDesignations.front(), "80");
    EXPECT_STREQ(DrillDesignations[2], "1/64");
    EXPECT_STREQ(DrillDesignations[85], "7");
    EXPECT_STREQ(DrillDesignations[94], "A");
    EXPECT_STREQ(DrillDesignations.back(), "1/2");
    // Every number drill 1 to 80, every letter A to Z and the 32 sixty-fourths up
    // to 1/2 (in lowest terms), each once.
    std::set<std::string> seen(DrillDesignations.begin(), DrillDesignations.end());
    EXPECT_EQ(seen.size(), size_t(DrillCount));
    for (int n = 1; n <= 80; ++n)
        EXPECT_TRUE(seen.count(std::to_string(n))) << n;
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(seen.count(std::string(1, c))) << c;
    for (int k = 1; k <= 32; ++k) {
        int num = k, den = 64;
        while (num % 2 == 0) {
            num /= 2;
            den /= 2;
        }
        EXPECT_TRUE(seen.count(std::to_string(num) + "/" + std::to_string(den))) << k << "/64";
    }
}

// Each screw size selects the drill of its row; positions in the table below are
// counted from 1 as a reader counts them.
TEST(Drills, ScrewSizesSelectTheirTapDrills)
{
    struct Case {
        const char *screw;
        const char *drill;
        int position;
    };
    const Case cases[] = {
        {"*", "80", 1},           {"0-80", "3/64", 28},      {"1-64,1-72", "53", 31},  {"2-56,2-64", "50", 35},
        {"3-48", "47", 39},       {"3-56", "45", 41},        {"4-36", "44", 42},       {"4-40", "43", 43},
        {"4-48", "42", 44},       {"5-40,1/8-40", "38", 49}, {"5-44", "37", 50},       {"6-32", "36", 51},
        {"6-40", "33", 55},       {"8-32,8-36", "29", 60},   {"3/16-24", "26", 64},    {"10-24", "25", 65},
        {"10-32", "21", 70},      {"3/16-32", "20", 71},     {"12-24", "16", 76},      {"12-28", "14", 78},
        {"1/4-20,14-24", "7", 86}, {"1/4-24", "4", 90},      {"1/4-28", "3", 91},      {"5/16-18", "F", 102},
        {"5/16-24", "I", 106},    {"3/8-16", "5/16", 114},   {"1/8 pipe", "21/64", 117}, {"3/8-24", "Q", 118},
        {"7/16-14", "U", 124},    {"7/16-20", "25/64", 128}, {"1/4 pipe", "27/64", 133}, {"1/2-20", "29/64", 135},
        {"9/16-12", "31/64", 137},
    };
    ASSERT_EQ(std::size(cases), size_t(ScrewSizeCount));
    for (int i = 0; i < ScrewSizeCount; ++i) {
        EXPECT_STREQ(ScrewSizes[i].text, cases[i].screw);
        EXPECT_EQ(ScrewSizes[i].drill, cases[i].position - 1) << cases[i].screw;
        EXPECT_STREQ(DrillDesignations[ScrewSizes[i].drill], cases[i].drill) << cases[i].screw;
    }
    // Read backwards: a drill sets its screw size, any other drill "*".
    EXPECT_STREQ(ScrewSizes[screwSizeOfDrill(85)].text, "1/4-20,14-24");
    EXPECT_STREQ(ScrewSizes[screwSizeOfDrill(27)].text, "0-80");
    EXPECT_EQ(screwSizeOfDrill(0), 0);
    EXPECT_EQ(screwSizeOfDrill(1), 0);
    EXPECT_EQ(screwSizeOfDrill(137), 0);
}

// Areas from bc -l: pi = 4*a(1); pi*(d/2)^2 and pi*(25.4*d/2)^2.
TEST(Drills, FiguresShownForADrill)
{
    struct Case {
        long double inches;
        const char *inchDiameter, *inchArea, *mmDiameter, *mmArea;
    };
    const Case cases[] = {
        // #80: 0.000143139 in^2, 0.0923473 mm^2
        {0.0135L, "0.013500", "0.000143", "0.3429", "0.092347"},
        // #7: 0.0317309 in^2, 20.4714889 mm^2 (seven significant digits, then zeros)
        {0.2010L, "0.201000", "0.031731", "5.1054", "20.471490"},
        // 1/2: 0.196349541 in^2, 126.676870 mm^2
        {0.5L, "0.500000", "0.196350", "12.7000", "126.676900"},
        // 3 in: 7.06858347 in^2, 4560.36731 mm^2
        {3.0L, "3.000000", "7.068583", "76.2000", "4560.367000"},
    };
    for (const Case &c : cases) {
        const DrillFigures f = drillFigures(c.inches);
        EXPECT_EQ(f.inchDiameter, c.inchDiameter) << double(c.inches);
        EXPECT_EQ(f.inchArea, c.inchArea) << double(c.inches);
        EXPECT_EQ(f.mmDiameter, c.mmDiameter) << double(c.inches);
        EXPECT_EQ(f.mmArea, c.mmArea) << double(c.inches);
    }
    const DrillFigures comma = drillFigures(0.0135L, ',');
    EXPECT_EQ(comma.inchDiameter, "0,013500");
    EXPECT_EQ(comma.mmArea, "0,092347");
}

TEST(Drills, ReportOfTheShownDrill)
{
    const Report r = twistDrillReport({{"DrillLabel1", "80"},
                                       {"InDiaEnter", "0.013500"},
                                       {"mmDiaEnter", "0.3429"},
                                       {"InAreaEnter", "0.000143"},
                                       {"mmAreaEnter", "0.092347"},
                                       {"inTapDrillEnter", ""}});
    const QStringList lines = {" TWIST DRILL SIZE",       " Twist Drill: 80",       " Diameter (in): 0.013500",
                               " Diameter (mm): 0.3429",  " Area (sq in ): 0.000143", " Area (sq mm): 0.092347",
                               " Tap drill for screw size: "};
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.textFileLines(), lines);
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, QLatin1Char('*')), " "}) + lines);
}
