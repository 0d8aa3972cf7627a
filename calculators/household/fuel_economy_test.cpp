#include "calculators/household/fuel_economy.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

struct FuelCase {
    const char *what;
    GallonKind kind;
    Keys typed;
    Texts shown;
};

Sheet fuelTyped(GallonKind kind, const Keys &keys)
{
    Sheet s = designSheet(fuelEconomyDesign());
    s.setIndex(QStringLiteral("GalType"), kind == GallonKind::US ? 0 : 1);
    typeKeys(s, keys, fuelKeyUp);
    return s;
}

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
    // Miles with no fuel: 0 gallons a mile, and no miles per gallon (never the
    // old figure, which would not be current).
    {"miles without fuel", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelMilesEdit", 100}},
     {{"FuelKmEdit", "160.934"}, {"FuelMPGEdit", ""}, {"FuelKPLEdit", ""}, {"FuelGPMEdit", "0.0000"},
      {"FuelLPKEdit", "0.0000"}, {"FuelGPxMEdit", "0.00"}, {"FuelLPxKEdit", "0.00"}}},
    {"a new N takes the economy from litres per M km", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelGPMSpin", 50}},
     {{"FuelGPxMEdit", "1.67"}, {"FuelLPKEdit", "0.0784"}}},
    {"a new M takes the economy from gallons per N miles", GallonKind::US,
     {{"FuelMPGEdit", 30}, {"FuelLPKSpin", 1000}},
     {{"FuelLPxKEdit", "78.40"}, {"FuelGPxMEdit", "3.33"}}},   // 10 x 7.8404861 L/100 km
    {"a new N with distance and fuel runs the ratios", GallonKind::US,
     {{"FuelMilesEdit", 300}, {"FuelGalEdit", 10}, {"FuelGPMSpin", 10}},
     {{"FuelGPxMEdit", "0.33"}}},
};

TEST(FuelEconomy, WorkedExamplesAndIndependentValues)
{
    for (const FuelCase &c : FuelCases)
        EXPECT_EQ(differences(fuelTyped(c.kind, c.typed), c.shown), std::vector<std::string>{}) << c.what;
}

TEST(FuelEconomy, AZeroEmptiesOnlyWhatNeedsItsField)
{
    // The miles stay when the gallons become 0; only the figures that divide
    // by the gallons have none.
    Sheet s = fuelTyped(GallonKind::US, {{"FuelMilesEdit", 300}, {"FuelGalEdit", 10}});
    typeText(s, "FuelGalEdit", QStringLiteral("0"), fuelKeyUp);
    EXPECT_EQ(differences(s, {{"FuelMilesEdit", "300"}, {"FuelKmEdit", "482.803"}, {"FuelGalEdit", "0"},
                              {"FuelLEdit", "0.000"}, {"FuelMPGEdit", ""}, {"FuelKPLEdit", ""},
                              {"FuelGPMEdit", "0.0000"}, {"FuelGPMSpin", "100.0"}}),
              std::vector<std::string>{});
    // The gallons typed again: the economy is back.
    typeText(s, "FuelGalEdit", QStringLiteral("10"), fuelKeyUp);
    EXPECT_EQ(s.text("FuelMPGEdit"), "30.000");

    // An emptied field: the figures that need it are empty, the rest stay.
    typeText(s, "FuelMilesEdit", QString(), fuelKeyUp);
    EXPECT_EQ(differences(s, {{"FuelKmEdit", ""}, {"FuelMPGEdit", ""}, {"FuelGalEdit", "10"}, {"FuelLEdit", "37.854"}}),
              std::vector<std::string>{});

    // A distance N of 0 is out of its range: no gallons per N miles.
    s = fuelTyped(GallonKind::US, {{"FuelMPGEdit", 30}});
    typeText(s, "FuelGPMSpin", QStringLiteral("0"), fuelKeyUp);
    EXPECT_EQ(s.invalidity("FuelGPMSpin"), Invalidity::OutOfRange);
    EXPECT_EQ(differences(s, {{"FuelGPxMEdit", ""}, {"FuelLPxKEdit", "7.84"}}), std::vector<std::string>{});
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
    Sheet s = fuelTyped(GallonKind::US, {{"FuelGalEdit", 10000}});
    EXPECT_EQ(s.text("FuelLEdit"), "37854.118");
    typeKeys(s, {{"FuelLEdit", 100000}}, fuelKeyUp);
    EXPECT_EQ(s.text("FuelGalEdit"), "26417.205");
}

TEST(FuelEconomy, OutOfRangeAndTinyEntriesShowNoNonsense)
{
    for (const char *typedText : {"-30", "1e300", "200000"}) {
        Sheet s = fuelTyped(GallonKind::US, {});
        typeText(s, "FuelMPGEdit", QString::fromLatin1(typedText), fuelKeyUp);
        EXPECT_EQ(differences(s, {{"FuelKPLEdit", ""}, {"FuelGPMEdit", ""}, {"FuelGPxMEdit", ""}}),
                  std::vector<std::string>{})
            << typedText;
    }
    // 0 mpg: 0 km/L, and no gallons per mile (or per N miles).
    Sheet s = fuelTyped(GallonKind::US, {{"FuelMPGEdit", 0}});
    for (const QString &name : s.names()) {
        const QString text = s.text(name).toLower();
        EXPECT_FALSE(text.contains("inf") || text.contains("nan")) << name.toStdString() << " " << text.toStdString();
    }
    EXPECT_EQ(differences(s, {{"FuelKPLEdit", "0.000"}, {"FuelGPMEdit", ""}, {"FuelLPKEdit", ""}, {"FuelGPxMEdit", ""}}),
              std::vector<std::string>{});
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
