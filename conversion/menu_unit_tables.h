#pragma once
// The unit lists of the two menu windows' conversion categories: data transfer
// rate and data size ("Miscellaneous I"), metric prefix, numbers by name, paper
// and temperature interval ("Miscellaneous II"). Same form as unit_table.h; none
// of them mixes quantities, so every group number is 0.

#include "conversion/unit_table.h"

namespace velmar {

std::span<const Unit> dataRateUnits();    // factors in bits per second
std::span<const Unit> dataSizeUnits();    // factors in bits
std::span<const Unit> metPrefixUnits();   // factors relative to no prefix
std::span<const Unit> numNameUnits();     // the number each name stands for
std::span<const Unit> paperUnits();       // factors in sheets
std::span<const Unit> tempIntUnits();     // scale codes of the interval conversion

} // namespace velmar
