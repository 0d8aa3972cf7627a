#pragma once
// The unit lists and factor tables of the conversion categories.
//
// A category's list is an ordered array of units; a unit's position is its 1-based
// place in the array. A unit's factor is its size in the base unit of its category
// (or of its group in a mixed category), an 80-bit constant: the long double nearest
// to the unit's definition where that is exact, written so that it is rounded once
// (a decimal literal with an L suffix, a quotient of two integers such as
// 1852.0L / 3600, a power of two such as 0x1p40L). Temperature and Temperature
// Interval hold scale codes instead.
//
// In a mixed category every unit carries the number of its group (1, 2, ...); a
// value converts only between units of one group, and the To list shows the
// group's members in list order. In a plain category every group number is 0.

#include <cstddef>
#include <span>
#include <string_view>

namespace velmar {

// A unit's name is held in the table itself, not pointed to: a table of
// pointers is written over by the loader at every start of the program (each
// pointer made absolute), on every one of its pages, whether or not the start
// reads the table; a table of characters stays on disk until it is read.
class Unit {
public:
    static constexpr std::size_t NameCapacity = 75; // bytes of UTF-8

    // A name longer than NameCapacity does not compile.
    template <std::size_t N>
    consteval Unit(const char (&name)[N], long double factor, int group = 0)
        : factor(factor), group(group), m_nameSize(static_cast<unsigned char>(N - 1))
    {
        static_assert(N - 1 <= NameCapacity, "a unit name longer than Unit::NameCapacity");
        for (std::size_t i = 0; i + 1 < N; ++i)
            m_name[i] = name[i];
    }

    // As shown, UTF-8.
    constexpr std::string_view name() const { return {m_name, m_nameSize}; }

    long double factor;
    int group = 0;

private:
    char m_name[NameCapacity]{};
    unsigned char m_nameSize;
};

// The data tables, one function per category, each in its own units_*.cpp file.
std::span<const Unit> accelerationUnits();
std::span<const Unit> angleUnits();
std::span<const Unit> areaUnits();
std::span<const Unit> capacityUnits();
std::span<const Unit> concentrationUnits();
std::span<const Unit> densityUnits();
std::span<const Unit> elecMagUnits();
std::span<const Unit> energyUnits();
std::span<const Unit> energyUATimeUnits();
std::span<const Unit> flowUnits();
std::span<const Unit> forceUnits();
std::span<const Unit> forceULUnits();
std::span<const Unit> heatUnits();
std::span<const Unit> lengthUnits();
std::span<const Unit> lightUnits();
std::span<const Unit> massUnits();
std::span<const Unit> massUAUnits();
std::span<const Unit> massULUnits();
std::span<const Unit> powerUnits();
std::span<const Unit> pressureUnits();
std::span<const Unit> radiationUnits();
std::span<const Unit> temperatureUnits();
std::span<const Unit> timeUnits();
std::span<const Unit> torqueUnits();
std::span<const Unit> velocityUnits();
std::span<const Unit> viscosityUnits();

} // namespace velmar
