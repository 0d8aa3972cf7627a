#pragma once
// The unit-factor protocol as values: given the From unit's position in a
// category's list and the To unit's position in the To list as the Calculation
// window filled it, the conversion kind and the two factors; and the conversion of
// a value by them. Positions are 1-based; 0 (or anything out of range) means "no
// unit", and that factor is absent: the unit-factor functions then leave the shared
// factor as it was.

#include "conversion/conversion_state.h"
#include "conversion/unit_table.h"

#include <optional>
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

// The kind and the factors of one choice of units; kinds 4 and 5 hold scale codes.
struct ConversionFactors {
    int kind = 0;
    std::optional<long double> from;   // absent: no From unit at that position
    std::optional<long double> to;     // absent: no To unit (kinds 2 and 3 never use it)

    bool operator==(const ConversionFactors &) const = default;
};

// Plain or mixed category (kind 1). In a mixed category `to` counts within the
// From unit's group.
ConversionFactors unitFactors(std::span<const Unit> units, int from, int to);

// Angle: kind 1, except its two paired units at positions 19 and 20 (kinds 2 and 3).
ConversionFactors angleFactors(std::span<const Unit> units, int from, int to);

// Scale-code categories: Temperature (kind 4) and Temperature Interval (kind 5).
ConversionFactors scaleFactors(std::span<const Unit> units, int kindCode, int from, int to);

// The 1-based positions a From unit may be converted into, in list order: the whole
// list in a plain category, the From unit's group in a mixed one (nothing when no
// From unit is chosen). Angle's paired units offer each other only.
std::vector<int> toListPositions(std::span<const Unit> units, int from, bool isAngle = false);

// Which way a value goes: typed in the From unit (Forward) or in the To unit (Back).
enum class Direction { Forward, Back };

// `value` converted by the factors, in 80-bit arithmetic in the order of the
// Calculation window's formulas. Nothing when a factor the kind needs is absent,
// a divisor is 0, a scale code is not 1 to 5, or the kind is unknown. A temperature
// reading is held at the absolute zero of its target scale.
std::optional<long double> convert(const ConversionFactors &factors, long double value, Direction direction);

// True when convert() holds a temperature reading at absolute zero: the reading
// lies below the absolute zero of its target scale.
bool heldAtAbsoluteZero(const ConversionFactors &factors, long double value, Direction direction);

// The graph points of that conversion with `pointsPerValue` points per value: for
// kinds 1 to 3 points 1 to 100 (point 0 is left as it is), for kinds 4 and 5 points
// 0 to 100 as temperature_conversion.h draws them. x is always the From side.
// False, with the points untouched, where convert() gives nothing.
bool fillGraphPoints(const ConversionFactors &factors, long double value, Direction direction,
                     int pointsPerValue, GraphPointArray &points);

} // namespace velmar
