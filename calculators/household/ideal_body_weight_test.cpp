#include "calculators/household/household_testing.h"
#include "calculators/household/ideal_body_weight.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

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
        // 6 ft = 182.88 cm (from the height itself, not the 183 shown):
        // 182.88² x 0.00207 = 69.23 kg = 152.63 lb, x 0.00264 = 88.30 kg = 194.66 lb.
        {"feet", Sex::Male, "FtEdit", 6, "69.2 - 88.3", "152.6 - 194.7"},
        // A height outside its range gives no range at all.
        {"-180 cm", Sex::Male, "cmEdit", -180, "", ""},
        {"1e300 cm", Sex::Male, "cmEdit", 1e300L, "", ""},
    };
    for (const Case &c : cases) {
        Sheet s = designSheet(idealBodyWeightDesign());
        s.setIndex(QStringLiteral("Sex"), int(c.sex));
        typeKeys(s, {{c.field, c.typed}}, ibwKeyUp);
        EXPECT_EQ(s.text("IBWkgEdit"), c.kg) << c.what;
        EXPECT_EQ(s.text("IBWlbEdit"), c.lb) << c.what;
    }
}

TEST(IdealBodyWeight, SexChangeRecomputesAndClearEmptiesTheRanges)
{
    Sheet s = designSheet(idealBodyWeightDesign());
    EXPECT_EQ(s.text("IBWkgEdit"), "") << "no range before a height";
    typeKeys(s, {{"cmEdit", 180}}, ibwKeyUp);
    EXPECT_EQ(differences(s, {{"FtEdit", "5"}, {"InEdit", "11"}}), std::vector<std::string>{});
    s.setIndex(QStringLiteral("Sex"), int(Sex::Female));
    ibwRecompute(s);
    EXPECT_EQ(s.text("IBWkgEdit"), "63.8 - 83.6");
    ibwCleared(s);
    EXPECT_EQ(s.text("IBWkgEdit"), "");
    EXPECT_EQ(s.text("IBWlbEdit"), "");
    typeKeys(s, {{"cmEdit", 182}}, ibwKeyUp);
    EXPECT_EQ(differences(s, {{"FtEdit", "6"}, {"InEdit", "0"}}), std::vector<std::string>{});
    EXPECT_EQ(rangeText(1e4000L * 1e4000L, 1), "") << "never \"inf\"";
}

TEST(IdealBodyWeight, RangesUseTheUsersDecimalSeparator)
{
    // The ranges are plain texts beside numeric fields that show the user's
    // separator; they must show the same one.
    Sheet s = designSheet(idealBodyWeightDesign());
    s.setSeparator(QLatin1Char(','));
    typeKeys(s, {{"cmEdit", 180}}, ibwKeyUp);
    EXPECT_EQ(s.text("IBWkgEdit"), "67,1 - 85,5");
    EXPECT_EQ(s.text("IBWlbEdit"), "147,9 - 188,6");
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
