#include "calculators/household/body_mass_index.h"
#include "calculators/household/health_testing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::health;

namespace {

using Keys = std::vector<std::pair<const char *, long double>>;
using Texts = std::vector<std::pair<const char *, const char *>>;

BodyMassIndex typed(const Keys &keys)
{
    BodyMassIndex bmi;
    for (const auto &[field, value] : keys)
        bmi.keyUp(QString::fromLatin1(field), value);
    return bmi;
}

// Independent values: 70 / 1.75² = 22.857 (bc); 154 lb = 69.853 kg (GNU units),
// 69.9 / 1.75² = 22.82; sqrt(70 / 22.9) = 1.7484 m; 175 cm = 5 ft 8.90 in,
// 170 cm = 5 ft 6.93 in, 182 cm = 5 ft 11.65 in, 5 ft 10 in = 177.8 cm (units).
TEST(BodyMassIndex, WorkedExamples)
{
    struct Case {
        const char *what;
        Keys keys;
        Texts expected;
        const char *rank;
        RankColour colour;
    };
    const Case cases[] = {
        {"70 kg and 175 cm", {{"KgEdit", 70}, {"cmEdit", 175}},
         {{"LbEdit", "154"}, {"BMIEdit", "22.9"}, {"FtEdit", "5"}, {"InEdit", "9"}}, "ACCEPTABLE WEIGHT",
         RankColour::Green},
        {"154 lb and 175 cm", {{"LbEdit", 154}, {"cmEdit", 175}}, {{"KgEdit", "69.9"}, {"BMIEdit", "22.8"}},
         "ACCEPTABLE WEIGHT", RankColour::Green},
        {"height first", {{"cmEdit", 175}, {"KgEdit", 70}}, {{"BMIEdit", "22.9"}}, "ACCEPTABLE WEIGHT",
         RankColour::Green},
        {"height from weight and index", {{"KgEdit", 70}, {"BMIEdit", 22.9L}},
         {{"cmEdit", "175"}, {"FtEdit", "5"}, {"InEdit", "9"}}, "ACCEPTABLE WEIGHT", RankColour::Green},
        {"weight from height and index", {{"cmEdit", 175}, {"BMIEdit", 22.9L}},
         {{"KgEdit", "70.1"}, {"LbEdit", "155"}}, "ACCEPTABLE WEIGHT", RankColour::Green},
        {"5 ft 10 in", {{"FtEdit", 5}, {"InEdit", 10}}, {{"cmEdit", "178"}}, "Underweight", RankColour::Red},
        {"170 cm", {{"cmEdit", 170}}, {{"FtEdit", "5"}, {"InEdit", "7"}}, "Underweight", RankColour::Red},
        {"182 cm carries", {{"cmEdit", 182}}, {{"FtEdit", "6"}, {"InEdit", "0"}}, "Underweight", RankColour::Red},
        {"underweight", {{"cmEdit", 180}, {"KgEdit", 59.9L}}, {{"BMIEdit", "18.5"}}, "UNDERWEIGHT", RankColour::Red},
        {"acceptable from 18.6", {{"cmEdit", 180}, {"KgEdit", 60.2L}}, {{"BMIEdit", "18.6"}}, "ACCEPTABLE WEIGHT",
         RankColour::Green},
        {"acceptable to 24.9", {{"cmEdit", 180}, {"KgEdit", 80.7L}}, {{"BMIEdit", "24.9"}}, "ACCEPTABLE WEIGHT",
         RankColour::Green},
        {"overweight from 25", {{"cmEdit", 180}, {"KgEdit", 81}}, {{"BMIEdit", "25.0"}}, "OVERWEIGHT",
         RankColour::Maroon},
        {"overweight to 29.9", {{"cmEdit", 180}, {"KgEdit", 96.9L}}, {{"BMIEdit", "29.9"}}, "OVERWEIGHT",
         RankColour::Maroon},
        {"obese from 30", {{"cmEdit", 180}, {"KgEdit", 97.2L}}, {{"BMIEdit", "30.0"}}, "OBESE", RankColour::Red},
        {"negative weight", {{"cmEdit", 175}, {"KgEdit", -70}}, {{"BMIEdit", "-22.9"}}, "UNDERWEIGHT",
         RankColour::Red},
    };
    for (const Case &c : cases) {
        const BodyMassIndex bmi = typed(c.keys);
        for (const auto &[field, text] : c.expected)
            EXPECT_EQ(bmi.fields().text(field), text) << c.what << ": " << field;
        EXPECT_EQ(bmi.ranking().text, c.rank) << c.what;
        EXPECT_EQ(bmi.ranking().colour, c.colour) << c.what;
    }
}

TEST(BodyMassIndex, NonsenseAndUndefinedResults)
{
    EXPECT_TRUE(typed({{"cmEdit", 175}, {"KgEdit", -70}}).nonsenseShown());
    EXPECT_FALSE(typed({{"cmEdit", 175}, {"KgEdit", 70}}).nonsenseShown());

    // A weight and an index of opposite signs give no height: the height fields
    // are emptied and the label tells, instead of a square root of a negative.
    const BodyMassIndex noHeight = typed({{"cmEdit", 175}, {"cmEdit", 0}, {"KgEdit", -70}, {"BMIEdit", 22.9L}});
    EXPECT_TRUE(noHeight.nonsenseShown());
    for (const char *field : {"cmEdit", "FtEdit", "InEdit"})
        EXPECT_EQ(noHeight.fields().text(field), "") << field;

    // Huge numbers show as numbers, never "inf" or "nan".
    const BodyMassIndex huge = typed({{"cmEdit", 1e-300L}, {"KgEdit", 1e300L}});
    EXPECT_FALSE(huge.fields().text("BMIEdit").contains("inf"));
    EXPECT_FALSE(huge.fields().text("BMIEdit").contains("nan"));
}

TEST(BodyMassIndex, TheTypedFieldIsNeverRewritten)
{
    // An index typed while height and weight are known stays as typed (the
    // ranking follows it); the other fields keep theirs.
    BodyMassIndex bmi = typed({{"KgEdit", 70}, {"cmEdit", 175}, {"BMIEdit", 31}});
    EXPECT_EQ(bmi.fields().text("BMIEdit"), "31.0");
    EXPECT_EQ(bmi.ranking().text, "OBESE");
    bmi.keyUp("KgEdit", 70);
    EXPECT_EQ(bmi.fields().text("BMIEdit"), "22.9") << "the next release elsewhere recomputes it";

    // Weight 0 typed with height and index known: the weight field keeps the 0
    // being typed (as in "0.5") instead of being refilled from the index.
    BodyMassIndex typing = typed({{"cmEdit", 175}, {"BMIEdit", 22.9L}});
    typing.keyUp("KgEdit", 0);
    EXPECT_EQ(typing.fields().text("KgEdit"), "0.0");
    EXPECT_EQ(typing.fields().text("LbEdit"), "0") << "the pounds follow the kilograms shown";
}

TEST(BodyMassIndex, ClearResetsFieldsAndFlagsButKeepsTheRanking)
{
    BodyMassIndex bmi = typed({{"KgEdit", 70}, {"cmEdit", 175}});
    bmi.clear();
    for (const char *field : {"LbEdit", "FtEdit", "InEdit", "cmEdit"})
        EXPECT_EQ(bmi.fields().text(field), "0") << field;
    EXPECT_EQ(bmi.fields().text("KgEdit"), "0.0");
    EXPECT_EQ(bmi.fields().text("BMIEdit"), "0.0");
    EXPECT_EQ(bmi.ranking().text, "ACCEPTABLE WEIGHT");
    bmi.keyUp("KgEdit", 70);
    EXPECT_EQ(bmi.fields().text("BMIEdit"), "0.0") << "the height flag was cleared";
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
