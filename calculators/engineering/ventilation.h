#pragma once
// Ventilation: the air an enclosed space needs for a target number of air
// changes, and the fans (air handlers) that move it.
//   volume = length x width x height (a triangular cross section: half of it),
//   air changed per hour = changes per day x volume / 24,
//   fans = air per hour / 60 / fan rating, single fan = air per hour / 60.
// Every length and flow is kept in feet and in metres; both volumes come from
// the values typed (not from a twin rounded to its field), so 20 x 15 x 8 ft
// is 67.960 m3 and 3 x 3 x 3 m is 953.5 ft3.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

// The international foot (0.3048 m exactly), not the survey foot of 1200/3937 m,
// which puts 1000 ft at 304.801 m.
inline constexpr long double MetersPerFoot = 0.3048L;
inline constexpr long double CubicMetersPerCubicFoot = MetersPerFoot * MetersPerFoot * MetersPerFoot;

// The three target rates: the field, its most and the step of its arrows.
struct AirChangeRate {
    const char *field;
    long double most;
    long double step;
    long double perHour;   // changes per hour of one change per the field's unit
};
inline constexpr AirChangeRate AirChangeRates[] = {
    {"TACperHr", 6000, 0.1L, 1},
    {"TACperMin", 100, 1, 60},
    {"TACperDay", 144000, 0.1L, 1.0L / 24},
};

// The items of the cross-section choice CSGroup (its index: 0 square, 1 triangular).
inline constexpr const char *CrossSectionItems[] = {"Square Cross Section", "Triangular Cross Section"};

// The handlers on the window's sheet.
// A key in a dimension or fan field (LenFt, LenM, WidFt, WidM, HeiFt, HeiM, CFM,
// CMM): its twin in the other unit follows, then ventilationCalc.
void ventilationKeyUp(Sheet &s, const QString &field);
// A key in a rate field: the other two rates follow, then ventilationCalc.
void airChangeRateKeyUp(Sheet &s, const QString &field);
// An arrow (up +1, down -1) on a rate field: its value moves by its step,
// within 0 and its most (an empty field counts as 0), and the others follow.
void stepAirChangeRate(Sheet &s, const QString &field, int direction);
// The volumes, air flows and fans, for the cross section chosen in CSGroup.
void ventilationCalc(Sheet &s);

// The labels and hints of the width pair for a cross section (0 or 1).
struct WidthTexts {
    const char *feetLabel, *meterLabel, *groupCaption, *feetHint, *meterHint;
};
WidthTexts widthTexts(int crossSection);
// Puts the width pair's labels, hints and group caption for the cross section
// chosen in CSGroup on the sheet.
void crossSectionWording(Sheet &s);

// The report from the shown texts; the cross section from the radio button
// "CSGroupTriangular".
Report ventilationReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &ventilationDesign();

} // namespace velmar::engineering
