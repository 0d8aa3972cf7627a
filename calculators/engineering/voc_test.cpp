#include "calculators/engineering/voc.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

struct Coating {
    long double S, W, E, P, R, V;
};

QStringList typeEmission(Sheet &s, const char *field, long double value)
{
    QStringList messages;
    typeValue(s, field, value,
              [&](Sheet &sheet) { messages = vocEmissionsKeyUp(sheet, QString::fromLatin1(field)); });
    return messages;
}

// The box of `choice` ticked alone (None: no box), as a click leaves them.
void tick(Sheet &s, VocChoice choice)
{
    for (int i = 0; i < int(std::size(VocChoiceBoxes)); ++i)
        s.setOn(QString::fromLatin1(VocChoiceBoxes[i]), i == int(choice));
}

Sheet with(const Coating &c, VocChoice choice)
{
    Sheet s = designSheet(vocDesign());
    s.type("SCEdit", c.S);
    s.type("PercentWatEdit", c.W);
    s.type("PercentECEdit", c.E);
    typeIntoField(s, "LbpGPtEdit", c.P, vocTwinKeyUp);
    typeIntoField(s, "LbpGERedEdit", c.R, vocTwinKeyUp);
    typeIntoField(s, "VOClbpGalEdit", c.V, vocTwinKeyUp);
    tick(s, choice);
    return s;
}

// VOC less water and exempt compounds the way the EPA states it for a gallon of
// coating: (volatile weight - water - exempt) / (1 gal - water volume - exempt volume).
double epaVoc(double S, double W, double E, double P, double R)
{
    const double volatileLb = P * (100 - S) / 100, waterLb = P * W / 100, exemptLb = P * E / 100;
    return (volatileLb - waterLb - exemptLb) / (1 - waterLb / 8.32 - exemptLb / R);
}

TEST(Voc, ContentLessWaterAndExempt)
{
    Sheet v = with({40, 20, 10, 10, 8, 0}, VocChoice::VOC);
    EXPECT_TRUE(vocSolve(v).isEmpty());
    // bc -l: 10 x 30 / (100 - 200 / 8.32 - 100 / 8) = 4.7272727 lb/gal, x 0.45359237 /
    // 3.785411784 = 0.5664522 kg/L (the shown 4.73 would give 0.5668).
    expectShown(v, {{"VOClbpGalEdit", "4.73"}, {"VOCKgpLEdit", "0.5665"}});
    EXPECT_NEAR(double(epaVoc(40, 20, 10, 10, 8)), 4.7272727, 1e-6);
    EXPECT_NEAR(double(*v["VOClbpGalEdit"]), 4.7272727, 1e-6);

    Sheet w = with({60, 0, 0, 10, 0, 0}, VocChoice::VOC);
    EXPECT_TRUE(vocSolve(w).isEmpty());
    expectShown(w, {{"VOClbpGalEdit", "4.00"}, {"VOCKgpLEdit", "0.4793"}});

    Sheet zero = with({60, 0, 0, 0, 0, 0}, VocChoice::VOC);
    EXPECT_TRUE(vocSolve(zero).isEmpty());
    // A coating of 0 lb/gal holds no VOC (not the 4E-9 of a stand-in weight).
    expectShown(zero, {{"VOClbpGalEdit", "0.00"}, {"VOCKgpLEdit", "0.0000"}}, "no weight");
}

TEST(Voc, EachQuantitySolvedBackFromTheOthers)
{
    // From the unrounded VOC content of 4.7272727 lb/gal, each block gives back its own input.
    const struct {
        VocChoice choice;
        const char *field;
        double input;
    } cases[] = {
        {VocChoice::Solids, "SCEdit", 40},         {VocChoice::WeightCoating, "LbpGPtEdit", 10},
        {VocChoice::WeightReducer, "LbpGERedEdit", 8}, {VocChoice::Exempt, "PercentECEdit", 10},
        {VocChoice::Water, "PercentWatEdit", 20},
    };
    for (const auto &c : cases) {
        Sheet v = with({40, 20, 10, 10, 8, 300.0L / (100 - 200 / 8.32L - 12.5L)}, c.choice);
        v.type(c.field, 0);   // the unknown
        EXPECT_TRUE(vocSolve(v).isEmpty()) << c.field;
        EXPECT_NEAR(double(*v[c.field]), c.input, 1e-9) << c.field;
    }
}

TEST(Voc, Messages)
{
    {   // The VOC denominator 100 - 0 - 100 x 8 / 8 is exactly 0.
        Sheet v = with({10, 0, 100, 8, 8, 0}, VocChoice::VOC);
        typeIntoField(v, "GUpYEdit", 1000, vocUsageKeyUp);
        const QString before = v.text("LbEpYEdit");
        EXPECT_EQ(vocSolve(v), QStringList{"Data entered will not calculate!  Check your data and retry."});
        EXPECT_EQ(v.text("LbEpYEdit"), before) << "the emissions are not recomputed";
    }
    {   // More water than the solids leave room for.
        Sheet v = with({60, 50, 0, 10, 8, 0}, VocChoice::VOC);
        EXPECT_EQ(vocSolve(v), QStringList{VocNonsenseLong});
        expectShown(v, {{"VOClbpGalEdit", "-2.51"}}, "written before the message");
    }
    {
        Sheet v = with({40, 20, 10, 10, 8, 20}, VocChoice::Solids);
        EXPECT_EQ(vocSolve(v), QStringList{"Data entered calculates to nonsense value. Check your data and retry."});
    }
    {   // An input emptied (or out of range) has no value: the block cannot calculate.
        Sheet v = with({40, 20, 10, 10, 8, 0}, VocChoice::VOC);
        v.type("SCEdit", QString());
        EXPECT_EQ(vocSolve(v), QStringList{VocCannotCalculate});
        v.type("SCEdit", 140);
        EXPECT_EQ(v.state("SCEdit"), FieldState::Invalid);
        EXPECT_EQ(vocSolve(v), QStringList{VocCannotCalculate});
    }
    // An exempt content without the reducer's weight per gallon: with 1e-8 lb/gal
    // in its place the 10 % exempt would fill 1e8 gallons a gallon; solving the
    // solids from V = 4.73 would give 473,000,000 %. Only the reducer block, which
    // finds that weight, runs without it.
    const struct {
        VocChoice choice;
        Coating coating;
        bool solves;
    } withoutReducer[] = {
        {VocChoice::VOC, {40, 20, 10, 10, 0, 0}, false},
        {VocChoice::Solids, {0, 20, 10, 10, 0, 4.73L}, false},
        {VocChoice::WeightCoating, {40, 20, 10, 0, 0, 4.73L}, false},
        {VocChoice::Water, {40, 0, 10, 10, 0, 4.73L}, false},
        {VocChoice::Exempt, {40, 20, 0, 10, 0, 4.73L}, false},
        {VocChoice::WeightReducer, {40, 20, 10, 10, 0, 4.73L}, true},
        {VocChoice::VOC, {60, 0, 0, 10, 0, 0}, true},   // no exempt content: no reducer needed
    };
    for (const auto &c : withoutReducer) {
        Sheet v = with(c.coating, c.choice);
        EXPECT_EQ(vocSolve(v).isEmpty(), c.solves) << int(c.choice);
    }
}

TEST(Voc, Emissions)
{
    Sheet v = with({60, 0, 0, 10, 0, 4}, VocChoice::None);
    typeIntoField(v, "GUpYEdit", 1000, vocUsageKeyUp);
    expectShown(v, {{"LUpYEdit", "3785.4"}, {"LbEpYEdit", "4000"}, {"KgEpYEdit", "1814"}},
                "4000 lb x 0.45359237 kg/lb");
    typeIntoField(v, "LUpYEdit", 3785.4L, vocUsageKeyUp);
    expectShown(v, {{"GUpYEdit", "1000.0"}});

    // Kilograms typed: pounds follow (bc -l: 1000 / 0.45359237 = 2204.6226), then the
    // gallons from them (551.16, bc -l: 2086.351 litres).
    EXPECT_TRUE(typeEmission(v, "KgEpYEdit", 1000).isEmpty());
    expectShown(v, {{"KgEpYEdit", "1000"}, {"LbEpYEdit", "2205"}, {"GUpYEdit", "551.2"}, {"LUpYEdit", "2086.4"}});

    // Exempt compounds of unknown weight per gallon: no emission figure (the 1e-8
    // standing in for it gave about -4e11 lb a year).
    Sheet exempt = with({40, 20, 10, 10, 0, 4}, VocChoice::None);
    typeIntoField(exempt, "GUpYEdit", 1000, vocUsageKeyUp);
    expectEmpty(exempt, {"LbEpYEdit", "KgEpYEdit"});
    typeEmission(exempt, "LbEpYEdit", 2000);
    expectEmpty(exempt, {"GUpYEdit"});
    typeIntoField(exempt, "LbpGERedEdit", 8, vocTwinKeyUp);
    typeIntoField(exempt, "GUpYEdit", 1000, vocUsageKeyUp);
    EXPECT_NE(exempt.text("LbEpYEdit"), "");

    Sheet none = with({60, 0, 0, 10, 0, 0}, VocChoice::None);
    typeEmission(none, "KgEpYEdit", 1000);
    expectShown(none, {{"GUpYEdit", "0.0"}, {"LUpYEdit", "0.0"}});
}

TEST(Voc, TheContentIsChosenAtTheStartAndWithNothingChosenSolveGivesTheEmissions)
{
    Sheet s = designSheet(vocDesign());
    for (const char *box : VocChoiceBoxes)
        EXPECT_EQ(s.isOn(box), QLatin1String(box) == QLatin1String("VOCCk")) << box;
    // With nothing chosen, Solve works out the emissions only.
    Sheet v = with({50, 0, 0, 10, 0, 4}, VocChoice::None);
    typeIntoField(v, "GUpYEdit", 10, vocUsageKeyUp);
    EXPECT_TRUE(vocSolve(v).isEmpty());
    expectShown(v, {{"SCEdit", "50"}, {"LbEpYEdit", "40"}});
}

TEST(Voc, UnitTwins)
{
    // Independent: 1 lb/gal = 0.119826427 kg/L (GNU units).
    EXPECT_NEAR(double(KgPerLiterFromLbPerGal), 0.119826427, 1e-9);
    // GNU units: 12.5 lb/gal = 1.4978303 kg/L, 0.0701 kg/L = 0.58501285 lb/gal,
    // 2 kg/L = 16.690809 lb/gal, 1.2 kg/L = 10.014485 lb/gal, 3.5 lb/gal = 0.41939249 kg/L.
    const struct {
        const char *typed;
        long double value;
        const char *twin, *shown;
    } cases[] = {{"LbpGPtEdit", 12.5L, "KgpLPtEdit", "1.4978"},   {"LbpGERedEdit", 12.5L, "KgpLERedEdit", "1.4978"},
                 {"VOClbpGalEdit", 12.5L, "VOCKgpLEdit", "1.4978"}, {"KgpLPtEdit", 0.0701L, "LbpGPtEdit", "0.59"},
                 {"KgpLERedEdit", 0.0701L, "LbpGERedEdit", "0.59"}, {"VOCKgpLEdit", 2, "VOClbpGalEdit", "16.69"},
                 {"KgpLPtEdit", 1.2L, "LbpGPtEdit", "10.01"},       {"VOClbpGalEdit", 3.5L, "VOCKgpLEdit", "0.4194"}};
    for (const auto &c : cases) {
        Sheet w = designSheet(vocDesign());
        typeIntoField(w, c.typed, c.value, vocTwinKeyUp);
        expectShown(w, {{c.twin, c.shown}}, c.typed);
    }
}

TEST(Voc, ReportLines)
{
    Sheet v = with({40, 20, 10, 10, 8, 0}, VocChoice::VOC);
    vocSolve(v);
    const Report r = vocReport(v.reportTexts());
    const QStringList body = {" % Solids content of base coating: 40",
                              " Pounds per gallon, base coating: 10",
                              " Kilograms per liter, base coating: 1.1983",
                              " % Exempt content of coating: 10",
                              " Pounds per gallon, exempt reducer: 8",
                              " Kilograms per liter, exempt reducer: 0.9586",
                              " Percent water in coating: 20",
                              " VOC content, lb/gal: 4.73",
                              " VOC content, kg/L: 0.5665",
                              " HAP EMISSIONS",
                              " Gallons used per year: 0",
                              " Liters used per year: 0",
                              " Pounds of emitted per year: 0",
                              " Kilograms of emitted per year: 0"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" VOC CALCULATION"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " ", " VOC CALCULATION", " "}) + body);
    EXPECT_EQ(r.printerLines(), QStringList({" VOC CALCULATION", " "}) + body);
}

} // namespace
