#pragma once
// Viewing distance to the horizon over the sea: each height h (feet) sees
// 1.415 sqrt(h) statute miles to its horizon (the window's stated convention, which
// includes refraction generously); the two horizons add up to the greatest distance
// at which the object is in sight. Any one of the three can be solved from the other two.

#include "core/report.h"

#include <QString>

#include <optional>

namespace velmar {

inline constexpr long double HorizonFactor = 1.415L;   // statute miles per sqrt(feet)
inline constexpr long double MilesPerFoot = 0.000189393939394L;
inline constexpr long double MetresPerMile = 1609.34721869444L;
inline constexpr long double KilometresPerMile = 1.60934721869444L;
inline constexpr long double NauticalPerStatute = 0.868977979856609L;

// The height group's four fields (inches, feet, centimetres, metres) from the typed one.
enum class HeightUnit { Inches, Feet, Centimetres, Metres };
struct Heights {
    long double inches = 0, feet = 0, centimetres = 0, metres = 0;
};
// Values as shown: inches 1 decimal, feet 3, centimetres 1, metres 3.
Heights heightsFrom(HeightUnit typed, long double v);

// The distance group's six fields from the typed one: feet 1 decimal, statute
// miles 4, nautical miles (both) 4, metres 3, kilometres 4.
enum class DistanceUnit { Feet, StatuteMiles, InternationalNautical, USNautical, Metres, Kilometres };
struct Distances {
    long double feet = 0, statuteMiles = 0, nauticalIM = 0, nauticalNM = 0, metres = 0, kilometres = 0;
};
Distances distancesFrom(DistanceUnit typed, long double v);

// The horizon distance in statute miles of a height in inches; nothing for a
// negative height.
std::optional<long double> horizonMiles(long double inches);
// The height in inches whose horizon together with `otherMiles` makes `totalMiles`;
// nothing when the total is shorter than the other horizon.
std::optional<long double> heightForDistance(long double totalMiles, long double otherMiles);

inline const QString NegativeHeightMessage = QStringLiteral("A height cannot be less than 0.");
inline const QString DistanceTooShortMessage =
    QStringLiteral("The maximum distance is shorter than the other height's own distance to the horizon.");

// Reads the fourteen fields (numbers in any general form).
Report oceanReport(const FieldTexts &t);

} // namespace velmar
