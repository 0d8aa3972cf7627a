#pragma once
// Viewing distance to the horizon over the sea: each height h (feet) sees
// 1.415 sqrt(h) statute miles to its horizon (the window's stated convention, which
// includes refraction generously); the two horizons add up to the greatest distance
// at which the object is in sight. Any one of the three can be solved from the other two.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <optional>

namespace velmar::earth {

inline constexpr long double HorizonFactor = 1.415L;   // statute miles per sqrt(feet)
inline constexpr long double MilesPerFoot = 0.000189393939394L;
inline constexpr long double MetresPerMile = 1609.34721869444L;
inline constexpr long double KilometresPerMile = 1.60934721869444L;
inline constexpr long double NauticalPerStatute = 0.868977979856609L;

// The greatest height the window takes: 100,000 ft, above any aircraft; far
// above that the horizon rule of thumb means nothing. The greatest distance,
// 1,000 statute miles, lies beyond the horizons of two such heights (895 miles).
inline constexpr long double MostHeightFeet = 100000;
inline constexpr long double MostDistanceMiles = 1000;

// The fields of the three groups, in the order of their units (inches, feet,
// centimetres, metres; feet, statute miles, international and U.S. nautical
// miles, metres, kilometres) and the check box of each.
inline constexpr const char *ViewFields[4] = {"ViewIn", "ViewFt", "ViewCm", "ViewM"};
inline constexpr const char *ViewedFields[4] = {"ViewedIn", "ViewedFt", "ViewedCm", "ViewedM"};
inline constexpr const char *DistanceFields[6] = {"MDFt", "MDSM", "MDIM", "MDNM", "MDM", "MDKm"};
inline constexpr const char *OceanBoxes[3] = {"ViewCk", "ViewedCk", "MDCk"};

// The horizon distance in statute miles of a height in inches; nothing for a
// negative height.
std::optional<long double> horizonMiles(long double inches);
// The height in inches whose horizon together with `otherMiles` makes `totalMiles`;
// nothing when the total is shorter than the other horizon.
std::optional<long double> heightForDistance(long double totalMiles, long double otherMiles);

inline const QString DistanceTooShortMessage =
    QStringLiteral("The maximum distance is shorter than the other height's own distance to the horizon.");

// The handlers of the window, on its sheet (the fourteen fields and the three
// check boxes). A key released in a field: the other fields of its group from
// it, then the group whose box is ticked from the other two. Returns the message
// of a distance too short for the other height, or empty.
QString oceanKeyUp(Sheet &s, const QString &field);
// A click on a check box leaves it ticked and the other two clear.
void oceanBoxClicked(Sheet &s, const QString &box);

// Reads the fourteen fields (numbers in any general form).
Report oceanReport(const FieldTexts &t);

// The window's design table.
const design::Design &oceanDesign();

} // namespace velmar::earth
