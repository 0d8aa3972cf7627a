#include "calculators/household/fuel_economy.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;

namespace {

struct FuelTyped {
    const char *field;
    long double value;
};

struct FuelCase {
    const char *what;
    GallonKind kind;
    std::vector<FuelTyped> typed;
    std::vector<std::pair<const char *, const char *>> shown;
};

// Independent values from GNU units 2.22:
//   30 mile/usgallon = 12.754311 km/L;  30 mile/brgallon = 10.620186 km/L
//   1/(30 mile/usgallon) = 7.8404861 L/100 km;  1/(30 mile/brgallon) = 9.4160312 L/100 km
//   300 mile = 482.8032 km;  10 usgallon = 37.854118 L
//   1/(8 L/100km) = 29.401823 mile/usgallon;  25 mile/brgallon = 8.8501547 km/L
const FuelCase FuelCases[] = {
    {"distance then fuel", GallonKind::US, {{"FuelMilesEdit", 300}, {"FuelGalEdit", 10}},
     {{"FuelKmEdit", "482.803"}, {"FuelLEdit", "37.854"}, {"FuelMPGEdit", "30.000"}, {"FuelKPLEdit", "12.754"},
      {"FuelGPMEdit", "0.0333"}, {"FuelLPKEdit", "0.0784"}, {"FuelGPxMEdit", "3.33"}, {"FuelLPxKEdit", "7.84"}}},
    {"miles per gallon, US", GallonKind::US, {{"FuelMPGEdit", 30}},
     {{"FuelKPLEdit", "12.754"}, {"FuelGPMEdit", "0.0333"}, {"FuelLPKEdit", "0.0784"}, {"FuelGPxMEdit", "3.33"},
      {"FuelLPxKEdit", "7.84"}, {"FuelMilesEdit", "0.000"}, {"FuelKmEdit", "0.000"}, {"FuelGalEdit", "0.000"},
      {"FuelLEdit", "0.000"}}},
    {"miles per gallon, UK", GallonKind::UK, {{"FuelMPGEdit", 30}},
     {{"FuelKPLEdit", "10.620"}, {"FuelLPxKEdit", "9.42"}}},
    {"kilometres per litre, UK", GallonKind::UK, {{"FuelKPLEdit", 8.8501547L}},
     {{"FuelMPGEdit", "25.000"}}},
    {"litres per 100 km", GallonKind::US, {{"FuelLPxKEdit", 8}},
     {{"FuelLPKEdit", "0.0800"}, {"FuelKPLEdit", "12.500"}, {"FuelMPGEdit", "29.402"}}},
    {"kilometres and litres", GallonKind::US, {{"FuelKmEdit", 482.8032L}, {"FuelLEdit", 37.854118L}},
     {{"FuelMilesEdit", "300.000"}, {"FuelGalEdit", "10.000"}, {"FuelMPGEdit", "30.000"}}},
    {"gallons per mile", GallonKind::US, {{"FuelGPMEdit", 0.05L}},
     {{"FuelMPGEdit", "20.000"}, {"FuelGPxMEdit", "5.00"}, {"FuelKPLEdit", "8.503"}}},
    {"litres per kilometre", GallonKind::US, {{"FuelLPKEdit", 0.1L}},
     {{"FuelKPLEdit", "10.000"}, {"FuelLPxKEdit", "10.00"}, {"FuelMPGEdit", "23.521"}}},
    {"gallons per 100 miles", GallonKind::US, {{"FuelGPxMEdit", 5}},
     {{"FuelGPMEdit", "0.0500"}, {"FuelMPGEdit", "20.000"}, {"FuelLPxKEdit", "11.76"}}},
    {"miles without fuel keep the old economy", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelMilesEdit", 100}},
     {{"FuelKmEdit", "160.934"}, {"FuelMPGEdit", "30.000"}, {"FuelKPLEdit", "12.754"}, {"FuelGPMEdit", "0.0000"},
      {"FuelLPKEdit", "0.0000"}, {"FuelGPxMEdit", "0.00"}, {"FuelLPxKEdit", "0.00"}}},
    {"a new N takes the economy from litres per M km", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelGPMSpin", 50}},
     {{"FuelGPxMEdit", "1.67"}, {"FuelLPKEdit", "0.0784"}}},
    {"a new M takes the economy from gallons per N miles", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelLPKSpin", 1000}},
     {{"FuelLPxKEdit", "78.33"}, {"FuelGPxMEdit", "3.33"}}},
    {"a new N with distance and fuel runs the ratios", GallonKind::US,
     {{"FuelMilesEdit", 300}, {"FuelGalEdit", 10}, {"FuelGPMSpin", 10}},
     {{"FuelGPxMEdit", "0.33"}}},
};

TEST(FuelEconomy, WorkedExamplesAndIndependentValues)
{
    for (const FuelCase &c : FuelCases) {
        FuelEconomy fuel;
        fuel.setGallonKind(c.kind);
        for (const FuelTyped &t : c.typed)
            fuel.keyUp(QString::fromLatin1(t.field), t.value);
        for (const auto &[name, text] : c.shown)
            EXPECT_EQ(fuel.fields().text(QString::fromLatin1(name)), QString::fromLatin1(text))
                << c.what << ": " << name;
    }
}

TEST(FuelEconomy, ZeroClearsTheWindowButNotWhileANumberIsBeingTyped)
{
    FuelEconomy fuel;
    fuel.keyUp("FuelGPMSpin", 50);
    fuel.keyUp("FuelMPGEdit", 30);
    EXPECT_EQ(fuel.fields().text("FuelGPxMEdit"), "1.67");
    // The "0" of "0.5" typed over the miles: nothing is cleared yet.
    fuel.keyUp("FuelMilesEdit", 0, zeroStillBeingTyped("0", 3, false));
    EXPECT_EQ(fuel.fields().text("FuelKPLEdit"), "12.754");
    EXPECT_EQ(fuel.fields().text("FuelGPMSpin"), "50.0");
    fuel.keyUp("FuelMilesEdit", 0, zeroStillBeingTyped("0.", 3, false));
    EXPECT_EQ(fuel.fields().text("FuelKPLEdit"), "12.754");
    // A complete zero clears everything and puts N and M back to 100.
    fuel.keyUp("FuelMilesEdit", 0, zeroStillBeingTyped("0.000", 3, false));
    for (const char *name : {"FuelKPLEdit", "FuelMPGEdit", "FuelLPxKEdit", "FuelKmEdit"})
        EXPECT_EQ(fuel.fields()[QString::fromLatin1(name)], 0) << name;
    EXPECT_EQ(fuel.fields().text("FuelGPMSpin"), "100.0");
    EXPECT_EQ(fuel.fields().text("FuelLPKSpin"), "100.0");
}

TEST(FuelEconomy, WhenAZeroIsStillBeingTyped)
{
    const struct {
        const char *text;
        int decimals;
        bool leaving;
        bool still;
    } rows[] = {
        {"0", 3, false, true},      {"0.", 3, false, true},    {"-0.0", 3, false, true},
        {"0.00", 2, false, false},  {"0.000", 3, false, false}, {"0", 3, true, false},
        {"", 3, false, true},       {"0", 0, false, true},     {"0.5", 3, false, false},
        {"10", 3, false, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(zeroStillBeingTyped(QString::fromLatin1(r.text), r.decimals, r.leaving), r.still) << r.text;
}

TEST(FuelEconomy, GallonFactorsAgreeWithUnitDefinitions)
{
    // GNU units: usgallon = 3.785411784 L, brgallon = 4.54609 L; 1 mpg = 1.609344 / gallon km/L.
    const GallonFactors us = gallonFactors(GallonKind::US);
    const GallonFactors uk = gallonFactors(GallonKind::UK);
    EXPECT_NEAR(double(us.litresPerGallon), 3.785411784, 1e-12);
    EXPECT_NEAR(double(uk.litresPerGallon), 4.54609, 1e-12);
    EXPECT_NEAR(double(us.gallonsPerLitre), 1 / 3.785411784, 1e-12);
    EXPECT_NEAR(double(uk.gallonsPerLitre), 1 / 4.54609, 1e-12);
    EXPECT_NEAR(double(us.kmPerLitreForOneMpg), 1.609344 / 3.785411784, 1e-11);
    EXPECT_NEAR(double(uk.kmPerLitreForOneMpg), 1.609344 / 4.54609, 1e-11);
    EXPECT_NEAR(double(MilesPerKilometre), 1 / 1.609344, 1e-12);
}

TEST(FuelEconomy, LargeAmountsKeepEveryShownDigit)
{
    // GNU units: 10000 usgallon = 37854.11784 L; 100000 L = 26417.205 usgallon.
    FuelEconomy fuel;
    fuel.keyUp("FuelGalEdit", 10000);
    EXPECT_EQ(fuel.fields().text("FuelLEdit"), "37854.118");
    fuel.keyUp("FuelLEdit", 100000);
    EXPECT_EQ(fuel.fields().text("FuelGalEdit"), "26417.205");
}

TEST(FuelEconomy, HugeAndTinyEntriesShowNoNonsense)
{
    FuelEconomy fuel;
    fuel.keyUp("FuelMPGEdit", 1e-4000L);
    for (const auto &f : fuel.fields().fields()) {
        const QString text = fuel.fields().text(f.name).toLower();
        EXPECT_FALSE(text.contains("inf") || text.contains("nan")) << f.name.toStdString() << " " << text.toStdString();
    }
    EXPECT_EQ(fuel.fields().text("FuelKPLEdit"), "0.000");
    fuel.keyUp("FuelLPKSpin", 0, false);   // a zero distance clears
    EXPECT_EQ(fuel.fields().text("FuelLPKSpin"), "100.0");
}

TEST(FuelEconomy, Report)
{
    const Report r = fuelEconomyReport({{"GalType", "US Gallons"},
                                        {"FuelMilesEdit", "300.000"},
                                        {"FuelKmEdit", "482.803"},
                                        {"FuelGalEdit", "10.000"},
                                        {"FuelLEdit", "37.854"},
                                        {"FuelMPGEdit", "30.000"},
                                        {"FuelKPLEdit", "12.754"},
                                        {"FuelGPMEdit", "0.0333"},
                                        {"FuelLPKEdit", "0.0784"},
                                        {"FuelGPMSpin", "100.0"},
                                        {"FuelGPxMEdit", "3.33"},
                                        {"FuelLPKSpin", "100.0"},
                                        {"FuelLPxKEdit", "7.84"}});
    const QStringList data = {" Gallon type: US Gallons",
                              " Miles, mi.: 300.000",
                              " Kilometers, km.: 482.803",
                              " Gallons, gal.: 10.000",
                              " Liters, L: 37.854",
                              " Miles per gallon, mpg: 30.000",
                              " Gallons per mile, gpm: 0.0333",
                              " Kilometers per liter, km/L: 12.754",
                              " Liters per kilometer, L/km: 0.0784",
                              " Gallons per 100.0 miles: 3.33",
                              " Liters per 100.0 kilometers: 7.84"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" FUEL ECONOMY"} + data);
    EXPECT_EQ(r.convertTxtEntry(),
              QStringList({" ", QString(48, '*'), " ", "Fuel Ecomomy Results", " "}) + data);
    EXPECT_EQ(r.printerLines(), QStringList{"FUEL ECONOMY"} + data);
    EXPECT_EQ(r.textFileLines(), r.printerLines());
}

} // namespace
