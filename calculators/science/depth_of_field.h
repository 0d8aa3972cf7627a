#pragma once
// Depth of field of a camera lens: the hyperfocal distance H = f^2 / (N c)
// and the near and far limits of acceptable sharpness at a subject distance s
// by the thin-lens formulas
//   near = s H / (H + s - f),   far = s H / (H - s + f)   (infinite from s >= H + f),
// for seven film formats (circle of confusion c from a table) or a digital
// camera, whose lens multiplier M = equivalent / actual focal length scales a
// circle of confusion of 0.03 mm (c = 0.03 / M).

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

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

// The texts of the eight result fields.
struct DofTexts {
    QString hyperFeet, hyperMeters;   // HDFEnter, HDMEnter
    QString nearFeet, nearMeters;     // NLFEnter, NLMEnter
    QString farFeet, farMeters;       // FLFEnter, FLMEnter
    QString depthFeet, depthMeters;   // DofFFEnter, DofFMEnter
};

// What the result fields show when the window opens, and after Clear.
DofTexts dofOpeningTexts();
DofTexts dofClearedTexts();

struct DofResult {
    DofTexts texts;
    QString problem;   // why the results are empty, or empty
};

// A film format: the list positions and the subject distance in metres as shown.
DofResult depthOfFieldFilm(int format, int focal, int aperture, long double meters);
// Digital: the aperture's position, the distance in metres and the two focal
// lengths in millimetres, as shown.
DofResult depthOfFieldDigital(int aperture, long double meters, long double actualFocal, long double equivalentFocal);

// The report from the shown texts of the lists (FormatBox, FocalBox, AperBox),
// the input fields and the result fields.
Report depthOfFieldReport(bool digital, const FieldTexts &t);
// The same, digital when FormatBox shows "Digital".
Report depthOfFieldWindowReport(const FieldTexts &t);

} // namespace velmar
