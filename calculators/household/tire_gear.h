#pragma once
// Tire and gear: four small solvers, each finding the fourth of four quantities
// from the three the user entered (flags record which were entered).
//   Gear Ratio:   road speed, tire diameter, drive-shaft rpm, differential ratio
//   Actual Speed: actual and indicated speed, old and new tire diameter
//   Metric Tire:  section width, aspect ratio, rim diameter, tire diameter
//   Crawl Ratio:  transmission, transfer case, axle and crawl ratios

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

// The sixteen quantities, four per page.
enum class TireQuantity {
    Speed, Diameter, Rpm, Ratio,                   // Gear Ratio
    Actual, Indicated, OldDiameter, NewDiameter,   // Actual Speed
    Width, Aspect, Rim, TireDiameter,              // Metric Tire
    Transmission, TransferCase, Axle, Crawl,       // Crawl Ratio
};

// Inches of the sidewall height of a metric tire: width (mm) x aspect (%) / 100
// x 2 / 25.4, both sidewalls.
long double sidewallInches(long double widthMm, long double aspectPercent);

// A quantity is entered when the user typed one of its fields and it holds a
// number that is not zero; a value the window computed is never entered.
bool tireEntered(const Sheet &s, TireQuantity q);

// The window's handler on its sheet (the nineteen fields and the page control
// TirePageControl): a key released in a field (not Tab or Shift) converts it
// into its partner field, then its page computes the fourth quantity from the
// first of its cases whose three quantities are entered; a value that case
// found before goes when its inputs do.
void tireKeyUp(Sheet &s, const QString &field);

// Copy and Print lines of the active page (TirePageControl: TireDiameter,
// ActualSpeed, MetricTire or CrawlRatio) from the shown texts of its fields.
Report tireGearReport(const FieldTexts &t);

// The window's design table.
const design::Design &tireGearDesign();

} // namespace velmar::household
