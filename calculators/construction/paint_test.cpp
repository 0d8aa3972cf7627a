#include "calculators/construction/paint.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace velmar;
using construction::ConstructionSheet;

namespace {

struct PaintKey {
    const char *field;
    long double value;
};

// Types the values one after the other, each followed by its field's key release.
ConstructionSheet typeIn(const std::vector<PaintKey> &keys, PaintChecks checks = {})
{
    ConstructionSheet s = paintSheet();
    for (const PaintKey &k : keys) {
        s.setTyped(QString::fromLatin1(k.field), k.value);
        paintKeyUp(s, QString::fromLatin1(k.field), checks);
    }
    return s;
}

// Keys typed with a choice of boxes, and what the fields then show.
struct PaintCase {
    const char *name;
    std::vector<PaintKey> keys;
    PaintChecks checks;
    std::vector<std::pair<const char *, const char *>> shows;
};

void expectPaintCases(std::span<const PaintCase> cases)
{
    for (const PaintCase &c : cases) {
        const ConstructionSheet s = typeIn(c.keys, c.checks);
        for (const auto &[name, text] : c.shows)
            EXPECT_EQ(s.text(QString::fromLatin1(name)), text) << c.name << ": " << name;
    }
}

TEST(Paint, WorkedExamples)
{
    const PaintChecks quantity{};
    const PaintChecks thickness{.area = false, .thickness = true, .quantity = false};
    const PaintChecks area{.area = true, .thickness = false, .quantity = false};
    const PaintCase cases[] = {
        // 100 x 4 x F = 0.24935 gallons (GNU units: 100 ft^2 * 4 mil = 0.24935065 gal);
        // litres and UK gallons come from the shown 0.25 (0.946 litres, not 0.944).
        {"100 sq ft at 4 mils", {{"SqFtEdit", 100}, {"MilsEdit", 4}}, quantity,
         {{"GallonsEdit", "0.25"}, {"GallonsUKEdit", "0.21"}, {"LitersEdit", "0.9"}, {"SqMetersEdit", "9.290"},
          {"mmEdit", "0.102"}, {"DryFilmMilsEdit", "4.000"}, {"DryFilmMMEdit", "0.102"}}},
        // units: 1 gal / (200 ft^2) = 8.0208333 mil.
        {"thickness from area 200 and 1 gallon", {{"SqFtEdit", 200}, {"GallonsEdit", 1}}, thickness,
         {{"MilsEdit", "8.021"}, {"mmEdit", "0.204"}}},
        // units: 10 L = 2.6417205 gal; 2.64 gal = 2.1982598 brgallon.
        {"10 litres", {{"LitersEdit", 10}}, quantity, {{"GallonsEdit", "2.64"}, {"GallonsUKEdit", "2.20"}}},
        {"50 % solids, 2 mils dry, area computed",
         {{"GallonsEdit", 1}, {"MilsEdit", 1}, {"DryFilmMilsEdit", 2}, {"VolumeSolidsEdit", 50}}, area,
         {{"MilsEdit", "4.000"}, {"mmEdit", "0.102"}, {"SqFtEdit", "401.0"}, {"DryFilmMilsEdit", "2.000"}}},
        // 9.3 m^2 is 100.104 sq ft, shown 100.1; the gallons use 100.1 (bc -l: 100.0034
        // gallons, where 100.104 sq ft would give 100.0078).
        {"square metres read back as one decimal of square feet", {{"SqMetersEdit", 9.3}, {"MilsEdit", 1602.619}},
         quantity, {{"SqFtEdit", "100.1"}, {"GallonsEdit", "100.00"}}},
        {"one gallon at one mil covers 1604.2 sq ft", {{"GallonsEdit", 1}, {"MilsEdit", 1}}, area,
         {{"SqFtEdit", "1604.2"}, {"SqMetersEdit", "149.035"}}},
        {"dry film in millimetres", {{"VolumeSolidsEdit", 40}, {"DryFilmMMEdit", 0.0508}}, quantity,
         {{"DryFilmMilsEdit", "2.000"}, {"MilsEdit", "5.000"}, {"mmEdit", "0.127"}}},
        {"a group not checked is not computed", {{"SqFtEdit", 100}, {"MilsEdit", 4}}, area,
         {{"GallonsEdit", "0.00"}, {"SqFtEdit", "100.0"}}},
    };
    expectPaintCases(cases);
}

TEST(Paint, CoverageOfOneGallonAgreesWithTheUnitDefinitions)
{
    // 231 cubic inches spread 0.001 inch thick: 231000 sq in = 1604.1667 sq ft
    // (GNU units: 1 gal / 1 mil = 1604.1667 ft^2).
    EXPECT_NEAR(double(coveragePerGallon(1)), 1604.1667, 0.00005);
    EXPECT_NEAR(double(paintGallons(1604.1667L, 1)), 1.0, 1e-7);
    // GNU units: 1 gal = 3.7854118 L = 0.83267418 brgallon.
    EXPECT_NEAR(double(LitersPerUSGallon), 3.7854118, 5e-8);
    EXPECT_NEAR(double(UKGallonsPerUSGallon), 0.83267418, 5e-9);
}

TEST(Paint, ZeroSolidsWarnsAndFallsBackTo100)
{
    ConstructionSheet s = typeIn({{"SqFtEdit", 100}, {"MilsEdit", 4}});
    s.setTyped(QStringLiteral("VolumeSolidsEdit"), 0);
    EXPECT_TRUE(paintKeyUp(s, QStringLiteral("VolumeSolidsEdit"), {}));
    EXPECT_EQ(s.text(QStringLiteral("VolumeSolidsEdit")), "100.0");
    s.setTyped(QStringLiteral("VolumeSolidsEdit"), 50);
    EXPECT_FALSE(paintKeyUp(s, QStringLiteral("VolumeSolidsEdit"), {}));
    EXPECT_EQ(std::string(ZeroSolidsWarning), "WARNING: Cannot have 0% volume solids! Enter another value...");
}

TEST(Paint, UndefinedStepsEmptyTheirFieldsInsteadOfDividingByZero)
{
    const PaintChecks area{.area = true, .thickness = false, .quantity = false};
    // Area computed; a wet film of 0.001 mil at 40 % solids shows a dry film of
    // 0.000. A change of the solids then takes the wet film from that dry film:
    // 0, and the area has no value.
    ConstructionSheet s = typeIn({{"VolumeSolidsEdit", 40}, {"GallonsEdit", 1}, {"MilsEdit", 0.001L}}, area);
    EXPECT_EQ(s.text(QStringLiteral("DryFilmMilsEdit")), "0.000");
    EXPECT_EQ(s.text(QStringLiteral("SqFtEdit")), "1604166.7");
    s.setTyped(QStringLiteral("VolumeSolidsEdit"), 30);
    paintKeyUp(s, QStringLiteral("VolumeSolidsEdit"), area);
    EXPECT_EQ(s.text(QStringLiteral("MilsEdit")), "0.000");
    EXPECT_EQ(s.text(QStringLiteral("SqFtEdit")), "");
    EXPECT_EQ(s.text(QStringLiteral("SqMetersEdit")), "");

    // A dry film typed while the solids field still shows 0: no wet film.
    ConstructionSheet z = paintSheet();
    z.setTyped(QStringLiteral("VolumeSolidsEdit"), 0);
    z.setTyped(QStringLiteral("DryFilmMilsEdit"), 2);
    paintKeyUp(z, QStringLiteral("DryFilmMilsEdit"), {});
    EXPECT_EQ(z.text(QStringLiteral("MilsEdit")), "");
    EXPECT_EQ(z.text(QStringLiteral("DryFilmMMEdit")), "0.051");
}

TEST(Paint, AComputedQuantityFollowsAnInputBackToZero)
{
    // An input set back to 0 takes the computed quantity to 0 with it: 0 sq ft
    // needs no paint, whatever 100 sq ft at 4 mils needed before.
    const PaintChecks quantity{};
    const PaintChecks thickness{.area = false, .thickness = true, .quantity = false};
    const PaintChecks area{.area = true, .thickness = false, .quantity = false};
    const PaintCase cases[] = {
        {"area back to 0", {{"SqFtEdit", 100}, {"MilsEdit", 4}, {"SqFtEdit", 0}}, quantity,
         {{"GallonsEdit", "0.00"}, {"GallonsUKEdit", "0.00"}, {"LitersEdit", "0.0"}}},
        {"wet film back to 0", {{"SqFtEdit", 100}, {"MilsEdit", 4}, {"MilsEdit", 0}}, quantity,
         {{"GallonsEdit", "0.00"}, {"LitersEdit", "0.0"}}},
        {"square metres back to 0", {{"SqMetersEdit", 10}, {"MilsEdit", 4}, {"SqMetersEdit", 0}}, quantity,
         {{"SqFtEdit", "0.0"}, {"GallonsEdit", "0.00"}}},
        {"gallons back to 0, thickness computed", {{"SqFtEdit", 200}, {"GallonsEdit", 1}, {"GallonsEdit", 0}},
         thickness, {{"MilsEdit", "0.000"}, {"mmEdit", "0.000"}, {"DryFilmMilsEdit", "0.000"}}},
        {"area back to 0, thickness computed", {{"SqFtEdit", 200}, {"GallonsEdit", 1}, {"SqFtEdit", 0}},
         thickness, {{"MilsEdit", "0.000"}, {"mmEdit", "0.000"}}},
        {"litres back to 0, area computed", {{"MilsEdit", 1}, {"LitersEdit", 10}, {"LitersEdit", 0}}, area,
         {{"SqFtEdit", "0.0"}, {"SqMetersEdit", "0.000"}}},
    };
    expectPaintCases(cases);
}

TEST(Paint, ClearPutsTheSolidsBackTo100)
{
    ConstructionSheet s = typeIn({{"SqFtEdit", 100}, {"MilsEdit", 4}, {"VolumeSolidsEdit", 60}});
    clearPaint(s);
    for (const QString &name : s.names())
        EXPECT_EQ(s[name], name == QLatin1String("VolumeSolidsEdit") ? 100 : 0) << name.toStdString();
}

TEST(Paint, ReportLines)
{
    const Report r = paintReport({{"SqFtEdit", "100.0"},      {"MilsEdit", "4.000"},      {"GallonsEdit", "0.25"},
                                  {"GallonsUKEdit", "0.21"},  {"SqMetersEdit", "9.290"},  {"mmEdit", "0.102"},
                                  {"LitersEdit", "0.9"},      {"VolumeSolidsEdit", "100.0"},
                                  {"DryFilmMilsEdit", "4.000"}, {"DryFilmMMEdit", "0.102"}});
    const QStringList data = {" Square feet: 100",         " Wet film thickness, mils.: 4", " Gallons (US) required: 0.25",
                              " Gallons (UK) required: 0.21", " Square meters: 9.29",     " Wet film thickness, mm.: 0.102",
                              " Liters required: 0.9",     " Percent volume solids: 100", " Dry film thickness, mils.: 4",
                              " Dry film thickness, mm.: 0.102"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" PAINT CALCULATION"} + data);
    const QStringList file = QStringList{"PAINT CALCULATION", " "} + data;
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, QLatin1Char('*')), " "}) + file);
    EXPECT_EQ(r.printerLines(), file);
    EXPECT_EQ(r.textFileLines(), file);
}

} // namespace
