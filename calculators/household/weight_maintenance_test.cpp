#include "calculators/household/household_testing.h"
#include "calculators/household/weight_maintenance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

Sheet maintenanceTyped(int activity, const Keys &keys)
{
    Sheet s = designSheet(weightMaintenanceDesign());
    s.setIndex(QStringLiteral("ALCombo"), activity);
    typeKeys(s, keys, maintenanceKeyUp);
    return s;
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
        {"too few known", 0, {{"LbEdit", 154}, {"YearsEdit", 30}}, {{"BMREdit", "0"}, {"CalEdit", ""}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(differences(maintenanceTyped(c.activity, c.keys), c.expected), std::vector<std::string>{}) << c.what;
}

TEST(WeightMaintenance, NoEnergyFromAnAgeOrAFourthNoBodyHas)
{
    const Keys person{{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}};
    // Age 999 lies beyond the range (the oldest person on record lived 122
    // years): no BMR and no energy, where the formula would give
    // 661 + 674.52 + 302.22 - 4695.3 = -3057.6.
    Sheet s = maintenanceTyped(0, person);
    typeText(s, "YearsEdit", QStringLiteral("999"), maintenanceKeyUp);
    EXPECT_EQ(s.invalidity("YearsEdit"), Invalidity::OutOfRange);
    EXPECT_EQ(differences(s, {{"BMREdit", ""}, {"CalEdit", ""}, {"KJEdit", ""}}), std::vector<std::string>{});

    // A BMR that only a negative age gives: (674.52 + 302.22 + 661 - 5000) / 4.7 = -715.
    s = maintenanceTyped(0, {{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"BMREdit", 5000}});
    EXPECT_EQ(differences(s, {{"YearsEdit", ""}, {"CalEdit", ""}, {"KJEdit", ""}}), std::vector<std::string>{});
    // A height beyond any body's: (1800 - 661 - 674.52 + 141) / 4.38 = 138.2 in = 351 cm.
    s = maintenanceTyped(0, {{"LbEdit", 154}, {"YearsEdit", 30}, {"BMREdit", 1800}});
    EXPECT_EQ(differences(s, {{"FtEdit", ""}, {"InEdit", ""}, {"CmEdit", ""}, {"CalEdit", ""}}),
              std::vector<std::string>{});
    // A weight below nothing: (700 - 302.22 + 141 - 661) / 4.38 = -27.9 lb.
    s = maintenanceTyped(0, {{"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}, {"BMREdit", 700}});
    EXPECT_EQ(differences(s, {{"LbEdit", ""}, {"KgEdit", ""}, {"CalEdit", ""}}), std::vector<std::string>{});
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

TEST(WeightMaintenance, InputsGoneEmptyWhatWasFoundFromThem)
{
    Sheet s = maintenanceTyped(0, {{"LbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}, {"YearsEdit", 30}});
    ASSERT_EQ(s.text("BMREdit"), "1497");
    typeText(s, "YearsEdit", QString(), maintenanceKeyUp);
    EXPECT_EQ(differences(s, {{"BMREdit", ""}, {"CalEdit", ""}, {"KJEdit", ""}, {"LbEdit", "154"}}),
              std::vector<std::string>{});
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
