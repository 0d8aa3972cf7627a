#pragma once
// Blood sugar: milligrams per decilitre (U.S.) and millimoles per litre
// (European), 18 mg/dL to the mmol/L.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

// [docs: logic header]
inline constexpr long double BloodSugarFactor = 18;
inline constexpr int BloodSugarDecimals = 5;

long double europeanFromUS(long double milligramsPerDeciliter);
long double usFromEuropean(long double millimolesPerLiter);

// The key-up handlers on the window's sheet.
void usTyped(Sheet &s);         // EUBSEnter from USBSEnter
void europeanTyped(Sheet &s);   // USBSEnter from EUBSEnter

// The report of the texts the fields show (USBSEnter, EUBSEnter).
Report bloodSugarReport(const FieldTexts &t);

// The window's design table.
const design::Design &bloodSugarDesign();
// [docs end]

} // namespace velmar::household
