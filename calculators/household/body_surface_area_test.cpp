#include "calculators/household/body_surface_area.h"
#include "calculators/household/health_testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

using namespace velmar;
using namespace velmar::health;

namespace {

using Keys = std::vector<std::pair<const char *, long double>>;
using Texts = std::vector<std::pair<const char *, const char *>>;

BodySurfaceArea typed(BsaFormula formula, const Keys &keys)
{
    BodySurfaceArea bsa;
    bsa.setFormula(int(formula));
    for (const auto &[field, value] : keys)
        bsa.keyUp(QString::fromLatin1(field), value);
    return bsa;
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
        {"area below 1", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 3}, {"kgEdit", 5}},
         {{"BSAmEdit", "3.00"}}, true},
        {"weight below 25 kg", BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 0.5L}}, {{"kgEdit", "0.0"}}, true},
        {"height below 100 cm", BsaFormula::Mosteller, {{"kgEdit", 70}, {"BSAmEdit", 1}}, {{"cmEdit", "0"}}, true},
        {"negative weight", BsaFormula::DuBois, {{"cmEdit", 175}, {"kgEdit", -70}}, {{"BSAmEdit", "0.00"}}, true},
    };
    for (const Case &c : cases) {
        const BodySurfaceArea bsa = typed(c.formula, c.keys);
        for (const auto &[field, text] : c.expected)
            EXPECT_EQ(bsa.fields().text(field), text) << c.what << ": " << field;
        EXPECT_EQ(bsa.improbableShown(), c.improbable) << c.what;
    }
}

TEST(BodySurfaceArea, BoydSearchesEndForAreasNoBodyHas)
{
    // A weight search from 50 kg toward 400 m² would take millions of 10 g
    // steps, a height search toward 30 m² jumps to and fro in 20 cm steps for
    // ever: both stop at their bound with the message and zero fields.
    const auto start = std::chrono::steady_clock::now();
    const BodySurfaceArea weight = typed(BsaFormula::Boyd, {{"cmEdit", 175}, {"BSAmEdit", 400}});
    EXPECT_TRUE(weight.improbableShown());
    EXPECT_EQ(weight.fields().text("kgEdit"), "0.0");
    EXPECT_EQ(weight.fields().text("lbEdit"), "0");
    const BodySurfaceArea height = typed(BsaFormula::Boyd, {{"kgEdit", 70}, {"BSAmEdit", 30}});
    EXPECT_TRUE(height.improbableShown());
    for (const char *field : {"FtEdit", "InEdit", "cmEdit"})
        EXPECT_EQ(height.fields().text(field), "0") << field;
    // Bounded searches end in well under a second; the limit only catches a hang.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(BodySurfaceArea, SwitchingTheFormulaRecomputes)
{
    BodySurfaceArea bsa = typed(BsaFormula::Boyd, {{"cmEdit", 175}, {"kgEdit", 70}});
    EXPECT_EQ(bsa.fields().text("BSAmEdit"), "1.85");
    bsa.setFormula(int(BsaFormula::Mosteller));
    EXPECT_EQ(bsa.fields().text("BSAmEdit"), "1.84");
    bsa.setFormula(9);
    EXPECT_EQ(bsa.formula(), int(BsaFormula::Boyd)) << "an unknown stored index falls back to Boyd";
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
    BodySurfaceArea bsa = typed(BsaFormula::Mosteller, {{"cmEdit", 175}, {"BSAmEdit", 0.5L}});
    bsa.clear();
    EXPECT_FALSE(bsa.improbableShown());
    EXPECT_EQ(bsa.fields().text("BSAmEdit"), "0.00");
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
