#pragma once
// Temperature readings (conversion kind 4) and temperature intervals (kind 5).
// The two factors hold scale codes instead of factors; the code of a unit is its
// position in its list.
//   Kind 4: 1 Celsius, 2 Fahrenheit, 3 Rankine, 4 Reaumur, 5 kelvin.
//   Kind 5: 1 Celsius, 2 Fahrenheit, 3 kelvin, 4 Rankine, 5 Reaumur.
// All arithmetic is 80-bit, in the order of the formulas; the order decides the
// last digits of a result.

#include "conversion/conversion_state.h"

namespace velmar {

// The scale code held in a factor: 1 to 5, or 0 when the factor is no code.
int scaleCode(long double factor);

// A reading t on scale `a` expressed on scale `b` (kind-4 codes), not clamped.
// False when a code is outside 1 to 5.
bool temperatureOnScale(int a, int b, long double t, long double &out);

// The lowest reading of a kind-4 scale (absolute zero as the program keeps it):
// -273.16, -459.67, 0, -218.53, 0.
long double temperatureFloor(int code);

// The factor that turns an interval on scale `a` into one on scale `b` (kind-5
// codes); `copy` is set where the value passes unchanged. False for a bad code.
bool temperatureIntervalFactor(int a, int b, long double &factor, bool &copy);

// Kind 4: `v` on scale `a` converted to scale `b` and held at the floor of `b`;
// the graph points from the floor of `a` (point 0) through v (point
// pointsPerValue) upward, their other side unclamped. `forward`: the input side is
// x (the From unit), else y. False, with result and points untouched, for a bad code.
bool convertTemperatureScales(int a, int b, long double v, int pointsPerValue, bool forward,
                              long double &result, GraphPointArray &points);

// Kind 5: `v` as an interval on scale `a` expressed on scale `b` (no clamp); point k
// has the input (k + 1) x v / pointsPerValue.
bool convertTemperatureIntervals(int a, int b, long double v, int pointsPerValue, bool forward,
                                 long double &result, GraphPointArray &points);

} // namespace velmar
