#include "reference/elements/periodic_table.h"

#include <QStringList>

#include <set>

#include <gtest/gtest.h>

using namespace velmar::elements;

namespace {

// The picker's entries as the window lists them, written out in full.
const char *const PickerList =
    "Actinium (Ac); Aluminum (Al); Americium (Am); Antimony (Sb); Argon (Ar); Arsenic (As); Astatine (At); "
    "Barium (Ba); Berkelium (Bk); Beryllium (Be); Bismuth (Bi); Boron (B); Bromine (Br); Cadmium (Cd); "
    "Calcium (Ca); Californium (Cf); Carbon (C); Cerium (Ce); Cesium (Cs); Chlorine (Cl); Chromium (Cr); "
    "Cobalt (Co); Copper (Cu); Curium (Cm); Dysprosium (Dy); Einsteinium (Es); Erbium (Er); Europium (Eu); "
    "Fermium (Fm); Fluorine (F); Francium (Fr); Gadolinium (Gd); Gallium (Ga); Germanium (Ge); Gold (Au); "
    "Hafnium (Hf); Helium (He); Holmium (Ho); Hydrogen (H); Indium (In); Iodine (I); Iridium (Ir); Iron (Fe); "
    "Krypton (Kr); Lanthanum (La); Lawrencium (Lr); Lead (Pb); Lithium (Li); Lutetium (Lu); Magnesium (Mg); "
    "Manganese (Mn); Mendelevium (Md); Mercury (Hg); Molybdenum (Mo); Neodymium (Nd); Neon (Ne); "
    "Neptunium (Np); Nickel (Ni); Niobium (Nb); Nitrogen (N); Nobelium (No); Osmium (Os); Oxygen (O); "
    "Palladium (Pd); Phosphorus (P); Platinum (Pt); Plutonium (Pu); Polonium (Po); Potassium (K); "
    "Praseodymium (Pr); Promethium (Pm); Protactinium (Pa); Radium (Ra); Radon (Rn); Rhenium (Re); "
    "Rhodium (Rh); Rubidium (Rb); Ruthenium (Ru); Samarium (Sm); Scandium (Sc); Selenium (Se); Silicon (Si); "
    "Silver (Ag); Sodium (Na); Strontium (Sr); Sulfur (S); Tantalum (Ta); Technetium (Tc); Tellurium (Te); "
    "Terbium (Tb); Thallium (Tl); Thorium (Th); Thulium (Tm); Tin (Sn); Titanium (Ti); Tungsten (W); "
    "Uranium (U); Vanadium (V); Xenon (Xe); Ytterbium (Yb); Yttrium (Y); Zinc (Zn); Zirconium (Zr)";

} // namespace

TEST(PeriodicTable, ElementsInOrderOfAtomicNumber)
{
    ASSERT_EQ(tableElements().size(), 103u);
    std::set<QString> symbols;
    for (std::size_t i = 0; i < tableElements().size(); ++i) {
        EXPECT_EQ(tableElements()[i].number, int(i) + 1);
        symbols.insert(QString::fromLatin1(tableElements()[i].symbol));
    }
    EXPECT_EQ(symbols.size(), 103u);
    struct Case {
        const char *symbol;
        int number;
        const char *name;
    };
    const Case cases[] = {{"H", 1, "Hydrogen"},  {"He", 2, "Helium"},     {"Al", 13, "Aluminum"},
                          {"S", 16, "Sulfur"},   {"Fe", 26, "Iron"},      {"Cs", 55, "Cesium"},
                          {"W", 74, "Tungsten"}, {"Hg", 80, "Mercury"},   {"U", 92, "Uranium"},
                          {"Lr", 103, "Lawrencium"}};
    for (const Case &c : cases) {
        const TableElement *e = elementBySymbol(QString::fromLatin1(c.symbol));
        ASSERT_NE(e, nullptr) << c.symbol;
        EXPECT_EQ(e->number, c.number);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_EQ(elementByNumber(c.number), e);
    }
    EXPECT_EQ(elementBySymbol("Xx"), nullptr);
    EXPECT_EQ(elementByNumber(0), nullptr);
    EXPECT_EQ(elementByNumber(104), nullptr);
}

TEST(PeriodicTable, ButtonsStandWhereTheirGroupAndPeriodPutThem)
{
    struct Case {
        const char *symbol;
        int left;
        int top;
    };
    const Case cases[] = {
        {"H", 92, 64},    {"He", 500, 68},  // period 1
        {"Li", 92, 92},   {"Be", 116, 92},  {"B", 380, 92},   {"Ne", 500, 92},     // period 2
        {"Na", 92, 116},  {"Ar", 500, 116},                                        // period 3
        {"K", 92, 140},   {"Sc", 140, 140}, {"Fe", 260, 140}, {"Kr", 500, 140},   // period 4
        {"Rb", 92, 164},  {"Xe", 500, 164},                                        // period 5
        {"Cs", 92, 188},  {"Ba", 116, 188}, {"Hf", 164, 188}, {"Hg", 356, 188}, {"Rn", 500, 188},
        {"Fr", 92, 212},  {"Ra", 116, 212},                                        // period 7
        {"La", 164, 276}, {"Lu", 500, 276}, {"Ac", 164, 300}, {"Lr", 500, 300},   // the series rows
    };
    for (const Case &c : cases) {
        const TableElement *e = elementBySymbol(QString::fromLatin1(c.symbol));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(elementLeft(*e), c.left) << c.symbol;
        EXPECT_EQ(elementTop(*e), c.top) << c.symbol;
    }
    // No two buttons on one place; the series rows hold 15 buttons each.
    std::set<std::pair<int, int>> places;
    int lanthanoids = 0;
    int actinoids = 0;
    for (const TableElement &e : tableElements()) {
        EXPECT_TRUE(places.insert({elementLeft(e), elementTop(e)}).second) << e.symbol;
        lanthanoids += e.row == TableRow::Lanthanoids;
        actinoids += e.row == TableRow::Actinoids;
    }
    EXPECT_EQ(lanthanoids, 15);
    EXPECT_EQ(actinoids, 15);
}

TEST(PeriodicTable, StateAtRoomTemperature)
{
    QStringList gases;
    QStringList liquids;
    for (const TableElement &e : tableElements()) {
        if (e.phase == Phase::Gas)
            gases.append(QString::fromLatin1(e.symbol));
        else if (e.phase == Phase::Liquid)
            liquids.append(QString::fromLatin1(e.symbol));
    }
    EXPECT_EQ(gases.join(' '), "H He N O F Ne Cl Ar Kr Xe Rn");
    EXPECT_EQ(liquids.join(' '), "Ga Br Cs Hg");
}

TEST(ElementPicker, ListOrderAndTheAtomicNumberOfEachEntry)
{
    QStringList entries;
    for (const TableElement *e : pickerOrder())
        entries.append(pickerEntry(*e));
    EXPECT_EQ(entries.join(QStringLiteral("; ")), QString::fromLatin1(PickerList));

    struct Case {
        int index;
        int number;
    };
    const Case cases[] = {{0, 89}, {1, 13}, {52, 80}, {92, 69}, {99, 70}, {102, 40}, {-1, 0}, {103, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(atomicNumberAtPickerIndex(c.index), c.number) << c.index;
}
