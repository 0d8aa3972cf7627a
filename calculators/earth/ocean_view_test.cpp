#include "calculators/earth/ocean_view.h"

#include "calculators/earth/earth_fields.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

TEST(OceanView, DistanceFromTwoHeights)
{
    struct Case {
        long double viewerIn, objectIn;
        const char *ft, *sm, *nm, *m, *km;
    };
    const Case cases[] = {
        {72, 0, "18300.5", "3.4660", "3.0119", "5577.997", "5.5780"},
        {72, 1200, "93012.5", "17.6160", "15.3079", "28350.261", "28.3503"},
        {0, 0, "0.0", "0.0000", "0.0000", "0.000", "0.0000"},
    };
    for (const Case &c : cases) {
        const long double total = shownFieldValue(*horizonMiles(c.viewerIn) + *horizonMiles(c.objectIn), 4);
        const Distances d = distancesFrom(DistanceUnit::StatuteMiles, total);
        EXPECT_EQ(earthFieldText(d.statuteMiles, 4), c.sm);
        EXPECT_EQ(earthFieldText(d.feet, 1), c.ft);
        EXPECT_EQ(earthFieldText(d.nauticalIM, 4), c.nm);
        EXPECT_EQ(earthFieldText(d.nauticalNM, 4), c.nm);
        EXPECT_EQ(earthFieldText(d.metres, 3), c.m);
        EXPECT_EQ(earthFieldText(d.kilometres, 4), c.km);
    }
    EXPECT_FALSE(horizonMiles(-1).has_value());
}

TEST(OceanView, HeightFromDistance)
{
    const long double in = shownFieldValue(*heightForDistance(10, 0), 1);
    const Heights h = heightsFrom(HeightUnit::Inches, in);
    EXPECT_EQ(earthFieldText(h.inches, 1), "599.3");
    EXPECT_EQ(earthFieldText(h.feet, 3), "49.942");
    EXPECT_EQ(earthFieldText(h.centimetres, 1), "1522.2");
    EXPECT_EQ(earthFieldText(h.metres, 3), "15.222");
    // A distance shorter than the other height's horizon has no height.
    EXPECT_FALSE(heightForDistance(2, *horizonMiles(72)).has_value());
    EXPECT_DOUBLE_EQ(double(*heightForDistance(3, 3)), 0);
}

TEST(OceanView, UnitFields)
{
    EXPECT_EQ(earthFieldText(heightsFrom(HeightUnit::Metres, 1.7L).inches, 1), "66.9");
    const Heights ft = heightsFrom(HeightUnit::Feet, 6);
    EXPECT_EQ(earthFieldText(ft.inches, 1), "72.0");
    EXPECT_EQ(earthFieldText(ft.centimetres, 1), "182.9");
    EXPECT_EQ(earthFieldText(ft.metres, 3), "1.829");
    const Heights cm = heightsFrom(HeightUnit::Centimetres, 100);
    EXPECT_EQ(earthFieldText(cm.inches, 1), "39.4");
    EXPECT_EQ(earthFieldText(cm.feet, 3), "3.283");
    EXPECT_EQ(earthFieldText(cm.metres, 3), "1.000");
    const Distances km = distancesFrom(DistanceUnit::Kilometres, 10);
    EXPECT_EQ(earthFieldText(km.statuteMiles, 4), "6.2137");
    EXPECT_EQ(earthFieldText(km.metres, 3), "10000.000");
    const Distances nm = distancesFrom(DistanceUnit::USNautical, 1);
    EXPECT_EQ(earthFieldText(nm.statuteMiles, 4), "1.1508");
    EXPECT_EQ(earthFieldText(nm.nauticalNM, 4), "1.0000");
    EXPECT_EQ(earthFieldText(nm.nauticalIM, 4), "1.0000");
    const Distances feet = distancesFrom(DistanceUnit::Feet, 5280);
    EXPECT_EQ(earthFieldText(feet.statuteMiles, 4), "1.0000");
    // GNU units: a U.S. survey mile is 1609.3472 m and 0.86897798 nautical miles,
    // the window's mile; 1 km = 0.62136995 survey miles.
    EXPECT_NEAR(double(MetresPerMile), 1609.3472, 1e-4);
    EXPECT_NEAR(double(NauticalPerStatute), 0.86897798, 1e-8);
}

TEST(OceanView, Report)
{
    const FieldTexts t{{"ViewIn", "72.0"}, {"ViewFt", "6.000"}, {"ViewCm", "182.9"}, {"ViewM", "1.829"},
                       {"ViewedIn", "0.0"}, {"ViewedFt", "0.000"}, {"ViewedCm", "0.0"}, {"ViewedM", "0.000"},
                       {"MDFt", "18300.5"}, {"MDSM", "3.4660"}, {"MDIM", "3.0119"}, {"MDNM", "3.0119"},
                       {"MDM", "5577.997"}, {"MDKm", "5.5780"}};
    const QStringList lines = {" OCEAN VIEWING DISTANCE", " ", " --- Viewing Height ---",
                               " Inches, In.: 72", " Feet, ft.: 6", " Centimeters, cm: 182.9", " Meters, m: 1.829",
                               " --- Height of Veiwed Object ---", " Inches, In.: 0", " Feet, ft.: 0",
                               " Centimeters, cm: 0", " Meters, m: 0", " --- Maximum Distance ---",
                               " Feet, ft.: 18300.5", " Statute Miles, mi: 3.466", " U.S. Nautical Miles, mi: 3.0119",
                               " International Nautical Miles, mi: 3.0119", " Meters, m: 5577.997",
                               " Kilometers, km: 5.578"};
    const Report r = oceanReport(t);
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines);
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace
