#pragma once
// Concrete: the volume of concrete for a rectangular structure, in cubic yards
// from feet and inches, or in cubic meters from meters.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::construction {

// The most a dimension can be: 10,000 feet or meters, and 12 inches beside
// the whole feet.
inline constexpr double MostConcreteLength = 10000;
inline constexpr double MostConcreteInches = 12;

// A whole-feet value and an inches part as feet: inches / 12 + feet.
long double feetFromFeetAndInches(long double feet, long double inches);

// width x length, then x depth, then / 27.
long double cubicYards(long double widthFeet, long double lengthFeet, long double depthFeet);
// width x length x depth.
long double cubicMeters(long double widthMeters, long double lengthMeters, long double depthMeters);

// The handlers on the window's sheet: a key in a row of feet and inches gives
// the cubic yards, a key in a metric field the cubic meters; a dimension that
// is empty or out of range leaves the volume empty.
void concreteImperialKeyUp(Sheet &s);
void concreteMetricKeyUp(Sheet &s);

// The report of the page that is active (ConcreteTabPage: ImperialTabSheet or
// MetricTabSheet), from the texts its fields show.
Report concreteReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &concreteDesign();

} // namespace velmar::construction
