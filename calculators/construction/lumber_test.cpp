#include "calculators/construction/lumber.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::construction;

namespace {

struct LumberKey {
    const char *field;
    const char *text;
};

// The window's sheet as it opens.
Sheet openingSheet()
{
    Sheet s = designSheet(lumberDesign());
    lumberTotals(s);
    return s;
}

Sheet boardFeetTyped(const std::vector<LumberKey> &keys)
{
    Sheet s = openingSheet();
    for (const LumberKey &k : keys) {
        const QString name = QString::fromLatin1(k.field);
        s.type(name, QString::fromLatin1(k.text));
        s.typing(name);
        boardFeetKeyUp(s, name);
        s.typing(QString());
    }
    return s;
}

std::string shown(const Sheet &s, const QString &name)
{
    return s.text(name).toStdString();
}

TEST(Lumber, SizeTables)
{
    ASSERT_EQ(ImperialLumberSizes.size(), 16u);
    ASSERT_EQ(MetricLumberSizes.size(), 16u);
    // First, middle and last rows; an a x b board holds a x b / 12 board feet per foot.
    EXPECT_STREQ(ImperialLumberSizes[0].caption, "1 x 3");
    EXPECT_EQ(ImperialLumberSizes[0].perLength, 0.25L);
    EXPECT_STREQ(ImperialLumberSizes[1].caption, " 1 x 4 ");
    EXPECT_STREQ(ImperialLumberSizes[8].caption, "2 x 4");
    EXPECT_EQ(ImperialLumberSizes[8].perLength, 8.0L / 12);
    EXPECT_STREQ(ImperialLumberSizes[15].caption, "4 x 4");
    EXPECT_EQ(ImperialLumberSizes[15].perLength, 16.0L / 12);
    EXPECT_STREQ(MetricLumberSizes[0].caption, "42 x 19");
    EXPECT_EQ(MetricLumberSizes[0].perLength, 0.000798L);
    EXPECT_STREQ(MetricLumberSizes[6].caption, "90 x 45");
    EXPECT_EQ(MetricLumberSizes[6].perLength, 0.00405L);
    EXPECT_STREQ(MetricLumberSizes[15].caption, "290 x 19");
    EXPECT_EQ(MetricLumberSizes[15].perLength, 0.00551L);
    // Every metric factor is width x thickness / 1,000,000 of its caption.
    for (const LumberSize &size : MetricLumberSizes) {
        int w = 0, t = 0;
        ASSERT_EQ(std::sscanf(size.caption, "%d x %d", &w, &t), 2);
        EXPECT_NEAR(double(size.perLength), w * t / 1e6, 1e-12) << size.caption;
    }
}

TEST(Lumber, BoardFeetAgreeWithGnuUnits)
{
    // GNU units: 2in*4in*8ft = 5.3333333 boardfoot; 2in*10in*16ft = 26.666667;
    // 50.8mm*101.6mm*2.44m = 0.012593523 m^3; 38mm*89mm*2.4m = 0.0081168 m^3.
    EXPECT_NEAR(double(boardFeet(2, 4, 8, 1)), 5.3333333, 5e-8);
    EXPECT_NEAR(double(boardFeet(2, 10, 16, 1)), 26.666667, 5e-7);
    EXPECT_NEAR(double(lumberCubicMeters(50.8L, 101.6L, 2.44L, 1)), 0.012593523, 5e-10);
    EXPECT_NEAR(double(lumberCubicMeters(38, 89, 2.4L, 1)), 0.0081168, 5e-8);
}

TEST(Lumber, BoardFeetPage)
{
    struct Case {
        const char *name;
        std::vector<LumberKey> keys;
        std::vector<std::pair<const char *, const char *>> shows;
    };
    const Case cases[] = {
        {"2 x 4 x 8, one piece", {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}, {"LFeetEdit", "8"}},
         {{"TCmEdit", "50.800"}, {"WCmEdit", "101.600"}, {"LCmEdit", "2.44"}, {"NumFeetEdit", "5.33"},
          {"NumMetersEdit", "0.013"}}},
        {"2 x 10 x 16", {{"TInchesEdit", "2"}, {"WInchesEdit", "10"}, {"LFeetEdit", "16"}}, {{"NumFeetEdit", "26.67"}}},
        // Both results count all pieces: 10 x 0.0125935 m^3.
        {"ten pieces", {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}, {"LFeetEdit", "8"}, {"PiecesEdit", "10"}},
         {{"NumFeetEdit", "53.33"}, {"NumMetersEdit", "0.126"}}},
        // The board feet use the imperial twins as shown (GNU units: 3.4378678).
        {"typed in millimetres and metres", {{"TCmEdit", "38"}, {"WCmEdit", "89"}, {"LCmEdit", "2.4"}},
         {{"TInchesEdit", "1.496"}, {"WInchesEdit", "3.504"}, {"LFeetEdit", "7.87"}, {"NumFeetEdit", "3.44"},
          {"NumMetersEdit", "0.008"}}},
        {"the results before every dimension is there", {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}},
         {{"NumFeetEdit", "0.00"}, {"NumMetersEdit", "0.000"}}},
        {"a dimension back to 0 gives 0, not the last figure",
         {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}, {"LFeetEdit", "8"}, {"WInchesEdit", "0"}},
         {{"WCmEdit", "0.000"}, {"NumFeetEdit", "0.00"}, {"NumMetersEdit", "0.000"}}},
        // Out of range or emptied: the twin and both results empty, nothing else changes.
        {"a width of -2", {{"TInchesEdit", "2"}, {"LFeetEdit", "8"}, {"WInchesEdit", "-2"}},
         {{"WCmEdit", ""}, {"NumFeetEdit", ""}, {"NumMetersEdit", ""}, {"TCmEdit", "50.800"}}},
        {"a width of 1e300", {{"TInchesEdit", "2"}, {"LFeetEdit", "8"}, {"WInchesEdit", "1e300"}},
         {{"WCmEdit", ""}, {"NumFeetEdit", ""}, {"NumMetersEdit", ""}}},
        {"no pieces", {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}, {"LFeetEdit", "8"}, {"PiecesEdit", "0"}},
         {{"NumFeetEdit", ""}, {"NumMetersEdit", ""}}},
        {"an emptied length", {{"TInchesEdit", "2"}, {"WInchesEdit", "4"}, {"LFeetEdit", "8"}, {"LFeetEdit", ""}},
         {{"LCmEdit", ""}, {"NumFeetEdit", ""}, {"WCmEdit", "101.600"}}},
    };
    for (const Case &c : cases) {
        const Sheet s = boardFeetTyped(c.keys);
        for (const auto &[name, text] : c.shows)
            EXPECT_EQ(shown(s, QString::fromLatin1(name)), text) << c.name << ": " << name;
    }
}

class LumberCost : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The locale the tests after these find is the one they had (its grouping too).
    void TearDown() override { QLocale::setDefault(m_locale); }

    void type(LumberPage page, int size, char row, const char *text, bool tab = false)
    {
        const QString name = lumberCostField(page, row, size);
        s.type(name, QString::fromLatin1(text));
        s.typing(name);
        lumberCostKeyUp(s, page, size, row, tab ? Qt::Key_Tab : Qt::Key_0);
        s.typing(QString());
    }
    std::string at(LumberPage page, char row, int size) { return shown(s, lumberCostField(page, row, size)); }
    std::string total(LumberPage page)
    {
        return s.text(page == LumberPage::Metric ? QStringLiteral("MTC") : QStringLiteral("TC")).toStdString();
    }

    const QLocale m_locale;
    Sheet s = openingSheet();
};

TEST_F(LumberCost, ImperialWorkedExamples)
{
    s = openingSheet();
    EXPECT_EQ(total(LumberPage::Imperial), "$0.00") << "a new window's totals";
    EXPECT_EQ(total(LumberPage::Metric), "$0.00");
    type(LumberPage::Imperial, 9, 'L', "8");
    type(LumberPage::Imperial, 9, 'C', "0.5");
    type(LumberPage::Imperial, 9, 'N', "10");
    EXPECT_EQ(at(LumberPage::Imperial, 'B', 9), "5.33");
    EXPECT_EQ(at(LumberPage::Imperial, 'T', 9), "2.67");
    EXPECT_EQ(total(LumberPage::Imperial), "$26.70");

    type(LumberPage::Imperial, 3, 'L', "12");
    type(LumberPage::Imperial, 3, 'C', "1.25");
    type(LumberPage::Imperial, 3, 'N', "4");
    EXPECT_EQ(at(LumberPage::Imperial, 'B', 3), "6.00");
    EXPECT_EQ(at(LumberPage::Imperial, 'T', 3), "7.50");
    EXPECT_EQ(total(LumberPage::Imperial), "$56.70");

    // The unit cost back from the cost per piece and the shown board feet.
    type(LumberPage::Imperial, 2, 'L', "8");
    type(LumberPage::Imperial, 2, 'C', "1.5");
    EXPECT_EQ(at(LumberPage::Imperial, 'B', 2), "2.67");
    EXPECT_EQ(at(LumberPage::Imperial, 'T', 2), "4.00");
    type(LumberPage::Imperial, 2, 'T', "4", /*tab=*/true);
    EXPECT_EQ(at(LumberPage::Imperial, 'C', 2), "1.5") << "Tab into the cost per piece rewrites nothing";
    type(LumberPage::Imperial, 2, 'T', "4");
    EXPECT_EQ(at(LumberPage::Imperial, 'C', 2), "1.498");
    EXPECT_EQ(total(LumberPage::Imperial), "$56.70") << "size 2 has no pieces";
}

TEST_F(LumberCost, MetricWorkedExample)
{
    type(LumberPage::Metric, 7, 'L', "3.6");
    type(LumberPage::Metric, 7, 'C', "400");
    type(LumberPage::Metric, 7, 'N', "20");
    EXPECT_EQ(at(LumberPage::Metric, 'B', 7), "0.015");
    EXPECT_EQ(at(LumberPage::Metric, 'T', 7), "5.832");
    EXPECT_EQ(total(LumberPage::Metric), "$116.64");
    type(LumberPage::Metric, 7, 'T', "5.832");
    EXPECT_EQ(at(LumberPage::Metric, 'C', 7), "388.800");
    EXPECT_EQ(total(LumberPage::Imperial), "$0.00");
}

TEST_F(LumberCost, CostPerPieceWithoutLengthKeepsTheUnitCost)
{
    type(LumberPage::Imperial, 5, 'C', "2");
    type(LumberPage::Imperial, 5, 'T', "3");
    type(LumberPage::Imperial, 5, 'N', "2");
    EXPECT_EQ(at(LumberPage::Imperial, 'C', 5), "2");
    EXPECT_EQ(total(LumberPage::Imperial), "$6.00");
}

TEST_F(LumberCost, NoTotalFromACostOutOfRange)
{
    type(LumberPage::Imperial, 9, 'L', "8");
    type(LumberPage::Imperial, 9, 'C', "0.5");
    type(LumberPage::Imperial, 9, 'N', "10");
    type(LumberPage::Imperial, 9, 'C', "-1");
    EXPECT_EQ(at(LumberPage::Imperial, 'T', 9), "");
    EXPECT_EQ(total(LumberPage::Imperial), "");
    // An emptied cost per piece leaves the unit cost typed.
    type(LumberPage::Imperial, 9, 'C', "0.5");
    type(LumberPage::Imperial, 9, 'T', "");
    EXPECT_EQ(at(LumberPage::Imperial, 'C', 9), "0.5");
    EXPECT_EQ(total(LumberPage::Imperial), "");
    // Pieces beyond the 1,000 of a size: no total either.
    type(LumberPage::Imperial, 9, 'T', "2");
    type(LumberPage::Imperial, 9, 'N', "1001");
    EXPECT_EQ(total(LumberPage::Imperial), "");
    type(LumberPage::Imperial, 9, 'N', "0");
    EXPECT_EQ(total(LumberPage::Imperial), "$0.00");
}

TEST(LumberReport, BoardFeetPage)
{
    const Report r = lumberReport({{"LumberTabs", "BoardFeet"}, {"TInchesEdit", "0.000"}, {"TCmEdit", "0.000"},
                                   {"WInchesEdit", "0.000"},   {"WCmEdit", "0.000"},      {"LFeetEdit", "0.00"},
                                   {"LCmEdit", "0.00"},        {"PiecesEdit", "1"},       {"NumFeetEdit", "0.00"},
                                   {"NumMetersEdit", "0.000"}});
    const QStringList values = {" Thickness, in.: 0.000", " Thickness, mm.: 0.000", " Width, in.: 0.000",
                                " Width, mm.: 0.000",     " Length, feet: 0.00",    " Length, m.: 0.00"};
    const QStringList results = {" Board Feet: 0.00", " Cubic Meters: 0.000"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" LUMBER MEASURE"} + values + QStringList{" Number of pieces: 1"} + results);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, QLatin1Char('*')), " ", "LUMBER MEASURE", " "}) + values
                                       + QStringList{" Number of Pieces: 1"} + results);
    EXPECT_EQ(r.convertTxtEntry().size(), 14);
    EXPECT_EQ(r.printerLines(), QStringList{"LUMBER MEASURE"} + values + QStringList{" Number of Pieces: 1"} + results);
}

// The texts of a cost page with pieces for 2 x 4 and 3 x 3 and a cost for 1 x 3 without pieces.
FieldTexts imperialTexts()
{
    FieldTexts t;
    t.set("LumberTabs", "LumberCost");
    t.set("TC", "$31.50");
    for (int i = 1; i <= LumberSizes; ++i)
        for (char row : {'L', 'B', 'C', 'T', 'N'})
            t.set(lumberCostField(LumberPage::Imperial, row, i), row == 'L' || row == 'N' ? "0" : "0.00");
    t.set("T1", "9.00");
    t.set("L9", "8");
    t.set("B9", "5.33");
    t.set("C9", "0.500");
    t.set("T9", "2.67");
    t.set("N9", "10");
    t.set("N7", "2");
    return t;
}

TEST(LumberReport, ImperialCostPage)
{
    const Report r = lumberReport(imperialTexts());
    const QStringList clipboard = {"  IMPERIAL LUMBER COST",
                                   "   3 x 3 ",
                                   "  Length, ft. = 0",
                                   "  Board Feet = 0.00",
                                   "  Cost / Board Foot = 0.00",
                                   "  Cost per Piece = 0.00",
                                   "  Number of pieces = 2",
                                   "   2 x 4 ",
                                   "  Length, ft. = 8",
                                   "  Board Feet = 5.33",
                                   "  Cost / Board Foot = 0.500",
                                   "  Cost per Piece = 2.67",
                                   "  Number of pieces = 10",
                                   "  *********************************",
                                   "  Total cost for all sizes = $31.50"};
    EXPECT_EQ(r.clipboardLines(), clipboard);
    const QStringList file = {" 2 x 4 ",
                              "Length, ft. = 8",
                              "Board Feet = 5.33",
                              "Cost / Board Foot = 0.500",
                              "Cost per Piece = 2.67",
                              "Number of pieces = 10",
                              " 3 x 3 ",
                              "Length, ft. = 0",
                              "Board Feet = 0.00",
                              "Cost / Board Foot = 0.00",
                              "Cost per Piece = 0.00",
                              "Number of pieces = 2",
                              "*********************************",
                              "Total cost for all sizes = $31.50"};
    EXPECT_EQ(r.convertTxtEntry(), QStringList{"IMPERIAL LUMBER COST"} + file) << "no lead-in";
    EXPECT_EQ(r.printerLines(), QStringList{" IMPERIAL LUMBER COST"} + file);
    EXPECT_EQ(r.textFileLines(), QStringList{" IMPERIAL LUMBER COST"} + file);
}

TEST(LumberReport, MetricCostPageWithoutPieces)
{
    FieldTexts t;
    t.set("LumberTabs", "MLumberCost");
    t.set("MTC", "$0.00");
    for (int i = 1; i <= LumberSizes; ++i)
        for (char row : {'L', 'B', 'C', 'T', 'N'})
            t.set(lumberCostField(LumberPage::Metric, row, i), "0");
    t.set("MT3", "12.000");
    const Report r = lumberReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList({"  METRIC LUMBER COST", "  *********************************",
                                               "  Total cost for all sizes = $0.00"}));
    const QStringList file = {"  METRIC LUMBER COST", "*********************************", "Total cost for all sizes = $0.00"};
    EXPECT_EQ(r.convertTxtEntry(), file);
    EXPECT_EQ(r.printerLines(), file);

    t.set("MN1", "3");
    t.set("ML1", "2.0");
    EXPECT_EQ(lumberReport(t).convertTxtEntry().mid(1, 6),
              QStringList({" 42 x 19 ", "Length, meters = 2.0", "Cubic Meters = 0", "Cost / Cubic Meter = 0",
                           "Cost per Piece = 0", "Number of pieces = 3"}));
}

} // namespace
