#pragma once
// Irrigation: rate of water delivery, area, depth of water and time, each in
// several units converted as the user types; Solve finds the fourth from three.

#include "calculators/household/body_measures.h"
#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

// The fifteen rate fields: five volume units (US gallon, cubic metre, litre,
// cubic foot, UK gallon) by three time units (hour, minute, second).
inline constexpr int RateVolumeUnits = 5;
inline constexpr int RateTimeUnits = 3;
extern const char *const RateFields[RateVolumeUnits][RateTimeUnits];
// The factor from one volume unit of the rate fields to another (their index).
long double rateVolumeFactor(int from, int to);

inline constexpr long double SecondsPerHour = 3600;
inline constexpr long double FeetPerCentimeter = 0.032808399L;
// Cubic feet per litre: 1 / 28.316846592 = 0.0353146667...
inline constexpr long double CubicFeetPerLiter = 1 / 28.316846592L;

// The fields' ranges, from a most in one unit of each group: a large
// irrigation canal carries some 28 m³/s (100,000 m³ an hour); an area of a
// million hectares, a depth of 10 m of water or a watering of a year is beyond
// any irrigation.
inline constexpr long double MostCubicMetersPerHour = 100000;
inline constexpr long double MostHectares = 1000000;
inline constexpr long double MostCentimetersWater = 1000;
inline constexpr long double MostHours = 8760;
// The most a field takes, in its own unit (rounded down to three figures).
long double irrigationMost(const QString &field);

// The window's handlers on its sheet (the 25 fields).
// A key released in a field (not Tab or Shift): the other fields of its group
// in their units (empty where the field holds no number of its range).
void irrigationKeyUp(Sheet &s, const QString &field);
// Solve: the fourth of rate, area, depth and time from the three others (read
// in litres per hour, square feet, centimetres and seconds); false when fewer
// than three are known (not zero), and nothing changes.
bool irrigationSolve(Sheet &s);

// Copy and Print lines from the shown texts of the 25 fields.
Report irrigationReport(const FieldTexts &t);

// The window's design table.
const design::Design &irrigationDesign();

} // namespace velmar::household
