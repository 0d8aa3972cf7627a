#include "calculators/engineering/voc.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

struct Coating {
    long double S, W, E, P, R, V;
};

Voc with(const Coating &c, VocChoice choice)
{
    Voc v;
    v.setTyped("SCEdit", c.S);
    v.setTyped("PercentWatEdit", c.W);
    v.setTyped("PercentECEdit", c.E);
    v.LbpGPtEditKeyUp(c.P);
    v.LbpGERedEditKeyUp(c.R);
    v.VOClbpGalEditKeyUp(c.V);
    v.setChoice(choice);
    return v;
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
    Voc v = with({40, 20, 10, 10, 8, 0}, VocChoice::VOC);
    EXPECT_TRUE(v.solve().isEmpty());
    EXPECT_EQ(v.fields().text("VOClbpGalEdit"), "4.73");
    EXPECT_NEAR(double(epaVoc(40, 20, 10, 10, 8)), 4.727, 0.0005);
    EXPECT_EQ(v.fields().text("VOCKgpLEdit"), "0.5668") << "4.73 x 0.11982976";

    Voc w = with({60, 0, 0, 10, 0, 0}, VocChoice::VOC);
    EXPECT_TRUE(w.solve().isEmpty());
    EXPECT_EQ(w.fields().text("VOClbpGalEdit"), "4.00");
    EXPECT_EQ(w.fields().text("VOCKgpLEdit"), "0.4793");

    Voc zero = with({60, 0, 0, 0, 0, 0}, VocChoice::VOC);
    EXPECT_TRUE(zero.solve().isEmpty()) << "a weight of 0 is taken as 1e-8";
    EXPECT_EQ(zero.fields().text("VOClbpGalEdit"), "0.00");
}

TEST(Voc, EachQuantitySolvedBackFromTheOthers)
{
    // From the solved VOC content of 4.73 lb/gal, each block gives back its own input
    // (to the rounding of V to two decimals).
    const struct {
        VocChoice choice;
        const char *field;
        double input, tolerance;   // V = 4.73 for 4.7273 moves each within the tolerance
    } cases[] = {
        {VocChoice::Solids, "SCEdit", 40, 0.05},
        {VocChoice::WeightCoating, "LbpGPtEdit", 10, 0.02},
        {VocChoice::WeightReducer, "LbpGERedEdit", 8, 0.05},
        {VocChoice::Exempt, "PercentECEdit", 10, 0.05},
        {VocChoice::Water, "PercentWatEdit", 20, 0.05},
    };
    for (const auto &c : cases) {
        Voc v = with({40, 20, 10, 10, 8, 4.73L}, c.choice);
        v.fields().setTyped(c.field, 0);   // the unknown
        EXPECT_TRUE(v.solve().isEmpty()) << c.field;
        EXPECT_NEAR(double(v.fields()[c.field]), c.input, c.tolerance) << c.field;
    }
}

TEST(Voc, Messages)
{
    {   // The VOC denominator 100 - 0 - 100 x 8 / 8 is exactly 0.
        Voc v = with({10, 0, 100, 8, 8, 0}, VocChoice::VOC);
        v.GUpYEditKeyUp(1000);
        const QString before = v.fields().text("LbEpYEdit");
        EXPECT_EQ(v.solve(), QStringList{"Data entered will not calculate!  Check your data and retry."});
        EXPECT_EQ(v.fields().text("LbEpYEdit"), before) << "the emissions are not recomputed";
    }
    {   // More water than the solids leave room for.
        Voc v = with({60, 50, 0, 10, 8, 0}, VocChoice::VOC);
        EXPECT_EQ(v.solve(), QStringList{VocNonsenseLong});
        EXPECT_EQ(v.fields().text("VOClbpGalEdit"), "-2.51") << "written before the message";
    }
    {
        Voc v = with({40, 20, 10, 10, 8, 20}, VocChoice::Solids);
        EXPECT_EQ(v.solve(), QStringList{"Data entered calculates to nonsense value. Check your data and retry."});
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
        Voc v = with(c.coating, c.choice);
        EXPECT_EQ(v.solve().isEmpty(), c.solves) << int(c.choice);
    }
}

TEST(Voc, Emissions)
{
    Voc v = with({60, 0, 0, 10, 0, 4}, VocChoice::None);
    v.GUpYEditKeyUp(1000);
    EXPECT_EQ(v.fields().text("LUpYEdit"), "3785.4");
    EXPECT_EQ(v.fields().text("LbEpYEdit"), "4000");
    EXPECT_EQ(v.fields().text("KgEpYEdit"), "1814") << "4000 lb x 0.45359237 kg/lb";
    v.LUpYEditKeyUp(3785.4L);
    EXPECT_EQ(v.fields().text("GUpYEdit"), "1000.0");

    // Kilograms typed: pounds follow, then the gallons from 2205 pounds.
    v.KgEpYEditKeyUp(1000);
    EXPECT_EQ(v.fields().text("KgEpYEdit"), "1000");
    EXPECT_EQ(v.fields().text("LbEpYEdit"), "2205");
    EXPECT_EQ(v.fields().text("GUpYEdit"), "551.3") << "2205 / 4";
    EXPECT_EQ(v.fields().text("LUpYEdit"), "2086.9");
    EXPECT_FALSE(v.fields().takeWritten().contains("KgEpYEdit")) << "the typed field is not rewritten";

    // Exempt compounds of unknown weight per gallon: no emission figure (the 1e-8
    // standing in for it gave about -4e11 lb a year).
    Voc exempt = with({40, 20, 10, 10, 0, 4}, VocChoice::None);
    exempt.GUpYEditKeyUp(1000);
    EXPECT_EQ(exempt.fields().text("LbEpYEdit"), "");
    EXPECT_EQ(exempt.fields().text("KgEpYEdit"), "");
    exempt.LbEpYEditKeyUp(2000);
    EXPECT_EQ(exempt.fields().text("GUpYEdit"), "");
    exempt.LbpGERedEditKeyUp(8);
    exempt.GUpYEditKeyUp(1000);
    EXPECT_NE(exempt.fields().text("LbEpYEdit"), "");

    Voc none = with({60, 0, 0, 10, 0, 0}, VocChoice::None);
    none.KgEpYEditKeyUp(1000);
    EXPECT_EQ(none.fields().text("GUpYEdit"), "0.0");
    EXPECT_EQ(none.fields().text("LUpYEdit"), "0.0");
}

TEST(Voc, ClearKeepsTheYearlyFieldsAndTheChoice)
{
    Voc v = with({40, 20, 10, 10, 8, 0}, VocChoice::Water);
    v.GUpYEditKeyUp(100);
    v.clear();
    for (const char *name : {"SCEdit", "LbpGPtEdit", "KgpLPtEdit", "PercentECEdit", "LbpGERedEdit", "KgpLERedEdit",
                             "PercentWatEdit", "VOClbpGalEdit", "VOCKgpLEdit"})
        EXPECT_EQ(v.fields()[name], 0) << name;
    EXPECT_EQ(v.fields()["GUpYEdit"], 100);
    EXPECT_EQ(v.choice(), VocChoice::Water);
}

TEST(Voc, UnitTwins)
{
    Voc v;
    v.KgpLPtEditKeyUp(1.2L);
    EXPECT_EQ(v.fields().text("LbpGPtEdit"), "10.01") << "1.2 x 8.345172351176";
    v.VOClbpGalEditKeyUp(3.5L);
    EXPECT_EQ(v.fields().text("VOCKgpLEdit"), "0.4194");
    // Independent: 1 lb/gal = 0.119826427 kg/L (GNU units).
    EXPECT_NEAR(double(KgPerLiterFromLbPerGal), 0.119826427, 1e-9);
    // GNU units: 12.5 lb/gal = 1.4978303 kg/L, 0.0701 kg/L = 0.58501285 lb/gal,
    // 2 kg/L = 16.690809 lb/gal.
    const struct {
        void (Voc::*keyUp)(long double);
        long double typed;
        const char *twin, *shown;
    } cases[] = {{&Voc::LbpGPtEditKeyUp, 12.5L, "KgpLPtEdit", "1.4978"},
                 {&Voc::LbpGERedEditKeyUp, 12.5L, "KgpLERedEdit", "1.4978"},
                 {&Voc::VOClbpGalEditKeyUp, 12.5L, "VOCKgpLEdit", "1.4978"},
                 {&Voc::KgpLPtEditKeyUp, 0.0701L, "LbpGPtEdit", "0.59"},
                 {&Voc::KgpLERedEditKeyUp, 0.0701L, "LbpGERedEdit", "0.59"},
                 {&Voc::VOCKgpLEditKeyUp, 2, "VOClbpGalEdit", "16.69"}};
    for (const auto &c : cases) {
        Voc w;
        (w.*c.keyUp)(c.typed);
        EXPECT_EQ(w.fields().text(c.twin), c.shown) << c.twin;
    }
}

TEST(Voc, ReportLines)
{
    Voc v = with({40, 20, 10, 10, 8, 0}, VocChoice::VOC);
    v.solve();
    const Report r = vocReport(v.fields().texts());
    const QStringList body = {" % Solids content of base coating: 40",
                              " Pounds per gallon, base coating: 10",
                              " Kilograms per liter, base coating: 1.1983",
                              " % Exempt content of coating: 10",
                              " Pounds per gallon, exempt reducer: 8",
                              " Kilograms per liter, exempt reducer: 0.9586",
                              " Percent water in coating: 20",
                              " VOC content, lb/gal: 4.73",
                              " VOC content, kg/L: 0.5668",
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
