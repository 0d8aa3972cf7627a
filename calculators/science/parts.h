#pragma once
// Concentration by parts: one concentration as a ratio "parts per" any whole,
// as a percentage, and in parts per hundred ... parts per hundred trillion.
// Every entry recomputes the other fields through the common measure, parts
// per hundred trillion (10^14).

#include "calculators/science/science_fields.h"

#include <array>

namespace velmar {

enum PartsField {
    Parts, Per, PerCent,
    PPH, PPT, PPTT, PPHT, PPM, PPTM, PPHM, PPB, PPTB, PPHB, PPTr, PPTTr, PPHTr,
    PartsFieldCount
};

// Component names, in field order.
inline constexpr std::array<const char *, PartsFieldCount> PartsFieldNames = {
    "Parts", "Per", "PerCent", "PPH", "PPT", "PPTT", "PPHT", "PPM", "PPTM",
    "PPHM", "PPB", "PPTB", "PPHB", "PPTr", "PPTTr", "PPHTr"};
inline constexpr std::array<int, PartsFieldCount> PartsDecimals = {5, 4, 9, 9, 9, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2};
// Labels of the unit fields (empty for Parts and Per), as the window and the
// report name them.
inline constexpr std::array<const char *, PartsFieldCount> PartsLabels = {
    "", "", "%", "parts per hundred", "parts per thousand", "parts per ten thousand",
    "parts per hundred thousand", "parts per million", "parts per ten million",
    "parts per hundred million", "parts per billion", "parts per ten billion",
    "parts per hundred billion", "parts per trillion", "parts per ten trillion",
    "parts per hundred trillion"};
// Typing limit of the thirteen unit fields.
inline constexpr int PartsUnitMaxLength = 16;

// Factor turning a value of a unit field into parts per hundred trillion (1 for
// fields that are no unit).
long double partsFactor(PartsField field);

using PartsValues = std::array<long double, PartsFieldCount>;

// The fields after a key release in `edited`, from the values the fields show;
// every changed field is rounded to its decimals. A ratio with Per 0 changes
// nothing.
PartsValues partsKeyUp(const PartsValues &shown, PartsField edited);

Report partsReport(const FieldTexts &t);

} // namespace velmar
