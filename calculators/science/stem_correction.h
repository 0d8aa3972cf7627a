#pragma once
// Emergent stem correction of a mercury-in-glass thermometer whose stem sticks
// partly out of the bath: correction = n x k x (t - s), with n the degrees of
// mercury column above the bath, t the reading, s the mean temperature of the
// emergent stem and k the apparent expansion coefficient of mercury in glass
// (0.00016 per degree Celsius, 0.00009 per degree Fahrenheit).

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::science {

inline constexpr long double StemFactorCelsius = 0.00016L;
inline constexpr long double StemFactorFahrenheit = 0.00009L;
inline constexpr int StemInputDecimals = 2;
inline constexpr int StemResultDecimals = 3;

// The items of the scale list (TempCorrDropDown).
inline constexpr const char *StemScales[] = {"Celsius", "Fahrenheit"};

// A mercury thermometer reads from mercury's freezing point (-38.83 °C, -37.9 °F)
// to its boiling point (356.7 °C, 674.1 °F); the limits hold on either scale, so
// they are the Celsius floor and the Fahrenheit top. The column above the bath
// is at most that whole span.
inline constexpr double StemLowestReading = -38.8;
inline constexpr double StemHighestReading = 674;
inline constexpr double StemLongestColumn = StemHighestReading - StemLowestReading;

// The correction and the true temperature from the readings (n, t, s) and the
// scale: only the first item, Celsius, takes the Celsius factor.
Number stemCorrection(Number degreesOut, Number reading, Number stemTemperature, bool celsius);

// The handler of the three input fields and of the scale list: SCEdit and TTEdit
// from DALEdit, ATREdit, ATSEdit and TempCorrDropDown.
void stemTyped(Sheet &s);

// The report from the shown texts of TempCorrDropDown, DALEdit, ATREdit, ATSEdit,
// SCEdit and TTEdit.
Report stemCorrectionReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &stemCorrectionDesign();

} // namespace velmar::science
