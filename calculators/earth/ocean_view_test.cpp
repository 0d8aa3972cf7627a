/*
 * Tests the ocean viewing calculation on a bare sheet, without a window. Text goes into a field
 * through oceanKey, oceanKeyUp refills the other fields, and the tests compare the texts then
 * shown or the message returned. The box clicked decides which group is solved; with no click it
 * is the distance. Several expected figures are derived from values already rounded for display,
 * so the order of derivation shows in the last digit.
 */
#include "calculators/earth/ocean_view.h"

#include "calculators/earth/earth_testing.h"

#include <vector>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::earth::testing;

namespace {

Sheet oceanSheet()
{
    return openSheet(oceanDesign());
}

// Types into a field; the message the window would show, or empty.
QString oceanKey(Sheet &s, const char *field, const char *text)
{
    QString message;
    earth::testing::typeKey(s, field, QString::fromLatin1(text),
                            [&](Sheet &s) { message = oceanKeyUp(s, QString::fromLatin1(field)); });
    return message;
}

TEST(OceanView, DistanceFromTwoHeights)
{
    struct Case {
        const char *viewerIn, *objectIn;
        const char *ft, *sm, *nm, *m, *km;
    };
    // Six feet give 1.415 * sqrt(6) = 3.4660 miles, and an object of 1200 inches (100 feet) adds
    // 14.15 to make 17.6160. Two heights of 0 must show zeros, not empty fields.
    const Case cases[] = {
        {"72", "0", "18300.5", "3.4660", "3.0119", "5577.997", "5.5780"},
        {"72", "1200", "93012.5", "17.6160", "15.3079", "28350.261", "28.3503"},
        {"0", "0", "0.0", "0.0000", "0.0000", "0.000", "0.0000"},
    };
    for (const Case &c : cases) {
        Sheet s = oceanSheet();
        oceanKey(s, "ViewIn", c.viewerIn);
        oceanKey(s, "ViewedIn", c.objectIn);
        EXPECT_EQ(s.text("MDSM"), c.sm);
        // The feet tell rounded miles from unrounded ones: 3.4660 * 5280 is 18300.48, shown as
        // 18300.5, while 3.466028 * 5280 would show 18300.6.
        EXPECT_EQ(s.text("MDFt"), c.ft) << "from the miles as shown";
        EXPECT_EQ(s.text("MDIM"), c.nm);
        EXPECT_EQ(s.text("MDNM"), c.nm);
        EXPECT_EQ(s.text("MDM"), c.m);
        EXPECT_EQ(s.text("MDKm"), c.km);
    }
    EXPECT_FALSE(horizonMiles(-1).has_value());
}

TEST(OceanView, HeightFromDistance)
{
    Sheet s = oceanSheet();
    oceanBoxClicked(s, "ViewCk");
    EXPECT_TRUE(s.isOn("ViewCk"));
    EXPECT_FALSE(s.isOn("MDCk"));
    EXPECT_EQ(oceanKey(s, "MDSM", "10"), "");
    // The square of 10 / 1.415 is 49.944 feet, which is 599.3 inches. The feet field shows 599.3 /
    // 12 = 49.942, so it follows the rounded inches.
    EXPECT_EQ(s.text("ViewIn"), "599.3");
    EXPECT_EQ(s.text("ViewFt"), "49.942");
    EXPECT_EQ(s.text("ViewCm"), "1522.2");
    EXPECT_EQ(s.text("ViewM"), "15.222");
    EXPECT_EQ(s.text("MDSM"), "10") << "the distance typed stays";
    // A distance shorter than the other height's horizon has no height.
    EXPECT_EQ(oceanKey(s, "ViewedFt", "100"), DistanceTooShortMessage);
    EXPECT_EQ(s.text("ViewIn"), "");
    // 2 miles is less than the 3.466 miles of 72 inches, so there is no height; a distance equal
    // to the horizon is still solved and gives 0.
    EXPECT_FALSE(heightForDistance(2, *horizonMiles(72)).has_value());
    EXPECT_DOUBLE_EQ(double(*heightForDistance(3, 3)), 0);
}

TEST(OceanView, UnitFields)
{
    struct Case {
        const char *typed, *value;
        std::vector<std::pair<const char *, const char *>> shown;
    };
    // In the row of 100 centimetres the feet follow the rounded inches, 39.4 / 12 = 3.283, but the
    // metres follow the typed value: 39.4 inches would give 1.001.
    const Case cases[] = {
        {"ViewM", "1.7", {{"ViewIn", "66.9"}}},
        {"ViewFt", "6", {{"ViewIn", "72.0"}, {"ViewCm", "182.9"}, {"ViewM", "1.829"}}},
        {"ViewCm", "100", {{"ViewIn", "39.4"}, {"ViewFt", "3.283"}, {"ViewM", "1.000"}}},
        {"MDKm", "10", {{"MDSM", "6.2137"}, {"MDM", "10000.000"}}},
        {"MDNM", "1", {{"MDSM", "1.1508"}, {"MDIM", "1.0000"}}},
        {"MDFt", "5280", {{"MDSM", "1.0000"}}},
    };
    for (const Case &c : cases) {
        Sheet s = oceanSheet();
        oceanBoxClicked(s, "ViewedCk");   // the distance fields keep what is typed
        oceanKey(s, c.typed, c.value);
        for (const auto &[name, text] : c.shown)
            EXPECT_EQ(s.text(name), text) << c.typed << " " << c.value << ": " << name;
    }
    // GNU units: a U.S. survey mile is 1609.3472 m and 0.86897798 nautical miles,
    // the window's mile; 1 km = 0.62136995 survey miles.
    EXPECT_NEAR(double(MetresPerMile), 1609.3472, 1e-4);
    EXPECT_NEAR(double(NauticalPerStatute), 0.86897798, 1e-8);
}

TEST(OceanView, AHeightOutOfRangeLeavesNoDistance)
{
    Sheet s = oceanSheet();
    oceanKey(s, "ViewIn", "72");
    EXPECT_EQ(s.text("MDSM"), "3.4660");
    // Below the range, just above it and not a number: the three go into the same sheet in turn,
    // and none may leave a distance.
    for (const char *typed : {"-5", "100001", "abc"}) {
        oceanKey(s, "ViewedFt", typed);
        for (const char *name : DistanceFields)
            EXPECT_EQ(s.text(name), "") << typed << ": " << name;
        EXPECT_EQ(s.text("ViewIn"), "72") << "the other height is kept";
    }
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
    // The report drops trailing zeros: 72.0 becomes 72 and 0.000 becomes 0. Its three outputs must
    // hold the same lines.
    const Report r = oceanReport(t);
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines);
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace
