#pragma once
// Concentration by parts: one concentration as a ratio "parts per" any whole,
// as a percentage, and in parts per hundred ... parts per hundred trillion.
// Every entry recomputes the other fields through the common measure, parts
// per hundred trillion (10^14), from the value typed.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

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
// The whole in parts per hundred trillion, and the largest count of parts and of
// the whole a ratio may have (a part per quadrillion, finer than the window's
// finest unit).
inline constexpr long double PartsWhole = 1e14L;
inline constexpr long double PartsMostRatio = 1e15L;

// Factor turning a value of a unit field into parts per hundred trillion (1 for
// fields that are no unit; 10^12 for the percentage).
long double partsFactor(PartsField field);

// The key-up handler of every field: the other fields from the one typed in. A
// ratio whose whole is 0 or empty, or whose parts exceed the whole, gives no
// concentration; the count of parts follows the others only when the whole is
// known (a count the user typed stays otherwise).
void partsTyped(Sheet &s, PartsField edited);

Report partsReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &partsDesign();

} // namespace velmar::science
