#include "calculators/household/body_surface_area.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

Sheet bsaTyped(BsaFormula formula, const Keys &keys)
{
    Sheet s = designSheet(bodySurfaceAreaDesign());
    s.setIndex(QStringLiteral("Formula"), int(formula));
    typeKeys(s, keys, bsaKeyUp);
    return s;
}

bool improbable(const Sheet &s)
{
    return s.text("Label8") == QLatin1String(BsaImprobableText);
}

// The published formulas, written independently (bc -l) for 175 cm and 70 kg:
// Boyd 1.85069, DuBois in its original form 0.007184 W^0.425 H^0.725 1.84814,
// Gehan and George 1.85385, Haycock 1.84678, Mosteller sqrt(H W / 3600) 1.84466.
TEST(BodySurfaceArea, FormulasAgreeWithThePublishedOnes)
{
    const std::pair<BsaFormula, long double> published[] = {
        {BsaFormula::Boyd, 1.8506946035L},   {BsaFormula::DuBois, 1.8481430139L},
        {BsaFormula::GehanGeorge, 1.8538532972L}, {BsaFormula::Haycock, 1.8467763484L},
        {BsaFormula::Mosteller, 1.84466196L},
    };
    for (const auto &[formula, area] : published)
        EXPECT_NEAR(double(bodySurfaceArea(formula, 175, 70)), double(area), 5e-5) << int(formula);
}

TEST(BodySurfaceArea, WorkedExamples)
{
    struct Case {
        const char *what;
        BsaFormula formula;
        Keys keys;
        Texts expected;
        bool improbable;
    };
    const Case cases[] = {
        // 1.85 m² = 19.91 ft², 1.84 m² = 19.81 ft² (GNU units).
        {"Boyd", BsaFormula::Boyd, {{"cmEdit", 175}, {"kgEdit", 70}}, {{"BSAmEdit", "1.85"}, {"BSAftEdit", "19.91"}}, false},
        {"DuBois", BsaFormula::DuBois, {{"cmEdit", 175}, {"kgEdit", 70}}, {{"BSAmEdit", "1.85"}, {"BSAftEdit", "19.91"}}, false},
        {"Gehan", BsaFormula::GehanGeorge, {{"cmEdit", 175}, {"kgEdit", 70}}, {{"BSAmEdit", "1.85"}, {"BSAftEdit", "19.91"}}, false},
        {"Haycock", BsaFormula::Haycock, {{"cmEdit", 175}, {"kgEdit", 70}}, {{"BSAmEdit", "1.85"}, {"BSAftEdit", "19.91"}}, false},
        {"Mosteller", BsaFormula::Mosteller, {{"cmEdit", 175}, {"kgEdit", 70}}, {{"BSAmEdit", "1.84"}, {"BSAftEdit", "19.81"}}, false},
        {"feet and pounds", BsaFormula::Mosteller, {{"FtEdit", 5}, {"InEdit", 9}, {"lbEdit", 154}},
         {{"cmEdit", "175"}, {"kgEdit", "69.9"}, {"BSAmEdit", "1.84"}}, false},
        // 1.84² x 3600 / 175 = 69.647 kg; 69.6 x 2.2046226 = 153.4 lb.
        {"Mosteller weight", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 1.84L}},
         {{"kgEdit", "69.6"}, {"lbEdit", "153"}, {"BSAftEdit", "19.81"}}, false},
        // DuBois inverted: (1.85 / (0.007184 x 175^0.725))^(1/0.425) = 70.17 kg.
        {"DuBois weight", BsaFormula::DuBois, {{"cmEdit", 175}, {"BSAmEdit", 1.85L}}, {{"kgEdit", "70.2"}}, false},
        // Square feet typed: 19.81 ft² = 1.84 m².
        {"area in square feet", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAftEdit", 19.81L}},
         {{"BSAmEdit", "1.84"}, {"kgEdit", "69.6"}}, false},
        // Boyd's search climbs from 50 kg to the first weight within 0.01 m²:
        // the Boyd weight of 1.84 m² at 175 cm is 69.26 kg (closed form, bc).
        {"Boyd weight", BsaFormula::Boyd, {{"cmEdit", 175}, {"BSAmEdit", 1.85L}}, {{"kgEdit", "69.3"}}, false},
        // ... and from 100 cm to the first height within 0.01 m²: 171.65 cm is the
        // Boyd height of 1.84 m² at 70 kg (closed form).
        {"Boyd height", BsaFormula::Boyd, {{"kgEdit", 70}, {"BSAmEdit", 1.85L}},
         {{"cmEdit", "172"}, {"FtEdit", "5"}, {"InEdit", "8"}}, false},
        // sqrt(182 x 70 / 3600) shows 1.88; 1.88² x 3600 / 70 = 181.8 cm.
        {"height carries", BsaFormula::Mosteller, {{"kgEdit", 70}, {"BSAmEdit", 1.88L}},
         {{"cmEdit", "182"}, {"FtEdit", "6"}, {"InEdit", "0"}}, false},
        {"typed 182 cm carries too", BsaFormula::Mosteller, {{"cmEdit", 182}}, {{"FtEdit", "6"}, {"InEdit", "0"}}, false},
        // An area typed stays as typed when height and weight give one below 1 m².
        {"area below 1", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 3}, {"kgEdit", 5}},
         {{"BSAmEdit", "3"}, {"BSAftEdit", "32.29"}}, true},
        // ... and an area the window found before goes: it would not be current.
        {"area below 1 after an area", BsaFormula::Mosteller, {{"cmEdit", 175}, {"kgEdit", 70}, {"kgEdit", 5}},
         {{"BSAmEdit", ""}, {"BSAftEdit", ""}}, true},
        {"weight below 25 kg", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 0.5L}}, {{"kgEdit", ""}}, true},
        {"weight found before goes", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 1.84L}, {"BSAmEdit", 0.5L}},
         {{"kgEdit", ""}, {"lbEdit", ""}}, true},
        {"height below 100 cm", BsaFormula::Mosteller, {{"kgEdit", 70}, {"BSAmEdit", 1}}, {{"cmEdit", ""}}, true},
        // 4.5² x 3600 / 70 = 1041 cm: no body is that tall.
        {"height beyond any body", BsaFormula::Mosteller, {{"kgEdit", 70}, {"BSAmEdit", 4.5L}}, {{"cmEdit", ""}}, true},
    };
    for (const Case &c : cases) {
        const Sheet s = bsaTyped(c.formula, c.keys);
        EXPECT_EQ(differences(s, c.expected), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(improbable(s), c.improbable) << c.what;
    }
}

TEST(BodySurfaceArea, NegativeAndHugeInputsGiveNoArea)
{
    for (const char *typedText : {"-70", "1e300", "800"}) {
        Sheet s = bsaTyped(BsaFormula::DuBois, {{"cmEdit", 175}});
        typeText(s, "kgEdit", QString::fromLatin1(typedText), bsaKeyUp);
        EXPECT_EQ(s.invalidity("kgEdit"), Invalidity::OutOfRange) << typedText;
        EXPECT_EQ(differences(s, {{"BSAmEdit", "0.00"}, {"lbEdit", ""}}), std::vector<std::string>{}) << typedText;
    }
}

TEST(BodySurfaceArea, BoydSearchesEndForAreasNoBodyHas)
{
    // A weight search from 50 kg toward 9.9 m² runs to its bound of a million
    // grams in 10 g steps, a height search toward it jumps to and fro in 20 cm
    // steps: both stop with the message and leave the fields at their start.
    const auto start = std::chrono::steady_clock::now();
    const Sheet weight = bsaTyped(BsaFormula::Boyd, {{"cmEdit", 175}, {"BSAmEdit", 9.9L}});
    EXPECT_TRUE(improbable(weight));
    EXPECT_EQ(differences(weight, {{"kgEdit", ""}, {"lbEdit", ""}}), std::vector<std::string>{});
    const Sheet height = bsaTyped(BsaFormula::Boyd, {{"kgEdit", 70}, {"BSAmEdit", 9.9L}});
    EXPECT_TRUE(improbable(height));
    EXPECT_EQ(differences(height, {{"FtEdit", "0"}, {"InEdit", "0"}, {"cmEdit", ""}}), std::vector<std::string>{});
    // Bounded searches end in well under a second; the limit only catches a hang.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(BodySurfaceArea, SwitchingTheFormulaRecomputes)
{
    Sheet s = bsaTyped(BsaFormula::Boyd, {{"cmEdit", 175}, {"kgEdit", 70}});
    EXPECT_EQ(s.text("BSAmEdit"), "1.85");
    s.setIndex(QStringLiteral("Formula"), int(BsaFormula::Mosteller));
    bsaRecompute(s);
    EXPECT_EQ(s.text("BSAmEdit"), "1.84");
}

TEST(BodySurfaceArea, RealPower)
{
    EXPECT_NEAR(double(realPower(8, 1 / 3.0L)), 2.0, 1e-15);
    EXPECT_EQ(realPower(0, 2.5L), 0);
    EXPECT_EQ(realPower(-3, 0), 1);
    EXPECT_NEAR(double(realPower(-2, 2)), 4.0, 1e-15);    // cos(2 pi frac(1)) = 1
    EXPECT_NEAR(double(realPower(-2, 1)), -2.0, 1e-15);   // cos(pi) = -1
}

TEST(BodySurfaceArea, ClearAndFormulaNames)
{
    Sheet s = bsaTyped(BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 0.5L}});
    bsaCleared(s);
    EXPECT_FALSE(improbable(s));
    const QStringList names{"Boyd formula", "DuBois formula", "Gehan and George formula", "Haycock formula",
                            "Mosteller formula"};
    for (int i = 0; i < BsaFormulaCount; ++i)
        EXPECT_EQ(bsaFormulaName(i), names[i]);
}

TEST(BodySurfaceArea, ReportLines)
{
    const FieldTexts t{{"lbEdit", "154"}, {"kgEdit", "70.0"}, {"FtEdit", "5"}, {"InEdit", "9"},
                       {"cmEdit", "175"}, {"BSAftEdit", "19.81"}, {"BSAmEdit", "1.84"},
                       {"Formula", "Mosteller formula"}};
    const Report r = bodySurfaceAreaReport(t);
    const QStringList clipboard{
        " BODY SURFACE AREA", " ", " Mosteller formula", " *** Weight ***", "    154 Pounds (lbs.)",
        "    70.0 Kilograms (kg)", " ", " *** Height ***", "    5 feet (ft.) 9 inches (in.)",
        "    175 centimeters (cm) ", " ", " Body Surface Area = 19.81 square feet (ft\u00B2)",
        " Body Surface Area = 1.84 square meters (m\u00B2)"};
    EXPECT_EQ(r.clipboardLines(), clipboard);
    const QStringList print{
        "Body Surface Area", " ", "  Mosteller formula", " ", " *** Weight ***", "     154 Pounds (lbs.)",
        "     70.0 Kilograms (kg)", " ", " *** Height ***", "    5 Feet (ft.) 9 Inches (in.)",
        "    175 centimeters (cm) ", " ", " Body Surface Area = 19.81 square feet (ft\u00B2)",
        " Body Surface Area = 1.84 square meters (m\u00B2)"};
    EXPECT_EQ(r.printerLines(), print);
    EXPECT_EQ(r.textFileLines(), print);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + print);
}

} // namespace
