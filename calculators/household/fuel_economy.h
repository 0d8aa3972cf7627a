#pragma once
// Fuel economy: a distance and the fuel used give the economy, and any one
// economy figure gives all the others (miles per gallon, kilometres per litre,
// gallons per mile, litres per kilometre, gallons per N miles, litres per M
// kilometres), for US or UK gallons.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

enum class GallonKind { US, UK };

// The factors of one gallon kind: litres per gallon G, gallons per litre H and
// kilometres per litre for 1 mile per gallon F.
struct GallonFactors {
    long double litresPerGallon;
    long double gallonsPerLitre;
    long double kmPerLitreForOneMpg;
};
GallonFactors gallonFactors(GallonKind kind);

inline constexpr long double KilometresPerMile = 1.609344L;
inline constexpr long double MilesPerKilometre = 0.621371192237L;
inline constexpr long double FuelDistanceDefault = 100;

// The ranges of the fields: a vehicle's whole life runs about a million
// miles; the most frugal vehicles built run some 10,000 miles on a gallon and
// the thirstiest (an airliner) use some 5 gallons a mile, so an economy beyond
// 100,000 mpg or 100 gallons a mile is a typing error.
inline constexpr double MostMiles = 1e6;
inline constexpr double MostGallons = 1e6;
inline constexpr double MostMilesPerGallon = 1e5;
inline constexpr double MostGallonsPerMile = 100;
inline constexpr double MostFuelDistance = 1e5;   // N and M

// The gallon kind the list GalType shows (index 0 US, anything else UK).
GallonKind gallonKindOf(const Sheet &s);

// The window's handlers on its sheet (the twelve fields and the list GalType).
// A key released in a field (not Tab or Shift): a distance or an amount of
// fuel converts into its partner and gives the economy; an economy figure
// gives all the others (the distance and fuel fields go to 0); a distance N or
// M recomputes the figures per N miles or M kilometres. A figure that would
// divide by zero, or needs a field that is empty or out of range, is empty.
void fuelKeyUp(Sheet &s, const QString &field);

// Copy and Print lines from the shown texts of GalType and the twelve fields.
Report fuelEconomyReport(const FieldTexts &t);

// The window's design table.
const design::Design &fuelEconomyDesign();

} // namespace velmar::household
