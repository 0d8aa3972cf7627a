#include "calculators/construction/paint.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace velmar;
using namespace velmar::construction;

namespace {

struct PaintKey {
    const char *field;
    const char *text;
};

// The window's sheet as it opens with the group of `group` chosen, typed into
// key by key, each key running its field's handler.
Sheet typeIn(const std::vector<PaintKey> &keys, PaintGroup group = PaintGroup::Quantity)
{
    Sheet s = designSheet(paintDesign());
    choosePaintGroup(s, group);
    for (const PaintKey &k : keys) {
        const QString name = QString::fromLatin1(k.field);
        s.type(name, QString::fromLatin1(k.text));
        s.typing(name);
        paintKeyUp(s, name);
        s.typing(QString());
    }
    return s;
}

// Keys typed with a group chosen, and what the fields then show.
struct PaintCase {
    const char *name;
    std::vector<PaintKey> keys;
    PaintGroup group;
    std::vector<std::pair<const char *, const char *>> shows;
};

void expectPaintCases(std::span<const PaintCase> cases)
{
    for (const PaintCase &c : cases) {
        const Sheet s = typeIn(c.keys, c.group);
        for (const auto &[name, text] : c.shows)
            EXPECT_EQ(s.text(QString::fromLatin1(name)), text) << c.name << ": " << name;
    }
}

TEST(Paint, OpensWithTheQuantityChosenAndFullSolids)
{
    const Sheet s = designSheet(paintDesign());
    EXPECT_EQ(s.text("VolumeSolidsEdit"), "100.0");
    EXPECT_EQ(s.text("SqFtEdit"), "0.0");
    EXPECT_TRUE(s.isOn("GallonsBut") && s.isOn("LitersBut") && s.isOn("GallonsUKBut"));
    EXPECT_FALSE(s.isOn("SqFtBut") || s.isOn("MilsBut"));
}

TEST(Paint, WorkedExamples)
{
    const PaintCase cases[] = {
        // 100 x 4 x F = 0.24935 gallons (GNU units: 100 ft^2 * 4 mil = 0.24935065 gal);
        // litres 0.944 and UK gallons 0.2076 from it.
        {"100 sq ft at 4 mils", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}}, PaintGroup::Quantity,
         {{"GallonsEdit", "0.25"}, {"GallonsUKEdit", "0.21"}, {"LitersEdit", "0.9"}, {"SqMetersEdit", "9.290"},
          {"mmEdit", "0.102"}, {"DryFilmMilsEdit", "4.000"}, {"DryFilmMMEdit", "0.102"}}},
        // units: 1 gal / (200 ft^2) = 8.0208333 mil.
        {"thickness from area 200 and 1 gallon", {{"SqFtEdit", "200"}, {"GallonsEdit", "1"}}, PaintGroup::Thickness,
         {{"MilsEdit", "8.021"}, {"mmEdit", "0.204"}}},
        // units: 10 L = 2.6417205 gal = 2.1996925 brgallon.
        {"10 litres", {{"LitersEdit", "10"}}, PaintGroup::Quantity, {{"GallonsEdit", "2.64"}, {"GallonsUKEdit", "2.20"}}},
        {"50 % solids, 2 mils dry, area computed",
         {{"GallonsEdit", "1"}, {"MilsEdit", "1"}, {"DryFilmMilsEdit", "2"}, {"VolumeSolidsEdit", "50"}},
         PaintGroup::Area, {{"MilsEdit", "4.000"}, {"mmEdit", "0.102"}, {"SqFtEdit", "401.0"}, {"DryFilmMilsEdit", "2"}}},
        // 93 m^2 is 1001.0437 sq ft, shown 1001.0; the gallons use 1001.0437 (bc -l:
        // 93 / 0.09290304 * 1000 / 12000 * 1728 / 231 = 624.0272; 1001.0 would give 624.0000).
        {"square metres give the unrounded square feet", {{"SqMetersEdit", "93"}, {"MilsEdit", "1000"}},
         PaintGroup::Quantity, {{"SqFtEdit", "1001.0"}, {"GallonsEdit", "624.03"}}},
        {"one gallon at one mil covers 1604.2 sq ft", {{"GallonsEdit", "1"}, {"MilsEdit", "1"}}, PaintGroup::Area,
         {{"SqFtEdit", "1604.2"}, {"SqMetersEdit", "149.032"}}},
        {"dry film in millimetres", {{"VolumeSolidsEdit", "40"}, {"DryFilmMMEdit", "0.0508"}}, PaintGroup::Quantity,
         {{"DryFilmMilsEdit", "2.000"}, {"MilsEdit", "5.000"}, {"mmEdit", "0.127"}}},
        {"a group not chosen is not computed", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}}, PaintGroup::Area,
         {{"GallonsEdit", "0.00"}, {"SqFtEdit", "100"}}},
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

TEST(Paint, InputsOutOfRangeOrEmptyGiveNoFigures)
{
    const PaintCase cases[] = {
        {"a negative area", {{"MilsEdit", "4"}, {"SqFtEdit", "-100"}}, PaintGroup::Quantity,
         {{"GallonsEdit", ""}, {"LitersEdit", ""}, {"SqMetersEdit", ""}, {"MilsEdit", "4"}}},
        {"an emptied wet film", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}, {"MilsEdit", ""}}, PaintGroup::Quantity,
         {{"GallonsEdit", ""}, {"mmEdit", ""}, {"DryFilmMilsEdit", ""}, {"SqFtEdit", "100"}}},
        {"1e300 litres", {{"SqFtEdit", "200"}, {"LitersEdit", "1e300"}}, PaintGroup::Thickness,
         {{"GallonsEdit", ""}, {"MilsEdit", ""}, {"SqFtEdit", "200"}}},
        // 0 % solids is out of range: nothing follows from it.
        {"no solids", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}, {"VolumeSolidsEdit", "0"}}, PaintGroup::Quantity,
         {{"DryFilmMilsEdit", "4.000"}, {"MilsEdit", "4"}, {"GallonsEdit", "0.25"}}},
        {"an area typed while the solids are out of range", {{"MilsEdit", "4"}, {"VolumeSolidsEdit", "0"}, {"SqFtEdit", "100"}},
         PaintGroup::Quantity, {{"DryFilmMilsEdit", ""}, {"DryFilmMMEdit", ""}, {"GallonsEdit", "0.25"}}},
        {"an emptied dry film keeps the wet film typed", {{"MilsEdit", "4"}, {"DryFilmMilsEdit", ""}},
         PaintGroup::Quantity, {{"MilsEdit", "4"}, {"DryFilmMMEdit", ""}}},
        {"a dry film with no solids", {{"VolumeSolidsEdit", "120"}, {"DryFilmMilsEdit", "2"}}, PaintGroup::Quantity,
         {{"DryFilmMMEdit", "0.051"}, {"MilsEdit", ""}, {"mmEdit", ""}}},
    };
    expectPaintCases(cases);
}

TEST(Paint, AComputedFigureFollowsAnInputBackToZero)
{
    // An input set back to 0 takes the computed figure with it: 0 sq ft needs
    // no paint, and a gallon over 0 sq ft has no thickness.
    const PaintCase cases[] = {
        {"area back to 0", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}, {"SqFtEdit", "0"}}, PaintGroup::Quantity,
         {{"GallonsEdit", "0.00"}, {"GallonsUKEdit", "0.00"}, {"LitersEdit", "0.0"}}},
        {"wet film back to 0", {{"SqFtEdit", "100"}, {"MilsEdit", "4"}, {"MilsEdit", "0"}}, PaintGroup::Quantity,
         {{"GallonsEdit", "0.00"}, {"LitersEdit", "0.0"}}},
        {"square metres back to 0", {{"SqMetersEdit", "10"}, {"MilsEdit", "4"}, {"SqMetersEdit", "0"}},
         PaintGroup::Quantity, {{"SqFtEdit", "0.0"}, {"GallonsEdit", "0.00"}}},
        {"gallons back to 0, thickness computed", {{"SqFtEdit", "200"}, {"GallonsEdit", "1"}, {"GallonsEdit", "0"}},
         PaintGroup::Thickness, {{"MilsEdit", "0.000"}, {"mmEdit", "0.000"}, {"DryFilmMilsEdit", "0.000"}}},
        {"area back to 0, thickness computed", {{"SqFtEdit", "200"}, {"GallonsEdit", "1"}, {"SqFtEdit", "0"}},
         PaintGroup::Thickness, {{"MilsEdit", ""}, {"mmEdit", ""}}},
        {"litres back to 0, area computed", {{"MilsEdit", "1"}, {"LitersEdit", "10"}, {"LitersEdit", "0"}},
         PaintGroup::Area, {{"SqFtEdit", "0.0"}, {"SqMetersEdit", "0.000"}}},
    };
    expectPaintCases(cases);
}

TEST(Paint, AClickedGroupIsTheOneComputed)
{
    Sheet s = designSheet(paintDesign());
    choosePaintGroup(s, paintGroupOf(QStringLiteral("MMBut")));
    EXPECT_TRUE(s.isOn("MilsBut") && s.isOn("MMBut"));
    EXPECT_FALSE(s.isOn("GallonsBut") || s.isOn("LitersBut") || s.isOn("GallonsUKBut"));
    // A group whose first box is clear keeps its other boxes.
    s.setOn("SqMBut", true);
    choosePaintGroup(s, paintGroupOf(QStringLiteral("GallonsUKBut")));
    EXPECT_TRUE(s.isOn("SqMBut"));
    EXPECT_FALSE(s.isOn("MilsBut") || s.isOn("MMBut"));
    EXPECT_TRUE(s.isOn("GallonsBut"));
}

TEST(Paint, ReportLines)
{
    const Report r = paintReport({{"SqFtEdit", "100.0"},      {"MilsEdit", "4.000"},      {"GallonsEdit", "0.25"},
                                  {"GallonsUKEdit", "0.21"},  {"SqMetersEdit", "9.290"},  {"mmEdit", "0.102"},
                                  {"LitersEdit", "0.9"},      {"VolumeSolidsEdit", "100.0"},
                                  {"DryFilmMilsEdit", "4.000"}, {"DryFilmMMEdit", ""}});
    const QStringList data = {" Square feet: 100",         " Wet film thickness, mils.: 4", " Gallons (US) required: 0.25",
                              " Gallons (UK) required: 0.21", " Square meters: 9.29",     " Wet film thickness, mm.: 0.102",
                              " Liters required: 0.9",     " Percent volume solids: 100", " Dry film thickness, mils.: 4",
                              " Dry film thickness, mm.: "};
    EXPECT_EQ(r.clipboardLines(), QStringList{" PAINT CALCULATION"} + data);
    const QStringList file = QStringList{"PAINT CALCULATION", " "} + data;
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, QLatin1Char('*')), " "}) + file);
    EXPECT_EQ(r.printerLines(), file);
    EXPECT_EQ(r.textFileLines(), file);
}

} // namespace
