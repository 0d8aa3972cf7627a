#include "calculators/household/body_mass_index.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

Sheet bmiTyped(const Keys &keys)
{
    Sheet s = designSheet(bodyMassIndexDesign());
    typeKeys(s, keys, bmiKeyUp);
    return s;
}

// Independent values: 70 / 1.75² = 22.857 (bc); 154 lb = 69.853 kg (GNU units),
// 69.853 / 1.75² = 22.81; sqrt(70 / 22.9) = 1.7484 m; 175 cm = 5 ft 8.90 in,
// 170 cm = 5 ft 6.93 in, 182 cm = 5 ft 11.65 in, 5 ft 10 in = 177.8 cm (units);
// 22.9 x 1.75² = 70.13 kg = 154.6 lb.
TEST(BodyMassIndex, WorkedExamples)
{
    struct Case {
        const char *what;
        Keys keys;
        Texts expected;
        design::Colour colour;
    };
    const Case cases[] = {
        {"70 kg and 175 cm", {{"KgEdit", 70}, {"cmEdit", 175}},
         {{"LbEdit", "154"}, {"BMIEdit", "22.9"}, {"FtEdit", "5"}, {"InEdit", "9"}, {"BMIRank", "ACCEPTABLE WEIGHT"}},
         design::Colour::Green},
        {"154 lb and 175 cm", {{"LbEdit", 154}, {"cmEdit", 175}},
         {{"KgEdit", "69.9"}, {"BMIEdit", "22.8"}, {"BMIRank", "ACCEPTABLE WEIGHT"}}, design::Colour::Green},
        {"height first", {{"cmEdit", 175}, {"KgEdit", 70}}, {{"BMIEdit", "22.9"}}, design::Colour::Green},
        {"height from weight and index", {{"KgEdit", 70}, {"BMIEdit", 22.9L}},
         {{"cmEdit", "175"}, {"FtEdit", "5"}, {"InEdit", "9"}, {"BMIRank", "ACCEPTABLE WEIGHT"}}, design::Colour::Green},
        {"weight from height and index", {{"cmEdit", 175}, {"BMIEdit", 22.9L}},
         {{"KgEdit", "70.1"}, {"LbEdit", "155"}}, design::Colour::Green},
        {"5 ft 10 in", {{"FtEdit", 5}, {"InEdit", 10}}, {{"cmEdit", "178"}, {"BMIRank", ""}}, design::Colour::Red},
        {"170 cm", {{"cmEdit", 170}}, {{"FtEdit", "5"}, {"InEdit", "7"}}, design::Colour::Red},
        {"182 cm carries", {{"cmEdit", 182}}, {{"FtEdit", "6"}, {"InEdit", "0"}}, design::Colour::Red},
        {"underweight", {{"cmEdit", 180}, {"KgEdit", 59.9L}}, {{"BMIEdit", "18.5"}, {"BMIRank", "UNDERWEIGHT"}},
         design::Colour::Red},
        {"acceptable from 18.6", {{"cmEdit", 180}, {"KgEdit", 60.2L}},
         {{"BMIEdit", "18.6"}, {"BMIRank", "ACCEPTABLE WEIGHT"}}, design::Colour::Green},
        {"acceptable to 24.9", {{"cmEdit", 180}, {"KgEdit", 80.7L}},
         {{"BMIEdit", "24.9"}, {"BMIRank", "ACCEPTABLE WEIGHT"}}, design::Colour::Green},
        {"overweight from 25", {{"cmEdit", 180}, {"KgEdit", 81}}, {{"BMIEdit", "25.0"}, {"BMIRank", "OVERWEIGHT"}},
         design::Colour::Maroon},
        {"overweight to 29.9", {{"cmEdit", 180}, {"KgEdit", 96.9L}},
         {{"BMIEdit", "29.9"}, {"BMIRank", "OVERWEIGHT"}}, design::Colour::Maroon},
        {"obese from 30", {{"cmEdit", 180}, {"KgEdit", 97.2L}}, {{"BMIEdit", "30.0"}, {"BMIRank", "OBESE"}},
         design::Colour::Red},
    };
    for (const Case &c : cases) {
        const Sheet s = bmiTyped(c.keys);
        EXPECT_EQ(differences(s, c.expected), std::vector<std::string>{}) << c.what;
        if (!s.text("BMIRank").isEmpty()) {
            EXPECT_EQ(s.colour(QStringLiteral("BMIRank")), c.colour) << c.what;
        }
    }
}

TEST(BodyMassIndex, NoRankingBeforeAnIndexIsKnown)
{
    const Sheet opened = designSheet(bodyMassIndexDesign());
    EXPECT_EQ(opened.text("BMIRank"), "");
    EXPECT_EQ(opened.text("Label1"), "");
    EXPECT_EQ(bmiTyped({{"LbEdit", 154}}).text("BMIRank"), "") << "a weight alone ranks nothing";
}

TEST(BodyMassIndex, InputsOutOfRangeOrGoneEmptyWhatNeedsThem)
{
    // A negative weight is refused by its range: no index, no ranking.
    Sheet s = bmiTyped({{"cmEdit", 175}, {"KgEdit", 70}});
    typeText(s, "KgEdit", QStringLiteral("-70"), bmiKeyUp);
    EXPECT_EQ(s.invalidity("KgEdit"), Invalidity::OutOfRange);
    EXPECT_EQ(differences(s, {{"BMIEdit", ""}, {"LbEdit", ""}, {"BMIRank", ""}}), std::vector<std::string>{});

    // Deleting the height empties the index found from it, and its ranking.
    s = bmiTyped({{"KgEdit", 70}, {"cmEdit", 175}});
    typeText(s, "cmEdit", QString(), bmiKeyUp);
    EXPECT_EQ(differences(s, {{"FtEdit", ""}, {"InEdit", ""}, {"BMIEdit", ""}, {"BMIRank", ""}, {"KgEdit", "70"}}),
              std::vector<std::string>{});

    // A weight found from height and index goes when the index goes.
    s = bmiTyped({{"cmEdit", 175}, {"BMIEdit", 22.9L}});
    ASSERT_EQ(s.text("KgEdit"), "70.1");
    typeText(s, "BMIEdit", QStringLiteral("0"), bmiKeyUp);
    EXPECT_EQ(differences(s, {{"KgEdit", ""}, {"LbEdit", ""}, {"cmEdit", "175"}, {"BMIRank", ""}}),
              std::vector<std::string>{});

    // 1e300 in the height: refused, never a figure.
    s = bmiTyped({{"KgEdit", 70}});
    typeText(s, "cmEdit", QStringLiteral("1e300"), bmiKeyUp);
    EXPECT_EQ(differences(s, {{"BMIEdit", "0.0"}, {"FtEdit", ""}, {"InEdit", ""}}), std::vector<std::string>{});
}

// Figures no person has, found from two that are each in range: not shown,
// and the window says the data give nonsense. bc -l: sqrt(50 / 1) = 7.07 m;
// 2.5 x 3.00^2 = 22.5 kg is a person, 200 x 2.9^2 = 1682 kg is not;
// 0.5 / 2.9^2 = 0.06 is an index, 700 / 0.28^2 = 8929 is not.
TEST(BodyMassIndex, AFigureNoPersonHasIsNonsenseAndNotShown)
{
    struct Case {
        const char *what;
        Keys keys;
        Texts expected;
    };
    const Case cases[] = {
        // Feet and inches keep the zeros they start with, the index its 0.0.
        {"7 m tall", {{"KgEdit", 50}, {"BMIEdit", 1}}, {{"cmEdit", ""}, {"FtEdit", "0"}, {"InEdit", "0"}}},
        {"1,682 kg", {{"cmEdit", 290}, {"BMIEdit", 200}}, {{"KgEdit", ""}, {"LbEdit", ""}}},
        {"an index of 8,929", {{"KgEdit", 700}, {"cmEdit", 28}}, {{"BMIEdit", "0.0"}, {"BMIRank", ""}}},
    };
    for (const Case &c : cases) {
        const Sheet s = bmiTyped(c.keys);
        EXPECT_EQ(differences(s, c.expected), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(s.text("Label1"), BmiNonsenseText) << c.what;
    }
    // In range at the ends: shown, and no nonsense.
    Sheet s = bmiTyped({{"cmEdit", 300}, {"BMIEdit", 2.5L}});
    EXPECT_EQ(s.text("KgEdit"), "22.5");
    EXPECT_EQ(s.text("Label1"), "");
    // The nonsense goes with the input that made it.
    s = bmiTyped({{"KgEdit", 50}, {"BMIEdit", 1}});
    typeKeys(s, {{"BMIEdit", 16.3L}}, bmiKeyUp);
    EXPECT_EQ(s.text("cmEdit"), "175");
    EXPECT_EQ(s.text("Label1"), "");
}

TEST(BodyMassIndex, TheTypedFieldIsNeverRewritten)
{
    // An index typed while height and weight are known stays as typed (the
    // ranking follows it); the next release elsewhere recomputes it.
    Sheet s = bmiTyped({{"KgEdit", 70}, {"cmEdit", 175}, {"BMIEdit", 31}});
    EXPECT_EQ(s.text("BMIEdit"), "31");
    EXPECT_EQ(s.text("BMIRank"), "OBESE");
    typeKeys(s, {{"KgEdit", 70}}, bmiKeyUp);
    EXPECT_EQ(s.text("BMIEdit"), "22.9");
    EXPECT_EQ(s.text("BMIRank"), "ACCEPTABLE WEIGHT");
}

TEST(BodyMassIndex, ReportLines)
{
    const FieldTexts t{{"LbEdit", "154"}, {"KgEdit", "70.0"}, {"FtEdit", "5"}, {"InEdit", "9"},
                       {"cmEdit", "175"}, {"BMIEdit", "22.9"}, {"BMIRank", "ACCEPTABLE WEIGHT"}};
    const Report r = bodyMassIndexReport(t);
    const QStringList clipboard{
        " BODY MASS INDEX", " ", " *** Weight ***", "    154 Pounds (lbs.)", "    70.0 Kilograms (kg)", " ",
        " *** Height ***", "    5 feet (ft.) 9 inches (in.)", "    175 centimeters (cm) ", " ",
        " Body Mass Index (BMI) = 22.9", " ", " Body Mass Index Ranking = \"ACCEPTABLE WEIGHT\""};
    EXPECT_EQ(r.clipboardLines(), clipboard);
    const QStringList file{
        "Body Mass Index", " ", " *** Weight ***", "     154 Pounds (lbs.)", "     70.0 Kilograms (kg)", " ",
        " *** Height ***", "    5 Feet (ft.) 9 Inches (in.)", "    175 centimeters (cm) ", " ",
        " *** Body Mass Index ***", "     Body Mass Index (BMI) = 22.9", " ",
        " Body Mass Index Ranking = \"ACCEPTABLE WEIGHT\""};
    EXPECT_EQ(r.fileLines(), file);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + file);
    EXPECT_EQ(r.printerLines(), QStringList{" "} + file);
    EXPECT_EQ(r.textFileLines(), QStringList{" "} + file);
}

} // namespace
