#include "reference/materials/thermal_expansion.h"

#include "reference/materials/materials_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include <iterator>

using namespace velmar;
using namespace velmar::materials;

namespace {

int materialIndex(int type, const char *name)
{
    return int(expansionMaterials(type).indexOf(QString::fromUtf8(name)));
}

TEST(ThermalExpansionTable, TypesAndTheirMaterialLists)
{
    const struct {
        const char *type;
        int count;
        const char *first;
        const char *last;
    } rows[] = {
        {"Alloys", 41, "Aluminum-Beryllium", "Zinc-Aluminum"},
        {"Elements, Crystalline", 19, "Antimony", "Zirconium"},
        {"Elements, Cubical Expansion", 16, "Cadmium", "Zinc"},
        {"Elements, Polycrystalline", 48, "Aluminum", "Zirconium"},
        {"Gasses, Constant Pressure", 7, "Air", "Water Vapor"},
        {"Gasses, Constant Volume", 10, "Air", "Sulfur Dioxide"},
        {"Liquids", 23, "Acetic Acid", "Water"},
        {"Miscellaneous", 16, "Amber", "Wood"},
    };
    ASSERT_EQ(expansionTypes().size(), ExpansionTypeCount);
    for (int t = 0; t < ExpansionTypeCount; ++t) {
        EXPECT_EQ(expansionTypes()[t], QString::fromUtf8(rows[t].type));
        const QStringList m = expansionMaterials(t);
        ASSERT_EQ(m.size(), rows[t].count) << rows[t].type;
        EXPECT_EQ(m.front(), QString::fromUtf8(rows[t].first));
        EXPECT_EQ(m.back(), QString::fromUtf8(rows[t].last));
        for (int i = 0; i < m.size(); ++i) {
            const int n = int(expansionPairs(t, i).size());
            EXPECT_GE(n, 1) << m[i].toStdString();
            EXPECT_LE(n, MaxExpansionPairs) << m[i].toStdString();
        }
    }
    EXPECT_EQ(expansionMaterials(8), QStringList());
    EXPECT_TRUE(expansionPairs(0, 41).isEmpty());
    EXPECT_TRUE(expansionPairs(-1, 0).isEmpty());
    EXPECT_EQ(expansionMaterials(3)[33], "Rhuthenium");   // spelt as listed
}

TEST(ThermalExpansionTable, ListedPairs)
{
    const struct {
        int type;
        const char *material;
        QList<ExpansionPair> pairs;
    } rows[] = {
        {0, "Aluminum-Beryllium",
         {{"20°C to 100°C", "22.4 X 10²ö to 17.8 X 10²ö"}, {"20°C to 500°C", "26.6 X 10²ö to 22.2 X 10²ö"}}},
        {0, "Aluminum-Copper", {{"9.9% Cu, 20°C to 300°C", "23.8 X 10²ö"}, {"33.2% Cu, 20°C to 300°C", "20.8 X 10²ö"}}},
        {0, "Invar", {{"64% Fe-36% Ni, 0°C to 100°C", "0 to 2 X 10²ö"}}},   // Invar is FeNi36
        // The first pair's coefficient is Super Invar's (Fe-32Ni-5Co); the window's
        // "64% Fe-34% Ni-6% Co" added up to 104 %. No source at hand names the other
        // two alloys; their compositions call the per cent or two they leave out "other".
        {0, "Iron-Nickel-Cobalt",
         {{"63% Fe-32% Ni-5% Co, 20°C", "0.0 to 0.5 X 10²ö"},
          {"60% Fe-32% Ni-6% Co-2% other, 20-100°C", "0.9 X 10²ö"},
          {"59% Fe-32% Ni-8% Co-1% other, 20-200°C", "1.7 X 10²ö"}}},
        {1, "Antimony",
         {{"Parallel to axis, -215°C to 20°C", "16.0 X 10²ö"}, {"Perpendicular to axis, -215°C to 20°C", "7.0 X 10²ö"},
          {"Parallel to axis, 0°C to 100°C", "16.8 X 10²ö"}, {"Perpendicular to axis, 20°C to 400°C", "8.1 X 10²ö"}}},
        {1, "Osmium",
         {{"Parallel to axis, 50°C", "5.8 X 10²ö"}, {"Perpendicular to axis, 50°C", "4.0 X 10²ö"},
          {"Parallel to axis, 250°C", "6.6 X 10²ö"}, {"Perpendicular to axis, 250°C", "4.6 X 10²ö"},
          {"Parallel to axis, 500°C", "8.3 X 10²ö"}, {"Perpendicular to axis, 500°C", "5.8 X 10²ö"}}},
        {2, "Cadmium", {{"100°C", "91.0 X 10²ö"}, {"210°C", "105.0 X 10²ö"}, {"250°C", "110.0 X 10²ö"}}},
        {3, "Aluminum", {{"-190°C to 0°C", "18.0 X 10²ö"}, {"20°C to 600°C", "28.7 X 10²ö"}}},
        {3, "Silicon",
         {{"-170°C", "-0.4 X 10²ö"}, {"-87°C", "0.9 X 10²ö"}, {"20°C to 50°C", "2.6 X 10²ö"}, {"100°C", "3.1 X 10²ö"},
          {"500°C", "4.1 X 10²ö"}, {"1000°C", "4.4 X 10²ö"}}},
        {4, "Air", {{"760 mmHg", "3.671 X 10²ó"}, {"2570 mmHg", "3.693 X 10²ó"}, {"1001 mmHg, 0°C to 100°C", "3.6728 X 10²ó"}}},
        {4, "Hydrogen",
         {{"1000 mmHg, 0°C to 100°C", "3.6600 X 10²ó"}, {"200 Atm.", "3.32 X 10²ó"}, {"400 Atm.", "2.95 X 10²ó"},
          {"600 Atm.", "2.61 X 10²ó"}, {"800 Atm.", "2.42 X 10²ó"}}},
        {5, "Air",
         {{"6 mmHg", "3.7666 X 10²ó"}, {"100 mmHg", "3.6630 X 10²ó"}, {"760 mmHg", "3.6650 X 10²ó"},
          {"2000 mmHg", "3.6903 X 10²ó"}, {"20,000 mmHg", "3.8866 X 10²ó"}, {"100,000 mmHg, 64°C to 100°C", "4.100 X 10²ó"}}},
        {6, "Acetic Acid", {{"16°C to 107°C observation range, k @ 20°C", "1.071 X 10²ó"}}},
        {6, "Glycerine", {{"k @ 20°C", "0.505 X 10²ó"}}},
        {7, "Amber", {{"0°C to 50°C", "53 X 10²ö"}}},
        // ice's linear coefficients are of 10⁻⁶ per °C like every solid's
        {7, "Ice",
         {{"-250°C", "-6.1 X 10²ö"}, {"-200°C", "0.8 X 10²ö"}, {"-150°C", "16.8 X 10²ö"}, {"-100°C", "33.9 X 10²ö"},
          {"-50°C", "45.6 X 10²ö"}, {"0°C", "52.7 X 10²ö"}}},
    };
    for (const auto &row : rows) {
        const int i = materialIndex(row.type, row.material);
        ASSERT_GE(i, 0) << row.material;
        const QList<ExpansionPair> pairs = expansionPairs(row.type, i);
        ASSERT_EQ(pairs.size(), row.pairs.size()) << row.material;
        for (int k = 0; k < pairs.size(); ++k) {
            EXPECT_EQ(pairs[k].condition, row.pairs[k].condition) << row.material << " " << k;
            EXPECT_EQ(pairs[k].coefficient, row.pairs[k].coefficient) << row.material << " " << k;
        }
    }
    // Cadmium stands under three element types, each with pairs of its own.
    const auto crystal = expansionPairs(1, materialIndex(1, "Cadmium"));
    const auto cubic = expansionPairs(2, materialIndex(2, "Cadmium"));
    const auto poly = expansionPairs(3, materialIndex(3, "Cadmium"));
    EXPECT_NE(cubic.front().coefficient, poly.front().coefficient);
    EXPECT_NE(crystal.front().coefficient, cubic.front().coefficient);
}

// Every coefficient is a number or a range of numbers with the exponent mark of
// its type (10⁻⁶ for solids, 10⁻³ for gases and liquids), or "unknown".
TEST(ThermalExpansionTable, CoefficientTextsHaveTheirTypesForm)
{
    const QString number = QStringLiteral("-?\\d+(\\.\\d+)?");
    for (int t = 0; t < ExpansionTypeCount; ++t) {
        const QStringList materials = expansionMaterials(t);
        for (int i = 0; i < materials.size(); ++i) {
            const bool cubicMark = t == 4 || t == 5 || t == 6;
            const QString mark = QRegularExpression::escape(cubicMark ? QStringLiteral(" X 10²ó")
                                                                      : QStringLiteral(" X 10²ö"));
            const QRegularExpression form(QStringLiteral("^(%1(%2)? to )?%1%2$").arg(number, mark));
            for (const ExpansionPair &p : expansionPairs(t, i)) {
                if (p.coefficient == "unknown")
                    continue;
                EXPECT_TRUE(form.match(p.coefficient).hasMatch()) << materials[i].toStdString() << ": "
                                                                   << p.coefficient.toStdString();
                EXPECT_FALSE(p.condition.isEmpty());
            }
        }
    }
}

// An alloy's composition ("70% Cu-30% Ni", "60% Fe-32% Ni-6% Co-2% other") names
// every part, so its parts add up to 100 %.
TEST(ThermalExpansionTable, AlloyCompositionsAddUpToTheWhole)
{
    const QRegularExpression chain(
        QStringLiteral("\\d+(\\.\\d+)?% [A-Z][a-z]?(-\\d+(\\.\\d+)?% ([A-Z][a-z]?|other))+"));
    const QRegularExpression part(QStringLiteral("(\\d+(\\.\\d+)?)%"));
    const QStringList alloys = expansionMaterials(0);
    int chains = 0;
    for (int i = 0; i < alloys.size(); ++i)
        for (const ExpansionPair &p : expansionPairs(0, i))
            for (const QRegularExpressionMatch &c : chain.globalMatch(p.condition)) {
                double total = 0;
                for (const QRegularExpressionMatch &m : part.globalMatch(c.captured()))
                    total += m.captured(1).toDouble();
                EXPECT_NEAR(total, 100, 1e-9) << alloys[i].toStdString() << ": " << p.condition.toStdString();
                ++chains;
            }
    EXPECT_GE(chains, 6) << "the Invar, Copper-Nickel, Manganin, Nickel-Chromium and Iron-Nickel-Cobalt rows";
}

// The authored figures against second sources: the cubical coefficients of
// cubic metals are three times their linear ones, and water's coefficient at
// 20 °C follows from its densities at 15 °C and 25 °C (0.99910 and 0.99705 g/cm³):
// (0.99910 - 0.99705) / (10 · 0.99820) = 0.2054 × 10⁻³.
TEST(ThermalExpansionTable, AuthoredFiguresAgreeWithSecondSources)
{
    auto firstNumber = [](int type, const char *name) {
        return expansionPairs(type, materialIndex(type, name)).front().coefficient.section(' ', 0, 0).toDouble();
    };
    for (const char *metal : {"Cobalt", "Nickel", "Lithium", "Sodium", "Potassium", "Tin", "Zinc"})
        EXPECT_NEAR(firstNumber(2, metal), 3 * firstNumber(3, metal), 0.6) << metal;
    EXPECT_NEAR(firstNumber(6, "Water"), (0.99910 - 0.99705) / (10 * 0.99820) * 1000, 0.01);
    // IAPWS-95 (python3-iapws) gives 0.2068 × 10⁻³ per K for water at 20 °C and 1 atm.
    EXPECT_NEAR(firstNumber(6, "Water"), 0.2068, 0.001);
}

// Ice: the linear coefficients of the table against the IAPWS R10-06 equation of
// state of ice Ih (python3-iapws, _Ice at 0.101325 MPa: cubic coefficient / 3 =
// 53.28, 44.05, 31.81 and 16.77 × 10⁻⁶ per K at 0, -50, -100 and -150 °C). Read
// with the mark of 10⁻³, ice would grow by 5 % per degree.
TEST(ThermalExpansionTable, IceAgreesWithTheIapwsEquationOfState)
{
    constexpr int Miscellaneous = 7;
    const int i = materialIndex(Miscellaneous, "Ice");
    ASSERT_GE(i, 0);
    const QList<ExpansionPair> pairs = expansionPairs(Miscellaneous, i);
    const struct {
        const char *condition;
        double iapws;   // 10⁻⁶ per K
    } rows[] = {{"0°C", 53.28}, {"-50°C", 44.05}, {"-100°C", 31.81}, {"-150°C", 16.77}};
    for (const auto &row : rows) {
        const auto at = std::find_if(pairs.begin(), pairs.end(), [&](const ExpansionPair &p) {
            return p.condition == QString::fromUtf8(row.condition);
        });
        ASSERT_NE(at, pairs.end()) << row.condition;
        EXPECT_TRUE(at->coefficient.endsWith(QStringLiteral(" X 10²ö"))) << at->coefficient.toStdString();
        EXPECT_NEAR(at->coefficient.section(' ', 0, 0).toDouble(), row.iapws, 2.5) << row.condition;
    }
}

// Silicon above room temperature: the empirical fit of Okada and Tokumaru to their
// X-ray lattice parameters of 120 to 1500 K (J. Appl. Phys. 56, 314 (1984)),
// alpha(T) = 3.725 (1 - exp(-5.88e-3 (T - 124))) + 5.548e-4 T, in 10⁻⁶ per K, which
// the interferometric dilatometry of Watanabe, Yamada and Okaji (Int. J. Thermophys.
// 25, 221 (2004), 293 to 1000 K) confirms within a few per cent; the fit's spread is
// 0.2 x 10⁻⁶. The range 20 °C to 50 °C is taken at its middle, 35 °C.
TEST(ThermalExpansionTable, SiliconAgreesWithTheLatticeParameterFit)
{
    constexpr int Polycrystalline = 3;
    const int i = materialIndex(Polycrystalline, "Silicon");
    ASSERT_GE(i, 0);
    const QList<ExpansionPair> pairs = expansionPairs(Polycrystalline, i);
    const auto fit = [](double celsius) {
        const double t = celsius + 273.15;
        return 3.725 * (1 - std::exp(-5.88e-3 * (t - 124))) + 5.548e-4 * t;
    };
    const struct {
        const char *condition;
        double celsius;
    } rows[] = {{"20°C to 50°C", 35}, {"100°C", 100}, {"500°C", 500}, {"1000°C", 1000}};
    for (const auto &row : rows) {
        const auto at = std::find_if(pairs.begin(), pairs.end(), [&](const ExpansionPair &p) {
            return p.condition == QString::fromUtf8(row.condition);
        });
        ASSERT_NE(at, pairs.end()) << row.condition;
        EXPECT_NEAR(at->coefficient.section(' ', 0, 0).toDouble(), fit(row.celsius), 0.1) << row.condition;
    }
}

// Steam at one standard atmosphere takes its coefficients (10⁻³ per K) from the
// IAPWS-95 formulation. They are checked against IAPWS-97, the industrial
// formulation, which is a separate set of equations (python3-iapws: 2.9008 at
// 100 °C, 2.1592 at 200 °C), and each must exceed an ideal gas's 1/T: a real
// gas near condensation expands more.
TEST(ThermalExpansionTable, SteamAgreesWithTheIndustrialFormulation)
{
    constexpr int ConstantPressure = 4;
    const int i = materialIndex(ConstantPressure, "Water Vapor");
    ASSERT_GE(i, 0);
    const QList<ExpansionPair> pairs = expansionPairs(ConstantPressure, i);
    const struct {
        const char *condition;
        double kelvin;
        double iapws97;
    } rows[] = {
        {"760 mmHg, 100°C", 373.15, 2.9008},
        {"760 mmHg, 200°C", 473.15, 2.1592},
    };
    ASSERT_EQ(pairs.size(), int(std::size(rows)));
    for (int k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(pairs[k].condition, QString::fromUtf8(rows[k].condition));
        ASSERT_TRUE(pairs[k].coefficient.endsWith(QStringLiteral(" X 10²ó"))) << k;
        const double ours = pairs[k].coefficient.section(' ', 0, 0).toDouble();
        EXPECT_NEAR(ours, rows[k].iapws97, 0.0015) << rows[k].condition;
        EXPECT_GT(ours, 1000 / rows[k].kelvin) << rows[k].condition;
    }
}

// The polycrystalline elements against the "Coefficient of linear thermal
// expansion" of pymatgen's periodic_table.json (Debian's python3-pymatgen), in
// 10⁻⁶ per K, written here with the source's digits: the table's figure rounded to
// those digits must be the source's. Boron comes from it. Left out: magnesium,
// whose 24.8 (CRC Handbook) stands against pymatgen's 8.2, and carbon, for which
// pymatgen names no allotrope.
TEST(ThermalExpansionTable, PolycrystallineElementsAgreeWithPymatgen)
{
    const struct {
        const char *material;
        const char *pymatgen;
    } rows[] = {
        {"Antimony", "11"},   {"Barium", "20.6"},    {"Beryllium", "11.3"}, {"Bismuth", "13.4"},
        {"Boron", "6"},       {"Cadmium", "30.8"},   {"Calcium", "22.3"},   {"Chromium", "4.9"},
        {"Cobalt", "13.0"},   {"Copper", "16.5"},    {"Germanium", "6"},    {"Gold", "14.2"},
        {"Indium", "32.1"},   {"Iridium", "6.4"},    {"Iron", "11.8"},      {"Lead", "28.9"},
        {"Lithium", "46"},    {"Manganese", "21.7"}, {"Molybdenum", "4.8"}, {"Neodymium", "9.6"},
        {"Nickel", "13.4"},   {"Niobium", "7.3"},    {"Osmium", "5.1"},     {"Palladium", "11.8"},
        {"Platinum", "8.8"},  {"Rhodium", "8.2"},    {"Rhuthenium", "6.4"}, {"Silver", "18.9"},
        {"Sodium", "71"},     {"Tantalum", "6.3"},   {"Thallium", "29.9"},  {"Thorium", "11.0"},
        {"Tin", "22"},        {"Titanium", "8.6"},   {"Tungsten", "4.5"},   {"Vanadium", "8.4"},
        {"Zinc", "30.2"},     {"Zirconium", "5.7"},
    };
    constexpr int Polycrystalline = 3;
    for (const auto &row : rows) {
        const int i = materialIndex(Polycrystalline, row.material);
        ASSERT_GE(i, 0) << row.material;
        const QList<ExpansionPair> pairs = expansionPairs(Polycrystalline, i);
        ASSERT_EQ(pairs.size(), 1) << row.material;
        const QString source = QString::fromLatin1(row.pymatgen);
        const int decimals = source.contains('.') ? int(source.section('.', 1).size()) : 0;
        const double ours = pairs.front().coefficient.section(' ', 0, 0).toDouble();
        EXPECT_EQ(QString::number(ours, 'f', decimals), source) << row.material;
    }
    const QList<ExpansionPair> boron = expansionPairs(Polycrystalline, materialIndex(Polycrystalline, "Boron"));
    EXPECT_EQ(boron.front().condition, "Room temperature");
    EXPECT_EQ(boron.front().coefficient, "6 X 10²ö");
}

TEST(ThermalExpansionReport, PairsAfterTheFirstAreSeparated)
{
    const QList<ExpansionPair> two = {{"9.9% Cu, 20°C to 300°C", "23.8 X 10²ö"}, {"33.2% Cu, 20°C to 300°C", "20.8 X 10²ö"}};
    const Report r = thermalExpansionReport("Coefficient of Linear Expansion per °C", "for Aluminum-Copper alloy", two);
    const QStringList lines = {" THERMAL EXPANSION",
                               "  Coefficient of Linear Expansion per °C",
                               "  for Aluminum-Copper alloy",
                               "   9.9% Cu, 20°C to 300°C",
                               "   23.8 X 10²ö",
                               " ",
                               "   33.2% Cu, 20°C to 300°C",
                               "   20.8 X 10²ö"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);   // printed in the font Chemical
    // The files, read without that font, hold the superscripts the marks draw as;
    // convert.txt has no frame lines before the report.
    QStringList plain = lines;
    plain[4] = "   23.8 X 10⁻⁶";
    plain[7] = "   20.8 X 10⁻⁶";
    EXPECT_EQ(r.convertTxtEntry(), plain);
    EXPECT_EQ(r.textFileLines(), plain);
    EXPECT_EQ(thermalExpansionReport("t", "h", {{"760 mmHg", "3.671 X 10²ó"}}).convertTxtEntry().last(),
              "   3.671 X 10⁻³");
    const Report one = thermalExpansionReport("t", "h", {{"0°C to 50°C", "53 X 10²ö"}});
    EXPECT_EQ(one.convertTxtEntry().size(), 5);
    EXPECT_EQ(expansionHeading(5, "Air"), "for Air gas at constant volume");
    EXPECT_EQ(expansionHeading(7, "Ice"), "for Ice, a miscellaneous material");
    EXPECT_EQ(expansionTitle(2), "Coefficient of Cubical Expansion per °C");
}


// ---- Coefficients taken from the gathered source file (data/src) ------------------

const QString GatheredExpansions = QStringLiteral(VELMAR_SOURCE_DIR "/data/src/thermal_expansions.csv");

// Every row of thermal_expansions.csv stands in the table as a pair of its material,
// except the constant-volume gas rows (the source's figures are at constant
// pressure) and oak across the grain, whose 5.4 is ten times too small.
TEST(ThermalExpansionSources, GatheredPairsStandInTheTable)
{
    const auto rows = velmar::testing::readSourceTable(GatheredExpansions);
    ASSERT_GT(rows.size(), 20u) << GatheredExpansions.toStdString();
    int taken = 0;
    for (const auto &row : rows) {
        const int type = row.value("type_index").toInt();
        const QString material = row.value("material");
        const int i = int(expansionMaterials(type).indexOf(material));
        ASSERT_GE(i, 0) << material.toStdString();
        ExpansionPair pair{row.value("condition_text"), row.value("coefficient_text")};
        // worded shorter to fit the window's label
        if (material == "Beryl")
            pair.condition = QStringLiteral("Room temperature (cubical 1.1 / 3)");
        const QList<ExpansionPair> pairs = expansionPairs(type, i);
        const bool there = std::any_of(pairs.begin(), pairs.end(), [&](const ExpansionPair &p) {
            return p.condition == pair.condition && p.coefficient == pair.coefficient;
        });
        const bool generic = row.value("confidence") == "generic";
        const bool refused = generic || pair.condition.startsWith("Oak, across grain");
        EXPECT_EQ(there, !refused) << material.toStdString() << ": " << pair.condition.toStdString();
        if (generic) {
            EXPECT_EQ(pairs.front().coefficient, "unknown") << material.toStdString();
        }
        taken += there;
    }
    EXPECT_GT(taken, 10) << "the file's rows were read";
}

// The taken coefficients against second sources: the 19th-century table of
// Faraday (chestofbooks copy: marble 1.0011041 at 212 °F for 1 at 32 °F), the
// Engineering ToolBox's volume coefficient of porcelain (8.1, a third of it
// linear), the Wikipedia table's copy at liquisearch (rubber 77), Lange's Handbook
// for amorphous selenium (37, reade's copy of the elements' data page), Serway's
// ethyl alcohol (printed "1.12 x 10-4", the exponent slipped: 10⁻³), and an ideal
// gas's 1/273.15 per °C from 0 °C, which real gases at one atmosphere exceed by a
// few per cent.
TEST(ThermalExpansionSources, TakenCoefficientsAgreeWithSecondSources)
{
    auto figure = [](int type, const char *name) {
        return expansionPairs(type, materialIndex(type, name)).front().coefficient.section(' ', 0, 0).toDouble();
    };
    const struct {
        int type;
        const char *name;
        double second;
        double tolerance;   // relative
    } rows[] = {
        {7, "Marble", (1.0011041 - 1) / 100 * 1e6, 0.1},
        {7, "Porcelain", 8.1 / 3, 0.12},
        {7, "Rubber", 77, 0.001},
        {3, "Selenium, Amorphous", 37, 0.001},
        {6, "Alcohol, Ethyl", 1.12, 0.03},
        {4, "Carbon Dioxide", 1000 / 273.15, 0.03},
        {4, "Sulfur Dioxide", 1000 / 273.15, 0.06},
    };
    for (const auto &row : rows)
        EXPECT_NEAR(figure(row.type, row.name) / row.second, 1.0, row.tolerance) << row.name;
    EXPECT_GT(figure(4, "Carbon Dioxide"), 1000 / 273.15);
    EXPECT_GT(figure(4, "Sulfur Dioxide"), figure(4, "Carbon Dioxide"));   // the more condensable gas
}

} // namespace

// The handlers on the window's own sheet.
TEST(ThermalExpansionSheet, TypesMaterialsAndTypedText)
{
    Sheet s = designSheet(thermalExpansionDesign());
    expansionTypeChosen(s);
    EXPECT_EQ(s.items("CoeffExpListBox").size(), 41);
    EXPECT_EQ(s.text("L2"), "for Aluminum-Beryllium alloy");
    EXPECT_EQ(s.text("EE2"), QString::fromUtf8("26.6 X 10²ö to 22.2 X 10²ö"));
    EXPECT_EQ(s.text("EL3"), "");
    s.setIndex("ExpCombo", 1);
    expansionTypeChosen(s);
    s.setIndex("CoeffExpListBox", s.items("CoeffExpListBox").indexOf("Osmium"));
    expansionMaterialChosen(s);
    EXPECT_EQ(s.text("L2"), "for crystalline element Osmium");
    EXPECT_EQ(s.text("EL6"), QString::fromUtf8("Perpendicular to axis, 500°C"));
    s.setIndex("CoeffExpListBox", s.items("CoeffExpListBox").indexOf("Arsenic"));
    expansionMaterialChosen(s);
    EXPECT_EQ(s.text("EL2"), "") << "one pair only";
    // Typed text: the list empties, the title, heading and pair 1 stay.
    const QString pair1 = s.text("EE1");
    expansionTypeTyped(s);
    EXPECT_TRUE(s.items("CoeffExpListBox").isEmpty());
    expansionMaterialChosen(s);
    EXPECT_EQ(s.text("EE1"), pair1);
    EXPECT_EQ(s.text("L2"), "for crystalline element Arsenic");
}
