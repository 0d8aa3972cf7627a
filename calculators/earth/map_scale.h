#pragma once
// Map scale: ground distances for a distance measured on a map at a scale 1:N,
// and the map length of one mile or kilometre; decimal and fractional inches.

#include "core/report.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

inline constexpr long double InchesPerStatuteMile = 63360;
inline constexpr long double InchesPerNauticalMile = 72913.2399999754L;
inline constexpr long double CentimetresPerKilometre = 100000;

struct MapSeries {
    const char *item;
    long scale;   // -1: the item leaves the scale as it is
};
// The 27 items of the scale list.
const MapSeries *mapSeries();
inline constexpr int MapSeriesCount = 27;
QStringList mapSeriesItems();

inline const QString MapInfinity = QStringLiteral("Infinity ");

struct MapDistances {
    long double statuteMiles = 0, statutePerInch = 0;
    long double nauticalMiles = 0, nauticalPerInch = 0;
    long double kilometres = 0, kilometresPerCm = 0;
    QString inchesPerStatuteMile, inchesPerNauticalMile, centimetresPerKilometre;   // text outputs
};
// From the scale N, inches i and centimetres c as shown; each result is rounded
// to 4 decimals as shown before the next reads it.
MapDistances mapDistances(long double scale, long double inches, long double centimetres);

// The fraction denominators of the precision list ("1/128" .. "1/2").
QStringList fractionItems();
// The denominator for the list's text: 128 .. 2 for its items, 64 for "1/64" typed, else 1.
int fractionDenominator(const QString &text);
// Decimal inches in fractional notation: "1 17/64 (0.004375)"; "0" for zero.
QString fractionText(long double inches, int denominator);

// Removes what the field shows after the fraction (" (remainder)") and every
// character that cannot be part of "whole numerator/denominator".
QString cleanFractionInput(const QString &text);
// Reads "whole numerator/denominator", every part optional: the whole number
// counts only when a space follows it ("7" alone is 0, "7 " is 7); a fraction
// without a denominator (or with 0) adds nothing. Nothing when the text is
// not of that form.
std::optional<long double> parseFractionalInches(const QString &text);

// Reads ScaleBox (its text), ScaleBoxItem (the selected item's index, -1 for none),
// Scale, InEdit, CmEdit, FInEdit, SM, SMperIn, NM, NMperIn, Km, KmperCm (values as
// numbers) and IntoSM, IntoNM, CmtoKm.
Report mapScaleReport(const FieldTexts &t);

} // namespace velmar
