#pragma once
// Sound level of a point source: power W (watts), distance r (metres) and level
// L (decibels re 10^-12 W/m^2) are tied by L = 10 log10(W / (4 pi r^2 10^-12));
// any two give the third. The intensity shown is W / (4 pi r^2), the intensity
// of the level formula.
//
// The window remembers which groups (power, distance, level) the user has
// entered; once two are entered the third is computed.

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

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

struct SoundState {
    std::array<long double, SoundFieldCount> value{};   // as the fields show
    bool powerEntered = false;
    bool distanceEntered = false;
    bool levelEntered = false;
};

struct SoundOutcome {
    bool cleared = false;   // the entry was 0: every field is 0 and the focus goes to the watts field
    QString problem;        // why results were left empty, or empty
};

// Every field 0, no group entered.
void soundClear(SoundState &s);
// The user typed into `field` (an input field), which now shows `v`.
SoundOutcome soundEntry(SoundState &s, SoundField field, long double v);
// Computes the missing quantity from the two groups entered.
SoundOutcome soundCalculate(SoundState &s);

Report soundReport(const FieldTexts &t);

} // namespace velmar
