#include "calculators/household/health_testing.h"
#include "calculators/household/ideal_body_weight.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::health;

namespace {

// Independent values (bc -l): 180² x 0.00207 = 67.068 kg = 147.86 lb (also GNU
// units), x 0.00264 = 85.536 kg = 188.57 lb; women x 0.00197 = 63.828 kg =
// 140.72 lb, x 0.00258 = 83.592 kg = 184.29 lb.
TEST(IdealBodyWeight, WorkedExamples)
{
    struct Case {
        const char *what;
        Sex sex;
        const char *field;
        long double typed;
        const char *kg;
        const char *lb;
    };
    const Case cases[] = {
        {"man of 180 cm", Sex::Male, "cmEdit", 180, "67.1 - 85.5", "147.9 - 188.6"},
        {"woman of 180 cm", Sex::Female, "cmEdit", 180, "63.8 - 83.6", "140.7 - 184.3"},
        {"height 0 empties the ranges", Sex::Male, "cmEdit", 0, "", ""},
        // 6 ft = 182.88 cm shows 183: 183² x 0.00207 = 69.32, x 0.00264 = 88.41.
        {"feet", Sex::Male, "FtEdit", 6, "69.3 - 88.4", "152.8 - 194.9"},
    };
    for (const Case &c : cases) {
        IdealBodyWeight ibw;
        ibw.setSex(int(c.sex));
        ibw.keyUp(c.field, c.typed);
        EXPECT_EQ(ibw.kilogramRange(), c.kg) << c.what;
        EXPECT_EQ(ibw.poundRange(), c.lb) << c.what;
    }
}

TEST(IdealBodyWeight, SexChangeRecomputesAndClearShowsZeroRanges)
{
    IdealBodyWeight ibw;
    ibw.keyUp("cmEdit", 180);
    EXPECT_EQ(ibw.fields().text("FtEdit"), "5");
    EXPECT_EQ(ibw.fields().text("InEdit"), "11");
    ibw.setSex(int(Sex::Female));
    EXPECT_EQ(ibw.kilogramRange(), "63.8 - 83.6");
    ibw.setSex(int(Sex::None));
    EXPECT_EQ(ibw.kilogramRange(), "63.8 - 83.6") << "with no sex selected nothing changes";
    ibw.clear();
    EXPECT_EQ(ibw.kilogramRange(), "0.0 - 0.0");
    EXPECT_EQ(ibw.poundRange(), "0.0 - 0.0");
    EXPECT_EQ(ibw.fields().text("cmEdit"), "0");
    ibw.keyUp("cmEdit", 182);
    EXPECT_EQ(ibw.fields().text("FtEdit"), "6");
    EXPECT_EQ(ibw.fields().text("InEdit"), "0");
    EXPECT_EQ(rangeText(1e4000L * 1e4000L, 1), "") << "never \"inf\"";
}

TEST(IdealBodyWeight, RangesUseTheUsersDecimalSeparator)
{
    // The ranges are plain texts beside numeric fields that show the user's
    // separator; they must show the same one.
    IdealBodyWeight ibw;
    ibw.setDecimalSeparator(',');
    ibw.setSex(int(Sex::Male));
    ibw.keyUp("cmEdit", 180);
    EXPECT_EQ(ibw.kilogramRange(), "67,1 - 85,5");
    EXPECT_EQ(ibw.poundRange(), "147,9 - 188,6");
}

TEST(IdealBodyWeight, ReportLines)
{
    const FieldTexts t{{"FtEdit", "5"}, {"InEdit", "11"}, {"cmEdit", "180"}, {"IBWlbEdit", "147.9 - 188.6"},
                       {"IBWkgEdit", "67.1 - 85.5"}, {"Sex", "Male"}};
    const Report r = idealBodyWeightReport(t);
    EXPECT_EQ(r.clipboardLines(),
              QStringList({" IDEAL BODY WEIGHT", " ", " Male", " ", " *** Height ***",
                           "    5 feet (ft.) 11 inches (in.)", "    180 centimeters (cm) ", " ",
                           " Ideal Body Weight = 147.9 - 188.6 Pounds (lbs.)",
                           " Ideal Body Weight = 67.1 - 85.5 Kilograms  (kg)"}));
    const QStringList body{" ", "  Male", " ", " *** Height ***", "    5 Feet (ft.) 11 Inches (in.)",
                           "    180 centimeters (cm) ", " ", " Ideal Body Weight = 147.9 - 188.6 Pounds (lbs.)",
                           " Ideal Body Weight = 67.1 - 85.5 Kilograms  (kg)"};
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", "Ideal Body Weight"}) + body);
    EXPECT_EQ(r.printerLines(), QStringList{" Ideal Body Weight"} + body);
}

} // namespace
