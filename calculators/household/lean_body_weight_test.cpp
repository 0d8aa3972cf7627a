#include "calculators/household/household_testing.h"
#include "calculators/household/lean_body_weight.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

Sheet lbwTyped(Sex sex, const Keys &keys)
{
    Sheet s = designSheet(leanBodyWeightDesign());
    s.setIndex(QStringLiteral("Sex"), int(sex));
    typeKeys(s, keys, lbwKeyUp);
    return s;
}

// Independent values (bc -l, GNU units): a man of 70 kg and 175 cm 1.1 x 70 -
// 128 x 70² / 175² = 56.52 kg = 124.6 lb; a woman 51.22 kg = 112.9 lb. The
// weight search stops at the first weight whose lean weight passes 56.45: the
// smaller root of 1.1 w - 128 w² / 175² = 56.45 is 69.864 kg. The height
// search stops where 70 sqrt(128 / (77 - 56.45)) = 174.70 cm.
TEST(LeanBodyWeight, WorkedExamples)
{
    struct Case {
        const char *what;
        Sex sex;
        Keys keys;
        Texts expected;
    };
    const Case cases[] = {
        {"man", Sex::Male, {{"kgEdit", 70}, {"cmEdit", 175}}, {{"LBWkgEdit", "56.5"}, {"LBWlbEdit", "125"}}},
        {"woman", Sex::Female, {{"kgEdit", 70}, {"cmEdit", 175}}, {{"LBWkgEdit", "51.2"}, {"LBWlbEdit", "113"}}},
        {"pounds and feet", Sex::Male, {{"lbEdit", 154}, {"FtEdit", 5}, {"InEdit", 9}},
         {{"kgEdit", "69.9"}, {"cmEdit", "175"}, {"LBWkgEdit", "56.5"}}},   // 1.1 x 69.9 - 128 x 69.9² / 175² = 56.47
        {"weight search", Sex::Male, {{"cmEdit", 175}, {"LBWkgEdit", 56.5L}}, {{"kgEdit", "69.9"}, {"lbEdit", "154"}}},
        {"weight search after the weight was set to 0", Sex::Male,
         {{"kgEdit", 70}, {"cmEdit", 175}, {"kgEdit", 0}, {"LBWkgEdit", 56.5L}}, {{"kgEdit", "69.9"}}},
        {"the lean weight of a weight set to 0 goes", Sex::Male, {{"kgEdit", 70}, {"cmEdit", 175}, {"kgEdit", 0}},
         {{"LBWkgEdit", ""}, {"LBWlbEdit", ""}}},
        {"height search, man", Sex::Male, {{"kgEdit", 70}, {"LBWkgEdit", 56.5L}},
         {{"cmEdit", "175"}, {"FtEdit", "5"}, {"InEdit", "9"}}},
        // 70 sqrt(148 / (74.9 - 51.15)) = 174.74 cm.
        {"height search, woman", Sex::Female, {{"kgEdit", 70}, {"LBWkgEdit", 51.2L}}, {{"cmEdit", "175"}}},
        // 70 sqrt(128 / (77 - 58.05)) = 181.93 cm: the 12 inches carry.
        {"height 182 carries", Sex::Male, {{"kgEdit", 70}, {"LBWkgEdit", 58.1L}},
         {{"cmEdit", "182"}, {"FtEdit", "6"}, {"InEdit", "0"}}},
        {"182 typed carries too", Sex::Male, {{"cmEdit", 182}}, {{"FtEdit", "6"}, {"InEdit", "0"}}},
        {"pounds of the lean weight", Sex::Male, {{"LBWlbEdit", 125}}, {{"LBWkgEdit", "56.7"}}},
        {"no sex selected", Sex::None, {{"kgEdit", 70}, {"cmEdit", 175}}, {{"LBWkgEdit", "0.0"}}},
    };
    for (const Case &c : cases) {
        const Sheet s = lbwTyped(c.sex, c.keys);
        EXPECT_EQ(differences(s, c.expected), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(s.text("NoSolutionLabel"), "") << c.what;
    }
}

TEST(LeanBodyWeight, ChangingTheSexRecomputes)
{
    Sheet s = lbwTyped(Sex::Male, {{"kgEdit", 70}, {"cmEdit", 175}});
    s.setIndex(QStringLiteral("Sex"), int(Sex::Female));
    lbwRecompute(s);
    EXPECT_EQ(s.text("LBWkgEdit"), "51.2");
    s.setIndex(QStringLiteral("Sex"), int(Sex::Male));
    lbwRecompute(s);
    EXPECT_EQ(s.text("LBWkgEdit"), "56.5");
}

TEST(LeanBodyWeight, TargetsNoBodyReachesEndWithAMessage)
{
    // The largest lean weight of a man of 175 cm is 1.1² x 175² / 512 = 72.38 kg;
    // at 70 kg no height gives 1.1 x 70 = 77 kg or more, and 76.9 kg only at
    // 70 sqrt(128 / 0.15) = 2045 cm, beyond any body.
    struct Case {
        const char *what;
        Sex sex;
        Keys keys;
        const char *message;
        std::vector<const char *> zeroed;
    };
    const Case cases[] = {
        {"weight", Sex::Male, {{"cmEdit", 175}, {"LBWkgEdit", 80}}, LbwNoWeightText, {"kgEdit", "lbEdit"}},
        {"weight, woman", Sex::Female, {{"cmEdit", 150}, {"LBWkgEdit", 60}}, LbwNoWeightText, {"kgEdit", "lbEdit"}},
        {"height", Sex::Male, {{"kgEdit", 70}, {"LBWkgEdit", 80}}, LbwNoHeightText, {"cmEdit", "FtEdit", "InEdit"}},
        {"height beyond any body", Sex::Male, {{"kgEdit", 70}, {"LBWkgEdit", 76.9L}}, LbwNoHeightText, {"cmEdit"}},
        // Lean above the whole weight: for 10 kg 1.1 x 10 - 128 x 10² / H² passes
        // 10 kg beyond H = sqrt(1280 x 10) = 113.1 cm; for 175 cm the weight whose
        // lean weight is 10 kg is 9.13 kg (the smaller root of
        // 1.1 w - 128 w² / 175² = 10, bc -l); 1.1 kg at 175 cm gives
        // 1.1 x 1.1 - 128 x 1.1² / 175² = 1.2049 kg of lean weight.
        {"lean above the weight, height", Sex::Male, {{"kgEdit", 10}, {"LBWkgEdit", 10.5L}}, LbwAboveWeightText,
         {"cmEdit", "FtEdit", "InEdit"}},
        {"lean above the weight, weight", Sex::Male, {{"cmEdit", 175}, {"LBWkgEdit", 10}}, LbwAboveWeightText,
         {"kgEdit", "lbEdit"}},
    };
    for (const Case &c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const Sheet s = lbwTyped(c.sex, c.keys);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
        EXPECT_EQ(s.text("NoSolutionLabel"), c.message) << c.what;
        // At their start: 0 feet and inches, no weight or centimetres (0 is no body's).
        const Sheet opened = designSheet(leanBodyWeightDesign());
        for (const char *field : c.zeroed)
            EXPECT_EQ(s.text(field), opened.text(field)) << c.what << ": " << field;
    }
    // A weight far too low for the height: no lean weight, the message.
    Sheet low = lbwTyped(Sex::Male, {{"cmEdit", 175}, {"kgEdit", 1.1L}});
    EXPECT_EQ(low.text("NoSolutionLabel"), LbwAboveWeightText);
    EXPECT_EQ(low.text("LBWkgEdit"), "0.0") << "not 1.2";
    EXPECT_EQ(low.text("LBWlbEdit"), "0") << "not 3";
    // Typed after a lean weight was shown, the low weight takes it away.
    Sheet after = lbwTyped(Sex::Male, {{"cmEdit", 175}, {"kgEdit", 70}, {"kgEdit", 1.1L}});
    EXPECT_EQ(after.text("NoSolutionLabel"), LbwAboveWeightText);
    EXPECT_FALSE(after["LBWkgEdit"].known()) << after.text("LBWkgEdit").toStdString();
    // A reachable target afterwards clears the message.
    Sheet s = lbwTyped(Sex::Male, {{"cmEdit", 175}, {"LBWkgEdit", 80}, {"LBWkgEdit", 56.5L}});
    EXPECT_EQ(s.text("NoSolutionLabel"), "");
    EXPECT_EQ(s.text("kgEdit"), "69.9");
}

TEST(LeanBodyWeight, ReportLines)
{
    const FieldTexts t{{"lbEdit", "154"}, {"kgEdit", "70.0"}, {"FtEdit", "5"}, {"InEdit", "9"},
                       {"cmEdit", "175"}, {"LBWlbEdit", "125"}, {"LBWkgEdit", "56.5"}, {"Sex", "Male"}};
    const Report r = leanBodyWeightReport(t);
    const QStringList clipboard{
        " LEAN BODY WEIGHT", " ", " Male", " *** Weight ***", "    154 Pounds (lbs.)", "    70.0 Kilograms (kg)",
        " ", " *** Height ***", "    5 feet (ft.) 9 inches (in.)", "    175 centimeters (cm) ", " ",
        " Lean Body Weight = 125 Pounds (lbs.)", " Lean Body Weight = 56.5 Kilograms  (kg)"};
    EXPECT_EQ(r.clipboardLines(), clipboard);
    const QStringList body{
        " ", "  Male", " ", " *** Weight ***", "     154 Pounds (lbs.)", "     70.0 Kilograms (kg)", " ",
        " *** Height ***", "    5 Feet (ft.) 9 Inches (in.)", "    175 centimeters (cm) ", " ",
        " Lean Body Weight = 125 Pounds (lbs.)", " Lean Body Weight = 56.5 Kilograms  (kg)"};
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", "Lean Body Weight"}) + body);
    EXPECT_EQ(r.printerLines(), QStringList{"LEAN BODY WEIGHT"} + body);
    EXPECT_EQ(r.textFileLines(), QStringList{"LEAN BODY WEIGHT"} + body);
}

} // namespace
