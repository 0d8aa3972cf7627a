#include "conversion/find_list.h"

#include "conversion/menu_unit_tables.h"

#include <array>

namespace velmar {

namespace {

constexpr std::array<FindBlock, FindBlockCount> blocks = {{
    {1, "Acceleration", 1, accelerationUnits, {}},
    {2, "Angle", 2, angleUnits, {}},
    {3, "Area", 3, areaUnits, {}},
    {4, "Capacity", 4, capacityUnits, {}},
    {5, "Concentration", 5, concentrationUnits, {}},
    {6, "Density", 7, densityUnits, {}},
    {7, "Electricity/Magnetism", 8, elecMagUnits, {}},
    {8, "Energy", 9, energyUnits, {}},
    {9, "Energy per Unit Area Time", 10, energyUATimeUnits, {}},
    {10, "Flow", 11, flowUnits, {}},
    {11, "Force", 12, forceUnits, {}},
    {12, "Force per Unit Length", 13, forceULUnits, {}},
    {13, "Heat", 14, heatUnits, {}},
    {14, "Length", 15, lengthUnits, {}},
    {15, "Light", 16, lightUnits, {}},
    {16, "Mass", 17, massUnits, {}},
    {17, "Mass per Unit Area", 18, massUAUnits, {}},
    {18, "Mass per Unit Length", 19, massULUnits, {}},
    {19, "Power", 20, powerUnits, {}},
    {20, "Pressure", 21, pressureUnits, {}},
    {21, "Radiation", 22, radiationUnits, {}},
    {22, "Temperature", 23, temperatureUnits, {}},
    {23, "Time", 24, timeUnits, {}},
    {24, "Torque", 25, torqueUnits, {}},
    {25, "Velocity", 26, velocityUnits, {}},
    {26, "Viscosity", 27, viscosityUnits, {}},
    {27, "Data Rate", 28, dataRateUnits, "Calculation for Data Rate Units"},
    {28, "Data Size", 29, dataSizeUnits, "Calculation for Data Size Units"},
    {29, "Metric Prefix", 30, metPrefixUnits, "Calculation for Metric Prefix Units"},
    {30, "Numbers by Name", 31, numNameUnits, "Calculation for Numbers by Name"},
    {31, "Paper", 32, paperUnits, "Calculation for Paper Units"},
    {32, "Temperature Interval", 33, tempIntUnits, "Calculation for Temperature Interval Units"},
}};

// Names that Find spells differently from the category's list.
struct FindSpelling {
    int code;
    std::string_view listName;
    std::string_view findName;
};
constexpr FindSpelling spellings[] = {
    {3, "avanzada (Spanish)", "avenzada (Spanish)"},
    {7, "microohm centimeter", "microohm centimeter "},
    {16, "mo (Japanese) (mass) ", "mo (Japanese) (mass)"},
};

} // namespace

std::span<const FindBlock> findBlocks()
{
    return blocks;
}

const FindBlock *findBlock(int code)
{
    if (code < 1 || code > FindBlockCount)
        return nullptr;
    return &blocks[static_cast<std::size_t>(code - 1)];
}

std::vector<std::string> findListLines()
{
    std::vector<std::string> lines;
    lines.reserve(FindLineCount);
    for (const FindBlock &b : blocks) {
        for (const Unit &u : b.units()) {
            std::string_view name = u.name();
            for (const FindSpelling &s : spellings) {
                if (s.code == b.code && s.listName == name)
                    name = s.findName;
            }
            lines.emplace_back(name);
        }
    }
    return lines;
}

std::string findListFileText()
{
    std::string text;
    for (const std::string &line : findListLines()) {
        text += line;
        text += '\n';
    }
    return text;
}

FindTag findTagOfLine(int line)
{
    int first = 1;
    for (const FindBlock &b : blocks) {
        const int size = static_cast<int>(b.units().size());
        if (line >= first && line < first + size)
            return {b.code, line - first + 1};
        first += size;
    }
    return {};
}

} // namespace velmar
