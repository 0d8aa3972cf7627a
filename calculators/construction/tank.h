#pragma once
// Tank volume: the liquid in a vertical cylinder, a horizontal cylinder or a
// rectangular tank, in imperial (feet and inches) and metric units; or, from a
// volume, the one missing dimension (Solve).
//
// The horizontal cylinder holds a circular segment of liquid: for diameter d
// and liquid height h, with e = (d - 2h) / d and theta = arccos(e),
//   area = d^2 / 4 x (theta - e sin theta)        (theta in radians)
// and its searches find a missing length, diameter or height for a volume.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <optional>
#include <span>

namespace velmar::construction {

// Defined values: the US gallon is 231 cubic inches, the UK gallon 4.54609 litres.
inline constexpr long double TankUSGallonsPerCubicFoot = 1728.0L / 231;
inline constexpr long double CubicMetersPerUKGallon = 0.00454609L;
inline constexpr long double LitersPerUKGallonTank = 4.54609L;
// How near a search comes to the volume asked for, in the page's gallons.
inline constexpr long double TankTolerance = 0.01L;

enum class TankPage {
    VerticalImperial,
    VerticalMetric,
    HorizontalImperial,
    HorizontalMetric,
    RectangularImperial,
    RectangularMetric,
};

// The window's pages, in the order of its page control.
inline constexpr TankPage TankPages[] = {TankPage::VerticalImperial,    TankPage::VerticalMetric,
                                         TankPage::HorizontalImperial,  TankPage::HorizontalMetric,
                                         TankPage::RectangularImperial, TankPage::RectangularMetric};

// The tank a page holds, which its picture shows.
enum class TankShape { Vertical, Horizontal, Rectangular };
TankShape tankShape(TankPage page);

// The page of a name of the window's page control, and the name of a page.
std::optional<TankPage> tankPageFromName(const QString &name);
const char *tankPageName(TankPage page);
// A page's three volume fields: cubic feet, cubic yards and US gallons, or
// cubic meters, liters and UK gallons.
std::span<const char *const, 3> tankVolumeFields(TankPage page);

// A length in feet as whole feet and inches rounded to hundredths, 12 inches
// carried into the feet (9.99999896 ft is 10 ft 0.00 in).
struct FeetAndInches {
    long double feet;
    long double inches;
};
FeetAndInches splitFeetAndInches(long double feet);

// The cross-section of the liquid in a horizontal cylinder of diameter d filled
// to h (0 <= h <= d), in the square of d's unit; nothing outside that range.
std::optional<long double> segmentArea(long double diameter, long double height);

// The handlers on the window's sheet.
// Solve on the page shown (TankTabPage): the one dimension or the volume left
// at 0 (or empty) from the others. The message to show: an error, the page's
// hint when too little is given to find anything, or none. A page holding a
// value out of its range solves nothing (its message has been shown).
struct TankMessage {
    QString text;        // empty: nothing to tell
    bool hint = false;   // the page's hint ("Enter two known values, ...")
};
TankMessage solveTank(Sheet &s);

inline constexpr const char *TankHeightAboveDiameter = "Invalid data! Cannot have liquid height greater than tank diameter.";
inline constexpr const char *TankVolumeAboveFull = "Data incorrect. Calculates to liquid height greater than tank diameter!";
inline constexpr const char *TankDiameterBelowHeight = "Data incorrect. Calculates to tank diameter less than liquid height!";
inline constexpr const char *TankNoDiameter = "Data incorrect. No tank diameter holds this volume.";

// A key released in a volume field: the page's other two volume fields.
void tankVolumeKeyUp(Sheet &s, const QString &typed);
// A key released in the rectangular metric page's length: its volume when all
// three dimensions are given.
void rectangularMetricLengthKeyUp(Sheet &s);

// The report of the page shown (TankTabPage).
Report tankReport(const FieldTexts &t);

// The window's design table, made at run time (its six pages are laid out by
// loops); the window is built from it, and the logic's tests start their sheet
// from it.
const design::Design &tankDesign();

} // namespace velmar::construction
