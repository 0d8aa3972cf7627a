#include "calculators/earth/map_scale.h"

#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::earth::testing;

namespace {

TEST(MapScale, SeriesList)
{
    const QStringList items = mapSeriesItems();
    ASSERT_EQ(items.size(), MapSeriesCount);
    EXPECT_EQ(items.first(), "User Defined");
    EXPECT_EQ(items[13], "USGS 7.5 minute 1:25,000") << "one space before 1: here";
    EXPECT_EQ(items[12], "USGS 7.5 minute  1:24,000");
    EXPECT_EQ(items[19], "USGA County Maps  1:100,000");
    EXPECT_EQ(items[25], "USGS U.S. Sectional Maps  1:2,000,000");
    EXPECT_EQ(items.last(), " ");
    EXPECT_EQ(mapSeries()[0].scale, 0);
    EXPECT_EQ(mapSeries()[1].scale, 3400000);
    EXPECT_EQ(mapSeries()[15].scale, 63360);
    EXPECT_EQ(mapSeries()[26].scale, -1);
    // Each item's scale is the one its text names.
    for (int i = 1; i < MapSeriesCount - 1; ++i) {
        QString named = items[i].mid(items[i].lastIndexOf("1:") + 2);
        named.remove(',');
        EXPECT_EQ(named.toLong(), mapSeries()[i].scale) << items[i].toStdString();
    }
}

TEST(MapScale, Distances)
{
    Sheet s = openSheet(mapScaleDesign());
    typeKey(s, "Scale", "24000", mapScaleTyped);
    typeKey(s, "InEdit", "2", mapInchesTyped);
    EXPECT_EQ(s.text("CmEdit"), "5.08");
    EXPECT_EQ(s.text("SM"), "0.7576");   // GNU units: 48000 in = 0.75757576 mi
    EXPECT_EQ(s.text("NM"), "0.6583");   // GNU units: 48000 in = 0.65831533 nmi
    EXPECT_EQ(s.text("Km"), "1.2192");
    EXPECT_EQ(s.text("KmperCm"), "0.2400");
    EXPECT_EQ(s.text("SMperIn"), "0.3788");
    EXPECT_EQ(s.text("NMperIn"), "0.3292");   // from the shown 0.6583
    EXPECT_EQ(s.text("IntoSM"), "2.6400");
    EXPECT_EQ(s.text("IntoNM"), "3.0381");
    EXPECT_EQ(s.text("CmtoKm"), "4.1667");
    EXPECT_EQ(s.text("FInEdit"), "2 0/64 (0.000000)");

    // 0.01 cm is 0.00394 inches, shown with its digits, not as 0.00; the
    // distances follow from what the field shows (GNU units: 0.00394 in x
    // 24000 = 0.0014924 mi = 0.0024018 km), never 0 beside a non-zero measure.
    typeKey(s, "CmEdit", "0.01", mapCentimetresTyped);
    EXPECT_EQ(s.text("InEdit"), "0.00394");
    EXPECT_EQ(s.text("SM"), "0.0015");
    EXPECT_EQ(s.text("Km"), "0.0024");
    EXPECT_EQ(s.text("KmperCm"), "0.2400") << "the scale alone";
    EXPECT_EQ(s.text("IntoSM"), "2.6400") << "the scale still gives the map's mile";

    // User Defined from the list: scale 0, which is no scale: nothing is shown.
    s.setIndex("ScaleBox", 0);
    mapSeriesChosen(s);
    EXPECT_EQ(s.text("Scale"), "0");
    for (const char *name : {"SM", "Km", "IntoSM", "IntoNM", "CmtoKm"})
        EXPECT_EQ(s.text(name), "") << name;
    // A series sets its scale.
    typeKey(s, "InEdit", "2", mapInchesTyped);
    s.setIndex("ScaleBox", 15);
    mapSeriesChosen(s);
    EXPECT_EQ(s.text("Scale"), "63360");
    EXPECT_EQ(s.text("SM"), "2.0000");
    // Typing a scale switches the list back to User Defined.
    typeKey(s, "Scale", "24000", mapScaleTyped);
    EXPECT_EQ(s.index("ScaleBox"), 0);
}

TEST(MapScale, NothingBeforeInputAndNothingFromNonsense)
{
    Sheet s = openSheet(mapScaleDesign());
    for (const char *name : {"SM", "SMperIn", "NM", "NMperIn", "Km", "KmperCm", "IntoSM", "IntoNM", "CmtoKm"})
        EXPECT_EQ(s.text(name), "") << name << " before any input";
    EXPECT_EQ(s.text("ScaleBox"), "User Defined");
    EXPECT_EQ(s.text("FracSelect"), "1/64");
    typeKey(s, "Scale", "24000", mapScaleTyped);
    typeKey(s, "InEdit", "-2", mapInchesTyped);
    EXPECT_EQ(s.invalidity("InEdit"), Invalidity::OutOfRange);
    for (const char *name : {"CmEdit", "SM", "SMperIn", "Km"})
        EXPECT_EQ(s.text(name), "") << name;
    EXPECT_EQ(s.text("FInEdit"), "");
    typeKey(s, "Scale", "1e300", mapScaleTyped);
    EXPECT_EQ(s.text("IntoSM"), "");
    // The user's decimal comma is read, and the remainder written with it.
    s.setSeparator(',');
    typeKey(s, "Scale", "24000", mapScaleTyped);
    typeKey(s, "InEdit", "1,27", mapInchesTyped);
    EXPECT_EQ(s.text("FInEdit"), "1 17/64 (0,004375)");
    EXPECT_EQ(s.text("CmEdit"), "3,23");
}

TEST(MapScale, FractionTyped)
{
    Sheet s = openSheet(mapScaleDesign());
    struct Case {
        const char *typed, *inches;
    };
    // 7 alone is no whole number yet; a letter leaves the inches as they were.
    for (const Case &c : {Case{"3 1/2", "3.50"}, Case{"1/4", "0.25"}, Case{"7", "0.00"}, Case{"7 ", "7.00"},
                          Case{"7x", "7.00"}, Case{"2 0/64 (0.000000)", "2.00"}}) {
        s.setText("FInEdit", c.typed);
        s.typing("FInEdit");
        mapFractionTyped(s);
        s.typing(QString());
        EXPECT_EQ(s.text("InEdit"), c.inches) << c.typed;
        EXPECT_EQ(s.text("FInEdit"), c.typed) << "the fraction typed is not rewritten";
    }
    s.setText("FInEdit", "3 1/2");
    mapFractionTyped(s);
    EXPECT_EQ(s.text("CmEdit"), "8.89");
    // The precision list writes the fraction again.
    typeKey(s, "InEdit", "1.27", mapInchesTyped);
    s.setIndex("FracSelect", 4);
    mapPrecisionChosen(s);
    EXPECT_EQ(s.text("FInEdit"), "1 2/8 (0.020000)");
}

TEST(MapScale, Fractions)
{
    EXPECT_EQ(fractionItems().size(), 7);
    EXPECT_EQ(fractionDenominator("1/128"), 128);
    EXPECT_EQ(fractionDenominator("1/2"), 2);
    EXPECT_EQ(fractionDenominator("1/64"), 64);
    EXPECT_EQ(fractionDenominator("1/3"), 1);
    struct Case {
        long double inches;
        int d;
        const char *text;
    };
    const Case cases[] = {
        {2, 64, "2 0/64 (0.000000)"},
        {1.27L, 64, "1 17/64 (0.004375)"},
        {1.27L, 8, "1 2/8 (0.020000)"},
        {1.5L, 64, "1 32/64 (0.000000)"},
        {0, 64, "0"},
        {0.25L, 1, "0 0/1 (0.250000)"},
        {3.984375L, 128, "3 126/128 (0.000000)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fractionText(c.inches, c.d), c.text) << double(c.inches);
}

TEST(MapScale, FractionalInput)
{
    struct Case {
        const char *typed;
        const char *clean;
        bool read;
        double inches;
    };
    const Case cases[] = {
        {"3 1/2", "3 1/2", true, 3.5},
        {"1/4", "1/4", true, 0.25},
        {"7", "7", true, 0},
        {"7 ", "7 ", true, 7},
        {"3 17/64", "3 17/64", true, 3.265625},
        {"3 1/", "3 1/", true, 3},
        {"3 1/0", "3 1/0", true, 3},
        {"2 0/64 (0.000000)", "2 0/64", true, 2},
        {"3x 1/2", "3 1/2", true, 3.5},           // a bad character goes wherever it stands
        {"3  1/2", "3 1/2", true, 3.5},           // a doubled space collapses
        {"a", "", false, 0},
        {"/4", "/4", false, 0},
        {"1 2 3/4", "1 2 3/4", false, 0},
        {"1/2/3", "1/2/3", false, 0},
        {"1/2 3", "1/2 3", false, 0},
    };
    for (const Case &c : cases) {
        const QString clean = cleanFractionInput(QString::fromLatin1(c.typed));
        EXPECT_EQ(clean, c.clean) << c.typed;
        const std::optional<long double> v = parseFractionalInches(clean);
        EXPECT_EQ(v.has_value(), c.read) << c.typed;
        if (v && c.read) {
            EXPECT_DOUBLE_EQ(double(*v), c.inches) << c.typed;
        }
    }
}

TEST(MapScale, Report)
{
    FieldTexts t{{"ScaleBox", "User Defined"}, {"Scale", "24000"}, {"InEdit", "2.00"},
                 {"CmEdit", "5.08"}, {"FInEdit", "2 0/64 (0.000000)"}, {"SM", "0.7576"}, {"SMperIn", "0.3788"},
                 {"NM", "0.6583"}, {"NMperIn", "0.3292"}, {"Km", "1.2192"}, {"KmperCm", "0.2400"},
                 {"IntoSM", "2.6400"}, {"IntoNM", "3.0381"}, {"CmtoKm", "4.1667"}};
    const QStringList lines = {" MAP SCALE CALCULATION",
                               " ",
                               " --- Map Scale ---",
                               " User Defined  1:24000",
                               " --- Measured Distance on Map ---",
                               " Inches, In: 2",
                               " Centimeters, cm: 5.08",
                               " Fractional Notation Inches, In: 2 0/64 (0.000000)",
                               " --- Distance Data ---",
                               " Statute Miles, mi: 0.7576",
                               " Statute Miles per Inch, mi/in: 0.3788",
                               " Nautical Miles, mi: 0.6583",
                               " Nautical Miles per inch, mi/in: 0.3292",
                               " Kilometers, km: 1.2192",
                               " Kilometers per Centimeter, km/cm: 0.24",
                               " Inches Equal to 1 Statute Mile: 2.6400 ",
                               " Inches Equal to 1 Nautical Mile: 3.0381 ",
                               " Centimeters equal to 1 kilometer: 4.1667 "};
    Report r = mapScaleReport(t);
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines) << "no lead-in lines";
    t.set("ScaleBox", "USGS 7.5 minute  1:24,000");
    EXPECT_EQ(mapScaleReport(t).clipboardLines()[3], " USGS 7.5 minute  1:24,000");
}

} // namespace
