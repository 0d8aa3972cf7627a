#pragma once
// Sound level of a point source: power W (watts), distance r (metres) and level
// L (decibels re 10^-12 W/m^2) are tied by L = 10 log10(W / (4 pi r^2 10^-12));
// any two give the third. The intensity shown is W / (4 pi r^2), the intensity
// of the level formula.
//
// A group (power, distance, level) counts as entered while one of its fields
// holds what the user typed. When two are entered the third is computed; when
// the user types into the third as well, the group entered longest ago is the
// one computed.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

enum SoundField {
    SoundWatts, SoundKilowatts, SoundMeters, SoundKilometers, SoundFeet, SoundYards,
    SoundDecibels, SoundBels, SoundIntensity, SoundFieldCount
};

inline constexpr std::array<const char *, SoundFieldCount> SoundFieldNames = {
    "WattsEdit", "KilowattsEdit", "MeterEdit", "KilometersEdit", "FeetEdit", "YardsEdit",
    "DecibelsEdit", "belsEdit", "WattsperMeterEdit"};
inline constexpr std::array<int, SoundFieldCount> SoundDecimals = {6, 6, 6, 6, 6, 6, 6, 7, 6};

inline constexpr long double ReferenceIntensity = 1e-12L;   // W/m^2
inline constexpr long double FourPi = 12.566370614359172954L;

// Each input field in its group's first unit (watts, metres, decibels): the
// international foot and yard.
inline constexpr std::array<long double, SoundIntensity> SoundBaseUnits = {
    1, 1000, 1, 1000, 0.3048L, 0.9144L, 1, 10};
// The most each group takes in its first unit: a gigawatt (far beyond the
// loudest rockets, about 10^8 W of sound), 100 km (further, the spreading alone
// no longer describes the level) and 194 dB (the loudest sound air carries
// undistorted at sea level).
inline constexpr long double SoundMostWatts = 1e9L;
inline constexpr long double SoundMostMeters = 1e5L;
inline constexpr long double SoundMostDecibels = 194;

enum class SoundGroup { Power, Distance, Level };
SoundGroup soundGroupOf(SoundField field);

// Which groups the user typed last, and which one the window computed.
struct SoundEntries {
    int last = -1;
    int before = -1;
    int computed = -1;
};

// The key-up handler of the eight input fields: the other fields of the group
// typed in, then the third group when two are entered, then the intensity.
void soundTyped(Sheet &s, SoundEntries &entries, SoundField field);

// The level in decibels of W watts at r metres, the distance of a level and the
// power of a level at a distance; empty where the power or the distance is not
// above zero.
Number soundLevel(Number watts, Number meters);
Number soundDistance(Number watts, Number decibels);
Number soundPower(Number meters, Number decibels);

Report soundReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &soundDesign();

} // namespace velmar::science
