#pragma once
// The unit-factor protocol: given the From unit's position in a category's list and
// the To unit's position in the To list as the Calculation window filled it, set the
// conversion kind and the two factors. Positions are 1-based; 0 (or anything out of
// range) means "no unit" and leaves the factor as it was.

#include "conversion/unit_table.h"

#include <vector>

namespace velmar {

// Conversion kinds.
enum ConversionKinds : int {
    KindFactor = 1,        // value * from / to
    KindMultiply = 2,      // value * from
    KindDivide = 3,        // value / from
    KindTemperature = 4,   // scale codes
    KindTemperatureInterval = 5,
};

struct FactorResult {
    int &kind;
    long double &fromFactor;
    long double &toFactor;
};

// Plain or mixed category (kind 1). In a mixed category `to` counts within the
// From unit's group.
void unitToCalc(std::span<const Unit> units, int from, int to, FactorResult out);

// Angle: kind 1, except its two paired units at positions 19 and 20 (kinds 2 and 3).
void angleToCalc(std::span<const Unit> units, int from, int to, FactorResult out);

// Scale-code categories: Temperature (kind 4) and Temperature Interval (kind 5).
void scaleToCalc(std::span<const Unit> units, int kindCode, int from, int to, FactorResult out);

// The 1-based positions a From unit may be converted into, in list order: the whole
// list in a plain category, the From unit's group in a mixed one (nothing when no
// From unit is chosen). Angle's paired units offer each other only.
std::vector<int> toListPositions(std::span<const Unit> units, int from, bool isAngle = false);

} // namespace velmar
