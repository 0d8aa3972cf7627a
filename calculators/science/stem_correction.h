#pragma once
// Emergent stem correction of a mercury-in-glass thermometer whose stem sticks
// partly out of the bath: correction = n x k x (t - s), with n the degrees of
// mercury column above the bath, t the reading, s the mean temperature of the
// emergent stem and k the apparent expansion coefficient of mercury in glass
// (0.00016 per degree Celsius, 0.00009 per degree Fahrenheit).

#include "calculators/science/science_fields.h"

#include <QString>

namespace velmar {

inline constexpr long double StemFactorCelsius = 0.00016L;
inline constexpr long double StemFactorFahrenheit = 0.00009L;
inline constexpr int StemInputDecimals = 2;
inline constexpr int StemResultDecimals = 3;
// Longest scale text kept in custom.ini.
inline constexpr int TempCorrUnitsLength = 10;

struct StemCorrection {
    long double correction = 0;   // as SCEdit shows it
    long double trueTemperature = 0;   // as TTEdit shows it
};

// The two items of the scale list; a text of the user's own selects neither.
inline constexpr const char *StemScales[] = {"Celsius", "Fahrenheit"};
// True when the scale box's text is the first item, "Celsius": only then the
// Celsius factor applies (the second item and a scale of the user's own take
// the Fahrenheit factor).
bool stemScaleIsCelsius(const QString &scaleText);

// From the values the input fields show; `celsiusSelected` as stemScaleIsCelsius.
StemCorrection stemCorrection(long double degreesOut, long double reading, long double stemTemperature,
                              bool celsiusSelected);

// The report from the shown texts of TempCorrDropDown, DALEdit, ATREdit, ATSEdit,
// SCEdit and TTEdit; the scale line names the selected item (nothing for a scale
// of the user's own).
Report stemCorrectionReport(const FieldTexts &t);

} // namespace velmar
