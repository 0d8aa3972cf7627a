#include "calculators/household/nutrition.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;

namespace {

TEST(Nutrition, TheFoodListInItsFixedOrder)
{
    ASSERT_EQ(int(foods().size()), FoodCount);
    const struct {
        int row;
        const char *name;
    } rows[] = {{1, "Almonds, dried, shelled, slivered"},
                {4, "Apple, raw, pared, 1/4\" diced"},
                {31, "Beans, green, snap, fresh or frozen,  cooked"},
                {142, "Cherries, unpitted, uncooked"},
                {229, "Ice cream, sandwich"},
                {302, "Pepper, jalapeño, canned"},
                {319, "Pork,  16% fat, chop, loin, shoulder"},
                {457, "Yogurt, skim"}};
    for (const auto &r : rows)
        EXPECT_EQ(QString::fromUtf8(foods()[r.row - 1].name), QString::fromUtf8(r.name)) << r.row;
    for (const Food &f : foods())
        EXPECT_FALSE(QChar(QLatin1Char(f.name[0])).isDigit()) << f.name;
}

TEST(Nutrition, TheGivenDataLines)
{
    const struct {
        int row;
        const char *data;
    } rows[] = {
        {1, "Cup,142,850,28,26,77"},         {2, "Whole,4,5,0,0.8,0.3"},
        {3, "Whole,150,80,20.0,0.3,0.8"},    {14, "Teaspoon,3,15,0.9,1.3,0.6"},
        {15, "Teaspoon,3,15,0.9,1.3,0.6"},   {19, "Teaspoon,16,0,0,0,0"},
        {23, "Cup, 260,315,48.3,16.0,6.8"},  {38, "Ounce,28,64,0,8.5,2.9"},
        {39, "Ounce,28,64,0,8.5,2.9"},       {49, "12 Ounce,360,152,13.6,1.2,0"},
        {142, "Whole,7.4,4.7,11.4,0.1,0"},   {172, "Whole,2.6,11.5,2.1,0.2,0.3"},
        {188, "5 Each,41,17,29.9,0.9,0.2"},  {270, "Tablespoon,14,120,0,0,13.6"},
        {271, "Tablespoon,14,120,0,0,13.6"}, {272, "Tablespoon,14,120,0,0,13.6"},
        {276, "Tablespoon,14,120,0,0,13.9"}, {278, "Tablespoon,14,120,0,0,13.9"},
        {309, "Whole,580,1699,260.1,12.9,69.7"}, {310, "Whole,810,1622,230.0,39.5,66.1"},
        {359, "Teaspoon,6,0,0,0,0"},         {370, "Tablespoon,13,110,0,0,12.6"},
        {371, "Tablespoon,13,110,0,0,12.6"}, {372, "Tablespoon,13,110,0,0,12.6"},
        {391, "1 Ounce,28,100,15.4,4.3,4.1"}, {431, "Ounce,28,71,2.3,4.2,5.9"},
        {432, "Ounce,28,71,2.3,4.2,5.9"},    {457, "Cup,228,125,17.6,12.9,0.4"},
    };
    for (const auto &r : rows)
        EXPECT_STREQ(foods()[r.row - 1].data, r.data) << r.row;
}

// Every one of the 457 rows holds a data line in the table's format, within its ranges,
// and the portion texts are used exactly as often as the table uses them.
TEST(Nutrition, EveryDataLineKeepsTheFormatAndRanges)
{
    const QRegularExpression number(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9])?$"));
    const double low[5] = {2.6, 0, 0, 0, 0};
    const double high[5] = {810, 1699, 260.1, 64.9, 133.2};
    QHash<QString, int> portions;
    for (const PortionCount &p : PortionCounts)
        portions.insert(QString::fromLatin1(p.portion), 0);
    int lines = 0;
    for (int row = 0; row < FoodCount; ++row) {
        const QString data = QString::fromUtf8(foods()[row].data);
        ASSERT_FALSE(data.isEmpty()) << row + 1 << " " << foods()[row].name;
        ++lines;
        const QStringList f = data.split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 6) << row + 1;
        ASSERT_TRUE(portions.contains(f[0])) << row + 1 << " " << f[0].toStdString();
        ++portions[f[0]];
        double value[6] = {};
        for (int i = 1; i < 6; ++i) {
            // Row 23 alone holds a blank before its weight.
            const QString text = row + 1 == 23 && i == 1 ? f[i].mid(1) : f[i];
            EXPECT_TRUE(number.match(text).hasMatch()) << row + 1 << " field " << i + 1 << " " << text.toStdString();
            value[i] = text.toDouble();
            EXPECT_GE(value[i], low[i - 1]) << row + 1;
            EXPECT_LE(value[i], high[i - 1]) << row + 1;
        }
        // Carbohydrate, protein and fat weigh no more than the portion (within the
        // rounding of three figures); row 142 holds ten cherries' carbohydrate as given.
        if (row + 1 != 142) {
            EXPECT_LE(value[3] + value[4] + value[5], value[1] + 0.15) << row + 1 << " " << data.toStdString();
        }
    }
    EXPECT_EQ(lines, FoodCount);
    int total = 0;
    for (const PortionCount &p : PortionCounts) {
        EXPECT_EQ(portions.value(QString::fromLatin1(p.portion)), p.rows) << p.portion;
        total += p.rows;
    }
    EXPECT_EQ(total, FoodCount);
}

// A sample of lines against the USDA's Standard Reference, Release 24: the figures per
// 100 g and the weight of the measure as SR24 gives them (copied from its food files),
// so a line at the wrong row, from the wrong food or with a slipped field shows.
TEST(Nutrition, SampledLinesAgreeWithStandardReference24)
{
    const struct {
        int row;
        const char *name;
        const char *ndb;        // SR24 food
        const char *portion;
        const char *weight;     // grams of the measure, as written in the line
        double kcal, carbohydrate, protein, fat;  // per 100 g
    } rows[] = {
        {20, "Banana, raw", "09040", "Whole", "118", 89, 22.84, 1.09, 0.33},
        {68, "Butter", "01001", "Tablespoon", "14.2", 717, 0.06, 0.85, 81.11},
        {90, "Carbonated beverage, cola", "14400", "12 Ounce", "368", 37, 9.56, 0.07, 0.02},
        {122, "Cheese, cheddar", "01009", "Ounce", "28", 403, 1.28, 24.9, 33.14},
        {196, "Egg, chicken", "01123", "Large", "50", 143, 0.72, 12.56, 9.51},
        {214, "Grapes, uncooked, no seeds", "09132", "10 Whole", "49", 69, 18.1, 0.72, 0.16},
        {256, "Milk, whole", "01077", "Cup", "244", 61, 4.8, 3.15, 3.25},
        {293, "Peanut butter", "16098", "Tablespoon", "16", 588, 19.56, 25.09, 50.39},
        {406, "Sugar, white, granulated", "19335", "Cup", "200", 387, 99.98, 0, 0},
        {445, "Walnuts, English, chopped", "12155", "Cup", "117", 654, 13.71, 15.23, 65.21},
        {452, "Yeast, bakers, dry", "18375", "Package", "7.2", 325, 41.22, 40.44, 7.61},
    };
    for (const auto &r : rows) {
        const Food &food = foods()[r.row - 1];
        ASSERT_STREQ(food.name, r.name) << r.row;
        const QStringList f = QString::fromUtf8(food.data).split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 6) << r.row;
        EXPECT_EQ(f[0].toStdString(), r.portion) << r.row << " SR24 " << r.ndb;
        EXPECT_EQ(f[1].toStdString(), r.weight) << r.row << " SR24 " << r.ndb;
        const double grams = QString::fromLatin1(r.weight).toDouble();
        const double kcal = r.kcal * grams / 100;
        // Whole kilocalories, one decimal below 10 kcal; grams to one decimal.
        EXPECT_NEAR(f[2].toDouble(), kcal, kcal < 10 ? 0.051 : 0.51) << r.row << " SR24 " << r.ndb;
        EXPECT_NEAR(f[3].toDouble(), r.carbohydrate * grams / 100, 0.051) << r.row << " SR24 " << r.ndb;
        EXPECT_NEAR(f[4].toDouble(), r.protein * grams / 100, 0.051) << r.row << " SR24 " << r.ndb;
        EXPECT_NEAR(f[5].toDouble(), r.fat * grams / 100, 0.051) << r.row << " SR24 " << r.ndb;
    }
}

TEST(Nutrition, FiguresOfTheWorkedRows)
{
    const struct {
        const char *data;
        QChar separator;
        std::vector<std::pair<const char *, const char *>> shown;
    } rows[] = {
        {"Cup,142,850,28,26,77", '.',
         {{"FoodSizeDataLabel", "Cup"}, {"PortionWeightDataLabel", "142"}, {"PortionWeightOZDataLabel", "5.01"},
          {"CalperPortionDtaLabel", "850"}, {"CalperGramDtaLabel", "5.986"}, {"CalperOunceDtaLabel", "169.7"},
          {"kJperPortionDtaLabel", "3556"}, {"kJperGramDtaLabel", "25.05"}, {"kJperOunceDtaLabel", "709.9"},
          {"CarbperPortionDtaLabel", "28"}, {"CarbperGramDtaLabel", "0.1972"}, {"CarbperOunceDtaLabel", "5.589"},
          {"ProperPortionDtaLabel", "26"}, {"ProperGramDtaLabel", "0.1831"}, {"ProperOunceDtaLabel", "5.19"},
          {"FatperPortionDtaLabel", "77"}, {"FatperGramDtaLabel", "0.5423"}, {"FatperOunceDtaLabel", "15.37"}}},
        {"Whole,4,5,0,0.8,0.3", '.',
         {{"PortionWeightOZDataLabel", "0.14"}, {"kJperPortionDtaLabel", "20.92"}, {"CalperOunceDtaLabel", "35.71"},
          {"ProperGramDtaLabel", "0.2"}, {"CarbperPortionDtaLabel", "0"}, {"CarbperGramDtaLabel", "0"},
          {"CarbperOunceDtaLabel", "0"}}},
        {"Whole,2.6,11.5,2.1,0.2,0.3", '.',
         {{"PortionWeightOZDataLabel", "0.09"}, {"CalperOunceDtaLabel", "127.8"}}},
        {"Teaspoon,16,0,0,0,0", '.',
         {{"PortionWeightOZDataLabel", "0.56"}, {"CalperGramDtaLabel", "0"}, {"kJperOunceDtaLabel", "0"},
          {"FatperOunceDtaLabel", "0"}}},
        {"Cup, 260,315,48.3,16.0,6.8", '.',
         {{"PortionWeightDataLabel", " 260"}, {"PortionWeightOZDataLabel", "9.17"}, {"CalperGramDtaLabel", "1.212"},
          {"ProperPortionDtaLabel", "16.0"}}},
        {"Whole,150,80,20.0,0.3,0.8", ',',
         {{"CarbperPortionDtaLabel", "20,0"}, {"PortionWeightOZDataLabel", "5,29"}, {"CalperGramDtaLabel", "0,5333"},
          {"ProperPortionDtaLabel", "0,3"}}},
        {"", '.', {{"FoodSizeDataLabel", ""}, {"CalperGramDtaLabel", ""}}},
        {"Cup,0,5,1,1,1", '.', {{"PortionWeightOZDataLabel", "0.00"}, {"CalperGramDtaLabel", ""}}},
    };
    for (const auto &r : rows) {
        const FieldTexts t = nutritionFigures(QString::fromLatin1(r.data), r.separator);
        for (const auto &[name, text] : r.shown)
            EXPECT_EQ(t[name], QString::fromLatin1(text)) << r.data << ": " << name;
    }
}

TEST(Nutrition, ConstantsAgreeWithGnuUnits)
{
    // units: 1 g = 0.035273962 oz; kcal (thermochemical) = 4.184 kJ.
    EXPECT_NEAR(double(OuncesPerGram), 1 / 28.349523125, 1e-10);
    EXPECT_EQ(double(KilojoulesPerKilocalorie), 4.184);
}

TEST(Nutrition, Report)
{
    FieldTexts t = nutritionFigures("Cup,142,850,28,26,77", '.');
    t.set("CalDtaFoodLabel", "Almonds, dried, shelled, slivered");
    const Report r = nutritionReport(t);
    const QStringList lines = {"----- Almonds, dried, shelled, slivered -----",
                               " Portion size: Cup",
                               " Portion weight, grams: 142",
                               " Portion weight, ounces: 5.01",
                               " Calories per portion: 850",
                               " kilojoules per portion: 3556",
                               " Carbohydrates per portion, g: 28",
                               " Protein per portion, g: 26",
                               " Fat per portion, g: 77",
                               " Calories per gram: 5.986",
                               " kilojoules per gram: 25.05",
                               " Carbohydrates per gram: 0.1972",
                               " Protein per gram: 0.1831",
                               " Fat per gram: 0.5423",
                               " Calories per ounce: 169.7",
                               " kilojoules per ounce: 709.9",
                               " Carbohydrates per ounce: 5.589",
                               " Protein per ounce: 5.19",
                               " Fat per ounce: 15.37"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    const QStringList printed = r.printerLines();
    ASSERT_EQ(printed.size(), 20);
    EXPECT_EQ(printed[0], "----- Nutritional Value of Common Food Items -----");
    EXPECT_EQ(printed[1], "Food Item: Almonds, dried, shelled, slivered");
    EXPECT_EQ(printed[2], "Portion size: Cup");
    EXPECT_EQ(printed[19], "Fat per ounce: 15.37");
}

} // namespace
