#pragma once
// The shared values the unit conversions read and hand on: how a result is
// shown (two of the central settings of custom.ini, DecimalPlaces and
// ThousandsSeparator, declared with the others in central_settings.h), the last conversion, the
// way a Calculation window was reached, and the values handed between the pop-up
// calculator and the Calculation window. Everything starts zeroed (0, false,
// empty). Kept apart from the other shared state so that the conversion logic
// and its tests need nothing but QtCore.

#include "core/central_settings.h"

#include <QString>

namespace velmar {

// ---- Conversion state ------------------------------------------------------
// The last conversion, kept by the Calculation window when it closes.
inline QString LastFromValue;
inline QString LastFromUnit;
inline QString LastToValue;
inline QString LastToUnit;

// Navigation: the menu window a Calculation window came from, and the picks of
// Find and Go to.
inline bool CalcFromMisc1 = false;
inline bool CalcFromMisc2 = false;
inline bool MiscSwitch = false;
inline int FindCategory = 0;
inline int FindUnitIndex = 0;
inline int GoToModule = 0;

// Values handed between the pop-up calculator and the Calculation window.
inline long double ValueToCalculation = 0;
inline long double ValueToCalculator = 0;

} // namespace velmar
