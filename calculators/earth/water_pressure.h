#pragma once
// Sea-water pressure: a pressure in eight units, and depth from pressure by the
// UNESCO 1983 formula (Fofonoff and Millard, UNESCO Technical Papers in Marine
// Science 44), both ways.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <array>
#include <optional>

namespace velmar::earth {

// The pressure fields in their order, with their decimals.
inline constexpr int PressureUnitCount = 8;
inline constexpr std::array<const char *, PressureUnitCount> PressureFields = {
    "PreInHg", "PreMmHg", "PreDb", "PreMb", "PrePa", "PrePsi", "PreHpa", "PreAtm"};
inline constexpr std::array<int, PressureUnitCount> PressureDecimals = {5, 1, 2, 3, 1, 5, 3, 4};
inline constexpr int DecibarIndex = 2;

// The eight fields' values from a value typed into field `typed` (index above);
// entry `typed` is v itself.
std::array<long double, PressureUnitCount> pressuresFrom(int typed, long double v);
// The eight fields' values from decibars (the pressure found for a depth).
std::array<long double, PressureUnitCount> pressuresFromDecibars(long double dbar);

// The depth fields: feet, metres, fathoms.
enum class DepthUnit { Feet, Metres, Fathoms };
struct Depths {
    long double feet = 0, metres = 0, fathoms = 0;
};
Depths depthsFrom(DepthUnit typed, long double v);

// The latitude of degrees and minutes in decimal degrees; the minutes count
// away from the equator on either side (-10 degrees 30 minutes is -10.5).
long double decimalLatitude(long double degrees, long double minutes);
// sin² of the latitude (degrees and minutes as shown), as the formula uses it.
long double latitudeTerm(long double degrees, long double minutes);
// Depth in metres at `decibars` for the latitude term x.
long double depthFromPressure(long double decibars, long double x);

// The pressure in decibars whose depth lies within 0.05 m of `metres`, found by
// steps of 0.1 dbar from 100 dbar. Nothing for a depth outside the range where the
// walk ends (searchRangeMessage tells that range).
inline constexpr long double LowestSearchDepth = -1000;
long double deepestSearchDepth(long double x);
std::optional<long double> pressureFromDepth(long double metres, long double x);

// The deepest sea, the Challenger Deep, lies about 10,935 m down: the window
// takes depths from 0 to 11,000 m, and pressures from 0 to 12,000 dbar (more
// than the sea exerts there).
inline constexpr long double DeepestSea = 11000;
inline constexpr long double MostDecibars = 12000;

// Decimal latitude to degrees (truncated) and minutes (from the equator, so
// never negative: -33.5 is -33 degrees 30 minutes).
struct DegreesMinutes {
    long double degrees = 0, minutes = 0;
};
DegreesMinutes splitLatitude(long double decimal);

// The handlers of the window, on its sheet (the fourteen fields; the design
// reads computed values back as they are shown).
// A key released in pressure field `index`: the seven others, then the depth.
void pressureTyped(Sheet &s, int index);
// Which of pressure and depth the user typed last: a latitude changed computes
// the other one from it, and never rewrites it.
enum class WaterBasis { Pressure, Depth };
// A key released in the degrees or minutes: the decimal latitude, then the depth
// (or, when the depth was typed last, the pressure).
void latitudeTyped(Sheet &s, WaterBasis basis);
// A key released in the decimal latitude: degrees and minutes, then the depth
// (or, when the depth was typed last, the pressure).
void decimalLatitudeTyped(Sheet &s, WaterBasis basis);
// A key released in a depth field: the two others, then the pressure.
void depthTyped(Sheet &s, DepthUnit typed);

// Reads the fourteen fields.
Report waterPressureReport(const FieldTexts &t);

// The window's design table.
const design::Design &waterPressureDesign();

} // namespace velmar::earth
