#pragma once
// Depth of field of a camera lens: the hyperfocal distance H = f^2 / (N c)
// and the near and far limits of acceptable sharpness at a subject distance s
// by the thin-lens formulas
//   near = s H / (H + s - f),   far = s H / (H - s + f)   (infinite from s >= H + f),
// for seven film formats (circle of confusion c from a table) or a digital
// camera, whose lens multiplier M = equivalent / actual focal length scales a
// circle of confusion of 0.03 mm (c = 0.03 / M).

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

struct DofEntry {
    const char *text;   // the list entry as the list holds it
    long double value;
};

inline constexpr int DofFormatCount = 8;
inline constexpr int DofFocalCount = 16;
inline constexpr int DofApertureCount = 14;
inline constexpr int DofDigital = 7;   // the format "Digital"
extern const std::array<DofEntry, DofFormatCount> DofFormats;     // circle of confusion, mm
extern const std::array<DofEntry, DofFocalCount> DofFocalLengths; // mm
extern const std::array<DofEntry, DofApertureCount> DofApertures; // f-number

inline constexpr long double FeetPerMeterDof = 3.2808399L;
inline constexpr int DofFeetDecimals = 1;
inline constexpr int DofMetersDecimals = 2;
inline constexpr int DofDigitalDecimals = 1;

// The distances the window takes: up to 10 km (beyond every hyperfocal
// distance of its lenses), and focal lengths of a digital camera's lens from
// 1 mm (the least the window ever took) to 2000 mm.
inline constexpr double DofMostMeters = 10000;
inline constexpr double DofShortestFocal = 1;
inline constexpr double DofLongestFocal = 2000;

// The texts of the eight result fields; empty where there is nothing to show.
struct DofTexts {
    QString hyperFeet, hyperMeters;   // HDFEnter, HDMEnter
    QString nearFeet, nearMeters;     // NLFEnter, NLMEnter
    QString farFeet, farMeters;       // FLFEnter, FLMEnter
    QString depthFeet, depthMeters;   // DofFFEnter, DofFMEnter
};

// A film format: the list positions and the subject distance in metres (the
// limits empty without a distance).
DofTexts depthOfFieldFilm(int format, int focal, int aperture, Number meters);
// Digital: the aperture's position, the distance in metres and the two focal
// lengths in millimetres (nothing without both).
DofTexts depthOfFieldDigital(int aperture, Number meters, Number actualFocal, Number equivalentFocal);

// The handlers: a distance typed in feet or in metres (the other follows), and
// every other change (a list, a focal length): the results from the lists and
// fields.
void dofDistanceTyped(Sheet &s, bool feet);
void dofCompute(Sheet &s);
// Whether FormatBox holds "Digital".
bool dofDigital(const Sheet &s);

// The report from the shown texts of the lists (FormatBox, FocalBox, AperBox),
// the input fields and the result fields.
Report depthOfFieldReport(bool digital, const FieldTexts &t);
// The same, digital when FormatBox shows "Digital".
Report depthOfFieldWindowReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &depthOfFieldDesign();

} // namespace velmar::science
