#include "calculators/household/calories_burned.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

Sheet caloriesTyped(CalcType type, int activity, const Keys &keys)
{
    Sheet s = designSheet(caloriesBurnedDesign());
    s.setIndex(QStringLiteral("TypeBox"), activity);
    s.setIndex(QStringLiteral("CalcTypeGroup"), int(type));
    typeKeys(s, keys, caloriesKeyUp);
    return s;
}

TEST(CaloriesBurned, ActivityTable)
{
    ASSERT_EQ(ActivityCount, 243);
    struct Row {
        int index;
        const char *name;
        double factor;
    };
    const Row rows[] = {
        {0, "Aerobics - Average", 0.04538},      {21, "Bicycling - Vigorous", 0.075611},
        {62, "Darts - Wall", 0.016},             {100, "Judo", 0.075641},
        {157, "Running - up Stairs", 0.113462},  {198, "Swimming -Backstroke", 0.060513},
        {216, "Vollyball - Beach", 0.060897},    {235, "Water Calisthenics", 0.030356},
        {242, "Yoga", 0.030128},
    };
    for (const Row &r : rows) {
        EXPECT_STREQ(Activities[r.index].name, r.name);
        EXPECT_EQ(Activities[r.index].factor, r.factor) << r.name;
    }
    std::set<std::string> names;
    for (const Activity &a : Activities) {
        EXPECT_GT(a.factor, 0.01) << a.name;
        EXPECT_LT(a.factor, 0.13) << a.name;
        names.insert(a.name);
    }
    EXPECT_EQ(names.size(), 243u) << "every activity once";
    EXPECT_EQ(exerciseFactor(-1), 0);
    ASSERT_EQ(activityNames().size(), 243u);
    EXPECT_STREQ(activityNames()[242], "Yoga");
}

// Independent values (bc -l, GNU units): 150 lb = 68.0389 kg = 68038.855 g =
// 2400 oz; 150 x 30 x 0.04538 = 204.21 Cal, x 4.184 = 854.41 kJ;
// 204 / (30 x 0.04538) = 149.846 lb = 67.969 kg = 67968.9 g; 204 / (0.04538 x 150) = 29.97 min.
TEST(CaloriesBurned, WorkedExamples)
{
    struct Case {
        const char *what;
        CalcType type;
        int activity;
        Keys keys;
        Texts expected;
    };
    const Case cases[] = {
        {"energy", CalcType::Energy, 0, {{"PoundEdit", 150}, {"MinutesEdit", 30}},
         {{"KiloEdit", "68.04"}, {"OunceEdit", "2400"}, {"GramEdit", "68038.9"}, {"HoursEdit", "0.50"},
          {"CalEdit", "204"}, {"kJEdit", "854"}}},
        {"weight", CalcType::Weight, 0, {{"CalEdit", 204}, {"MinutesEdit", 30}},
         {{"PoundEdit", "149.8"}, {"KiloEdit", "67.97"}, {"OunceEdit", "2398"}, {"GramEdit", "67968.9"}}},
        {"time", CalcType::Time, 0, {{"CalEdit", 204}, {"PoundEdit", 150}},
         {{"MinutesEdit", "30"}, {"HoursEdit", "0.50"}}},
        // No minutes, no pounds: the weight, the time cannot be found.
        {"weight without minutes", CalcType::Weight, 0, {{"PoundEdit", 150}, {"CalEdit", 204}},
         {{"PoundEdit", ""}, {"KiloEdit", ""}, {"OunceEdit", ""}, {"GramEdit", ""}}},
        {"time without pounds", CalcType::Time, 0, {{"MinutesEdit", 30}, {"CalEdit", 204}},
         {{"MinutesEdit", ""}, {"HoursEdit", ""}}},
        // 854 kJ = 204.1 kcal.
        {"kilojoules", CalcType::Time, 0, {{"PoundEdit", 150}, {"kJEdit", 854}}, {{"CalEdit", "204"}, {"MinutesEdit", "30"}}},
        // 16 oz = 453.6 g; 1000 g = 35.27 oz.
        {"ounces", CalcType::Energy, 0, {{"OunceEdit", 16}}, {{"PoundEdit", "1.0"}, {"GramEdit", "453.6"}, {"KiloEdit", "0.45"}}},
        {"grams", CalcType::Energy, 0, {{"GramEdit", 1000}}, {{"PoundEdit", "2.2"}, {"KiloEdit", "1.00"}, {"OunceEdit", "35"}}},
        {"kilograms", CalcType::Energy, 0, {{"KiloEdit", 68.04L}}, {{"PoundEdit", "150.0"}, {"OunceEdit", "2400"}, {"GramEdit", "68040.0"}}},
        {"hours", CalcType::Energy, 0, {{"HoursEdit", 1.5L}}, {{"MinutesEdit", "90"}}},
        // Yoga: 100 x 60 x 0.030128 = 180.8.
        {"another activity", CalcType::Energy, 242, {{"PoundEdit", 100}, {"MinutesEdit", 60}}, {{"CalEdit", "181"}}},
        {"no activity, energy", CalcType::Energy, -1, {{"PoundEdit", 150}, {"MinutesEdit", 30}}, {{"CalEdit", "0"}}},
    };
    for (const Case &c : cases) {
        const Sheet s = caloriesTyped(c.type, c.activity, c.keys);
        EXPECT_EQ(differences(s, c.expected), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(s.text("NoActivityLabel"), "") << c.what;
    }
}

TEST(CaloriesBurned, NoActivityGivesAMessageInsteadOfDividingByZero)
{
    const Sheet weight = caloriesTyped(CalcType::Weight, -1, {{"CalEdit", 204}, {"MinutesEdit", 30}});
    EXPECT_EQ(weight.text("NoActivityLabel"), CalBurnNoActivityText);
    EXPECT_EQ(differences(weight, {{"PoundEdit", ""}, {"KiloEdit", ""}, {"OunceEdit", ""}, {"GramEdit", ""}}),
              std::vector<std::string>{});
    Sheet time = caloriesTyped(CalcType::Time, -1, {{"CalEdit", 204}, {"PoundEdit", 150}});
    EXPECT_EQ(time.text("NoActivityLabel"), CalBurnNoActivityText);
    EXPECT_EQ(differences(time, {{"MinutesEdit", ""}, {"HoursEdit", ""}}), std::vector<std::string>{});

    time.setIndex(QStringLiteral("TypeBox"), 0);
    caloriesRecompute(time);
    EXPECT_EQ(time.text("NoActivityLabel"), "");
    EXPECT_EQ(time.text("MinutesEdit"), "30");
}

TEST(CaloriesBurned, InputsOutOfRangeGiveNoEnergy)
{
    for (const char *typedText : {"-150", "2000", "1e300"}) {
        Sheet s = caloriesTyped(CalcType::Energy, 0, {{"MinutesEdit", 30}});
        typeText(s, "PoundEdit", QString::fromLatin1(typedText), caloriesKeyUp);
        EXPECT_EQ(differences(s, {{"CalEdit", ""}, {"kJEdit", ""}, {"KiloEdit", ""}}), std::vector<std::string>{})
            << typedText;
    }
}

TEST(CaloriesBurned, TheTypedFieldKeepsWhatWasTyped)
{
    // "Time": typing the minutes does not let the time solve overwrite them.
    Sheet s = caloriesTyped(CalcType::Time, 0, {{"PoundEdit", 150}, {"CalEdit", 204}, {"MinutesEdit", 45}});
    EXPECT_EQ(s.text("MinutesEdit"), "45");
    EXPECT_EQ(s.text("HoursEdit"), "0.75");
}

TEST(CaloriesBurned, ReportLines)
{
    const FieldTexts t{{"KiloEdit", "68.04"}, {"GramEdit", "68038.9"}, {"PoundEdit", "150.0"},
                       {"OunceEdit", "2400"}, {"HoursEdit", "0.50"}, {"MinutesEdit", "30"},
                       {"CalEdit", "204"}, {"kJEdit", "854"}, {"TypeBox", "Aerobics - Average"}};
    const Report r = caloriesBurnedReport(t);
    const QStringList lines{" CALORIC CONSUMPTION", " ******** Aerobics - Average ********", " Your Weight",
                            " 68.04 kilograms, kg", " 68038.9 grams, gm", " 150.0 pounds, lbs (avdp.)",
                            " 2400 ounces, oz (avdp.)", " Exercise Time", " 0.50 hours, hr", " 30 minutes, min",
                            " Calories Consumed", " 204 calories (burned), Cal", " 854 kilojoules (burned), kJ"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(),
              QStringList({"   ", QString(48, '*'), " ", " -------- CALORIC CONSUMPTION --------",
                           " ******** Aerobics - Average ********"})
                  + lines.mid(3));
}

} // namespace
