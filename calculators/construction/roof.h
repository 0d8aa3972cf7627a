#pragma once
// Angle and pitch of a roof: the rise, the run and the angle. Two of the three
// groups entered give the third. Rise and run are shown in inches, feet,
// centimetres and metres and in a fractional notation (whole feet, whole inches
// and a fraction of an inch to a chosen precision); the angle from the
// horizontal and from the vertical, in degrees and minutes and in decimal degrees.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

namespace velmar::construction {

inline constexpr const char *RoofVerticalMessage =
    "The rise of a roof at 90 degrees from horizontal cannot be calculated.";

// The two lengths of the roof.
enum class RoofSide { Rise, Run };

// Angle in decimal degrees of a rise over a run.
long double roofAngle(long double rise, long double run);

// Degrees and minutes of an angle in decimal degrees, rounded to the whole
// minute (26.999 is 27 degrees 0 minutes, never 26 degrees 60).
struct RoofDegreesMinutes {
    long double degrees;
    long double minutes;
};
RoofDegreesMinutes degreesAndMinutes(long double decimalDegrees);

// The fractional notation of a length in inches to the nearest 1/denominator
// below it: whole feet and the text "<inches> <n>/<d> (<remainder>)", or "0".
struct RoofFraction {
    long double feet;
    QString inches;
};
RoofFraction fractionalNotation(long double inches, int denominator);

// The precisions of the list FracSelect, finest first: 1/128 to 1/2.
inline constexpr const char *RoofPrecisions[] = {"1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2"};

// The most a rise or a run can be: 1,000 feet in each of its units.
inline constexpr double MostRoofInches = 12000, MostRoofFeet = 1000, MostRoofCentimeters = 30480,
                        MostRoofMeters = 304.8;

// Which groups the user has entered since the window opened or was cleared.
struct RoofEntries {
    bool rise = false;
    bool run = false;
    bool angle = false;
};

// The handlers on the window's sheet (the numeric fields, the fractional texts
// RiFrIn and RuFrIn and the precision FracSelect).
// A key released in a numeric field of the rise, run or angle groups: the
// group's other fields, its fractional notation, and the third group from the
// two entered. False when the rise could not be calculated (an angle of 90
// degrees): RoofVerticalMessage.
bool roofKeyUp(Sheet &s, RoofEntries &entries, const QString &field);
// A key released in a fractional text or its whole feet (`tab`: the key was
// Tab): the side's inches and the other units from them. Any bracketed
// remainder is left out, and taken off the text when the key was Tab. Returns
// the text that does not convert ("'4/' is not a valid integer value."), or
// empty.
QString roofFractionKeyUp(Sheet &s, RoofSide side, bool tab);

// The report of the texts the window shows.
Report roofReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &roofDesign();

} // namespace velmar::construction
