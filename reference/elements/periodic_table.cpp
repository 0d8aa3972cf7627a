#include "reference/elements/periodic_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmar::elements {

namespace {

using enum TableRow;
using enum Phase;

constexpr TableElement Elements[] = {
    {1, "H", "Hydrogen", Period1, 1, Gas},
    {2, "He", "Helium", Period1, 18, Gas},
    {3, "Li", "Lithium", Period2, 1, Solid},
    {4, "Be", "Beryllium", Period2, 2, Solid},
    {5, "B", "Boron", Period2, 13, Solid},
    {6, "C", "Carbon", Period2, 14, Solid},
    {7, "N", "Nitrogen", Period2, 15, Gas},
    {8, "O", "Oxygen", Period2, 16, Gas},
    {9, "F", "Fluorine", Period2, 17, Gas},
    {10, "Ne", "Neon", Period2, 18, Gas},
    {11, "Na", "Sodium", Period3, 1, Solid},
    {12, "Mg", "Magnesium", Period3, 2, Solid},
    {13, "Al", "Aluminum", Period3, 13, Solid},
    {14, "Si", "Silicon", Period3, 14, Solid},
    {15, "P", "Phosphorus", Period3, 15, Solid},
    {16, "S", "Sulfur", Period3, 16, Solid},
    {17, "Cl", "Chlorine", Period3, 17, Gas},
    {18, "Ar", "Argon", Period3, 18, Gas},
    {19, "K", "Potassium", Period4, 1, Solid},
    {20, "Ca", "Calcium", Period4, 2, Solid},
    {21, "Sc", "Scandium", Period4, 3, Solid},
    {22, "Ti", "Titanium", Period4, 4, Solid},
    {23, "V", "Vanadium", Period4, 5, Solid},
    {24, "Cr", "Chromium", Period4, 6, Solid},
    {25, "Mn", "Manganese", Period4, 7, Solid},
    {26, "Fe", "Iron", Period4, 8, Solid},
    {27, "Co", "Cobalt", Period4, 9, Solid},
    {28, "Ni", "Nickel", Period4, 10, Solid},
    {29, "Cu", "Copper", Period4, 11, Solid},
    {30, "Zn", "Zinc", Period4, 12, Solid},
    {31, "Ga", "Gallium", Period4, 13, Liquid},
    {32, "Ge", "Germanium", Period4, 14, Solid},
    {33, "As", "Arsenic", Period4, 15, Solid},
    {34, "Se", "Selenium", Period4, 16, Solid},
    {35, "Br", "Bromine", Period4, 17, Liquid},
    {36, "Kr", "Krypton", Period4, 18, Gas},
    {37, "Rb", "Rubidium", Period5, 1, Solid},
    {38, "Sr", "Strontium", Period5, 2, Solid},
    {39, "Y", "Yttrium", Period5, 3, Solid},
    {40, "Zr", "Zirconium", Period5, 4, Solid},
    {41, "Nb", "Niobium", Period5, 5, Solid},
    {42, "Mo", "Molybdenum", Period5, 6, Solid},
    {43, "Tc", "Technetium", Period5, 7, Solid},
    {44, "Ru", "Ruthenium", Period5, 8, Solid},
    {45, "Rh", "Rhodium", Period5, 9, Solid},
    {46, "Pd", "Palladium", Period5, 10, Solid},
    {47, "Ag", "Silver", Period5, 11, Solid},
    {48, "Cd", "Cadmium", Period5, 12, Solid},
    {49, "In", "Indium", Period5, 13, Solid},
    {50, "Sn", "Tin", Period5, 14, Solid},
    {51, "Sb", "Antimony", Period5, 15, Solid},
    {52, "Te", "Tellurium", Period5, 16, Solid},
    {53, "I", "Iodine", Period5, 17, Solid},
    {54, "Xe", "Xenon", Period5, 18, Gas},
    {55, "Cs", "Cesium", Period6, 1, Liquid},
    {56, "Ba", "Barium", Period6, 2, Solid},
    {57, "La", "Lanthanum", Lanthanoids, 4, Solid},
    {58, "Ce", "Cerium", Lanthanoids, 5, Solid},
    {59, "Pr", "Praseodymium", Lanthanoids, 6, Solid},
    {60, "Nd", "Neodymium", Lanthanoids, 7, Solid},
    {61, "Pm", "Promethium", Lanthanoids, 8, Solid},
    {62, "Sm", "Samarium", Lanthanoids, 9, Solid},
    {63, "Eu", "Europium", Lanthanoids, 10, Solid},
    {64, "Gd", "Gadolinium", Lanthanoids, 11, Solid},
    {65, "Tb", "Terbium", Lanthanoids, 12, Solid},
    {66, "Dy", "Dysprosium", Lanthanoids, 13, Solid},
    {67, "Ho", "Holmium", Lanthanoids, 14, Solid},
    {68, "Er", "Erbium", Lanthanoids, 15, Solid},
    {69, "Tm", "Thulium", Lanthanoids, 16, Solid},
    {70, "Yb", "Ytterbium", Lanthanoids, 17, Solid},
    {71, "Lu", "Lutetium", Lanthanoids, 18, Solid},
    {72, "Hf", "Hafnium", Period6, 4, Solid},
    {73, "Ta", "Tantalum", Period6, 5, Solid},
    {74, "W", "Tungsten", Period6, 6, Solid},
    {75, "Re", "Rhenium", Period6, 7, Solid},
    {76, "Os", "Osmium", Period6, 8, Solid},
    {77, "Ir", "Iridium", Period6, 9, Solid},
    {78, "Pt", "Platinum", Period6, 10, Solid},
    {79, "Au", "Gold", Period6, 11, Solid},
    {80, "Hg", "Mercury", Period6, 12, Liquid},
    {81, "Tl", "Thallium", Period6, 13, Solid},
    {82, "Pb", "Lead", Period6, 14, Solid},
    {83, "Bi", "Bismuth", Period6, 15, Solid},
    {84, "Po", "Polonium", Period6, 16, Solid},
    {85, "At", "Astatine", Period6, 17, Solid},
    {86, "Rn", "Radon", Period6, 18, Gas},
    {87, "Fr", "Francium", Period7, 1, Solid},
    {88, "Ra", "Radium", Period7, 2, Solid},
    {89, "Ac", "Actinium", Actinoids, 4, Solid},
    {90, "Th", "Thorium", Actinoids, 5, Solid},
    {91, "Pa", "Protactinium", Actinoids, 6, Solid},
    {92, "U", "Uranium", Actinoids, 7, Solid},
    {93, "Np", "Neptunium", Actinoids, 8, Solid},
    {94, "Pu", "Plutonium", Actinoids, 9, Solid},
    {95, "Am", "Americium", Actinoids, 10, Solid},
    {96, "Cm", "Curium", Actinoids, 11, Solid},
    {97, "Bk", "Berkelium", Actinoids, 12, Solid},
    {98, "Cf", "Californium", Actinoids, 13, Solid},
    {99, "Es", "Einsteinium", Actinoids, 14, Solid},
    {100, "Fm", "Fermium", Actinoids, 15, Solid},
    {101, "Md", "Mendelevium", Actinoids, 16, Solid},
    {102, "No", "Nobelium", Actinoids, 17, Solid},
    {103, "Lr", "Lawrencium", Actinoids, 18, Solid},
};
static_assert(std::size(Elements) == 103);

std::array<const TableElement *, std::size(Elements)> makePickerOrder()
{
    std::array<const TableElement *, std::size(Elements)> order;
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = &Elements[i];
    std::sort(order.begin(), order.end(),
              [](const TableElement *a, const TableElement *b) { return std::strcmp(a->name, b->name) < 0; });
    return order;
}

} // namespace

std::span<const TableElement> tableElements()
{
    return Elements;
}

const TableElement *elementByNumber(int number)
{
    return number >= 1 && number <= int(std::size(Elements)) ? &Elements[number - 1] : nullptr;
}

const TableElement *elementBySymbol(const QString &symbol)
{
    for (const TableElement &e : Elements)
        if (symbol == QLatin1String(e.symbol))
            return &e;
    return nullptr;
}

int columnLeft(int column)
{
    return 92 + 24 * (column - 1);
}

int rowTop(TableRow row, int column)
{
    switch (row) {
    case Period1:
        return column == 18 ? 68 : 64;
    case Lanthanoids:
        return 276;
    case Actinoids:
        return 300;
    default:
        return 92 + 24 * (int(row) - 2);
    }
}

int elementLeft(const TableElement &e)
{
    return columnLeft(e.column);
}

int elementTop(const TableElement &e)
{
    return rowTop(e.row, e.column);
}

QString pickerEntry(const TableElement &e)
{
    return QString::fromLatin1(e.name) + QStringLiteral(" (") + QString::fromLatin1(e.symbol) + QLatin1Char(')');
}

std::span<const TableElement *const> pickerOrder()
{
    static const auto order = makePickerOrder();
    return order;
}

int atomicNumberAtPickerIndex(int index)
{
    const auto order = pickerOrder();
    return index >= 0 && index < int(order.size()) ? order[index]->number : 0;
}

} // namespace velmar::elements
