#include "calculators/household/health_testing.h"
#include "calculators/household/weight_maintenance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::health;

namespace {

using Keys = std::vector<std::pair<const char *, long double>>;
using Texts = std::vector<std::pair<const char *, const char *>>;

WeightMaintenance typed(int activity, const Keys &keys)
{
    WeightMaintenance wm;
    wm.setActivity(activity);
    for (const auto &[field, value] : keys)
        wm.keyUp(QString::fromLatin1(field), value);
    return wm;
}

// Independent values (bc -l, GNU units): 661 + 4.38 x 154 + 4.38 x 69 - 4.7 x 30
// = 1496.74; 1497 x 1.15 = 1721.55; 1722 kcal = 7204.8 kJ. Without the height:
// (1497 - 674.52 + 141 - 661) / 4.38 = 69.059 in = 5 ft 9.06 in = 175.41 cm.
// Without the weight: 154.059 lb = 69.88 kg, which the whole-kilogram field shows
// as 70. Without the age: (674.52 + 302.22 + 661 - 1497) / 4.7 = 29.94 years.
TEST(WeightMaintenance, WorkedExamples)
{
    struct Case {
        const char *what;
        int activity;
        Keys keys;
        Texts expected;
    };
    const Keys person{{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}};
    const Case cases[] = {
        {"BMR", 0, person, {{"KgEdit", "70"}, {"CmEdit", "175.3"}, {"BMREdit", "1497"}, {"CalEdit", "1722"}, {"KJEdit", "7205"}}},
        {"height", 0, {{"LbEdit", 154}, {"YearsEdit", 30}, {"BMREdit", 1497}},
         {{"FtEdit", "5"}, {"InEdit", "9"}, {"CmEdit", "175.4"}, {"CalEdit", "1722"}}},
        {"weight", 0, {{"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}, {"BMREdit", 1497}},
         {{"LbEdit", "154"}, {"KgEdit", "70"}}},
        {"age", 0, {{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"BMREdit", 1497}}, {{"YearsEdit", "30"}}},
        // 1497 x 1.3 = 1946.1; 1946 x 4.184 = 8142.1.
        {"light activity", 1, person, {{"CalEdit", "1946"}, {"KJEdit", "8142"}}},
        // 1497 x 1.8 = 2694.6; 2695 x 4.184 = 11275.9.
        {"extreme activity", 4, person, {{"CalEdit", "2695"}, {"KJEdit", "11276"}}},
        {"no activity", -1, person, {{"BMREdit", "1497"}, {"CalEdit", "0"}, {"KJEdit", "0"}}},
        {"kilograms", 0, {{"KgEdit", 70}}, {{"LbEdit", "154"}}},
        {"centimetres", 0, {{"CmEdit", 175.4L}}, {{"FtEdit", "5"}, {"InEdit", "9"}}},
        {"182 cm carries", 0, {{"CmEdit", 182}}, {{"FtEdit", "6"}, {"InEdit", "0"}}},
        {"too few known", 0, {{"LbEdit", 154}, {"YearsEdit", 30}}, {{"BMREdit", "0"}, {"CalEdit", "0"}}},
    };
    for (const Case &c : cases) {
        const WeightMaintenance wm = typed(c.activity, c.keys);
        for (const auto &[field, text] : c.expected)
            EXPECT_EQ(wm.fields().text(field), text) << c.what << ": " << field;
    }
}

TEST(WeightMaintenance, ActivityLevels)
{
    const std::pair<const char *, long double> levels[] = {
        {"Sedentary (little or no activity)", 1.15L},
        {"Light activity (normal, everyday activity)", 1.3L},
        {"Moderate activity (exercise 3 or 4 times per week)", 1.4L},
        {"High activity (exercise 4 to 6 times per week)", 1.6L},
        {"Extreme activity (exercise 6 to 7 times per week)", 1.8L},
    };
    ASSERT_EQ(ActivityLevelCount, 5);
    for (int i = 0; i < ActivityLevelCount; ++i) {
        EXPECT_STREQ(ActivityLevels[i].name, levels[i].first);
        EXPECT_EQ(activityFactor(i), levels[i].second);
    }
    EXPECT_EQ(activityFactor(-1), 0);
    EXPECT_EQ(activityFactor(5), 0);
}

TEST(WeightMaintenance, AKeyInAResultFieldNeverRewritesTheTypedWeight)
{
    // 155 lb shows 70 kg; a key released in the Calories field leaves the 155.
    WeightMaintenance wm = typed(0, {{"LbEdit", 155}, {"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}});
    wm.keyUp("CalEdit", wm.fields()["CalEdit"]);
    EXPECT_EQ(wm.fields().text("LbEdit"), "155");
    wm.keyUp("KJEdit", wm.fields()["KJEdit"]);
    EXPECT_EQ(wm.fields().text("LbEdit"), "155");
    EXPECT_EQ(wm.fields().text("BMREdit"), "1501");   // 661 + 4.38 x 224 - 141 = 1501.1
}

TEST(WeightMaintenance, ClearZeroesEveryFieldAndFlag)
{
    WeightMaintenance wm = typed(0, {{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}});
    wm.clear();
    for (const auto &field : wm.fields().fields())
        EXPECT_EQ(field.value, 0) << field.name.toStdString();
    EXPECT_EQ(wm.fields().text("CmEdit"), "0.0");
    wm.keyUp("YearsEdit", 30);
    EXPECT_EQ(wm.fields().text("BMREdit"), "0");
}

TEST(WeightMaintenance, ReportLines)
{
    const FieldTexts t{{"LbEdit", "154"}, {"KgEdit", "70"}, {"FtEdit", "5"}, {"InEdit", "9"},
                       {"CmEdit", "175.3"}, {"YearsEdit", "30"}, {"BMREdit", "1497"}, {"CalEdit", "1722"},
                       {"KJEdit", "7205"}, {"ALCombo", "Sedentary (little or no activity)"}};
    const Report r = weightMaintenanceReport(t);
    QStringList lines{" WEIGHT MAINTENANCE", " ", " *** Weight ***", " 154 Pounds, lbs.", " 70 Kilograms, Kg", " ",
                      " *** Height ***", " 5 Feet, ft. and 9 Inches, in.", " 175.3 Centimeters, cm", " ",
                      " *** Age ***", " 30 Years, yr.", " ", " *** Basal Metabolic Rate ***", " 1497 BMR", " ",
                      " *** Weight Maintenance ***", " Sedentary (little or no activity)",
                      " 1722 daily Calories required to maintain weight.",
                      " 7205 daily kilojoules required to maintain weight."};
    EXPECT_EQ(r.clipboardLines(), lines);
    lines[6] = "  *** Height ***";
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    lines[19] = " 7205 daily kilojoules required to mainain weight.";
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.textFileLines(), lines);
}

} // namespace
