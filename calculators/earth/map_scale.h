#pragma once
// Map scale: ground distances for a distance measured on a map at a scale 1:N,
// and the map length of one mile or kilometre; decimal and fractional inches.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::earth {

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

// The items of the scale list, as the design table takes them.
inline constexpr const char *MapSeriesItems[MapSeriesCount] = {
    "User Defined",
    "Aviation Planning Chart  1:3,400,000",
    "Jet Navigation Chart  1:2,000,000",
    "Joint Operations Graphic (terminal area chart - VTA)  1:250,000",
    "Operational Navigation Chart (WAC)  1:1,000,000",
    "Tactical Pilotage chart (sectional - VNC)  1:500,000",
    "U.S. Army Map Series  1:250,000",
    "USGS 1 degree by 2 degrees or 3 degrees  1:250,000",
    "USGS 15' Quads  1:62,500",
    "USGS 30 by 60 minute  1:100,000",
    "USGS 30' Quads  1:1,000,000",
    "USGS 7' Quads  1:24,000",
    "USGS 7.5 minute  1:24,000",
    "USGS 7.5 minute 1:25,000",
    "USGS 7.5 x 15 minute  1:25,000",
    "USGS Alaska Maps  1:63,360",
    "USGS Antarctica Maps  1:250,000",
    "USGS Antarctica Maps 1:500,000",
    "USGS County Maps  1:50,000",
    "USGA County Maps  1:100,000",
    "USGS-DMA 15 minute  1:50,000",
    "USGS Nation-Wide Maps  1:2,000,000",
    "USGS Puerto Rico 7.5 minute  1:20,000",
    "USGS State Maps  1:500,000",
    "USGS State Maps  1:1,000,000",
    "USGS U.S. Sectional Maps  1:2,000,000",
    " ",
};

// The fraction denominators of the precision list ("1/128" .. "1/2").
inline constexpr const char *FractionItems[] = {"1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2"};
QStringList fractionItems();
// The denominator for the list's text: 128 .. 2 for its items, 64 for "1/64" typed, else 1.
int fractionDenominator(const QString &text);
// Decimal inches in fractional notation: "1 17/64 (0.004375)"; "0" for zero.
// The remainder is written with `separator`.
QString fractionText(long double inches, int denominator, char separator = '.');

// Removes what the field shows after the fraction (" (remainder)") and every
// character that cannot be part of "whole numerator/denominator".
QString cleanFractionInput(const QString &text);
// Reads "whole numerator/denominator", every part optional: the whole number
// counts only when a space follows it ("7" alone is 0, "7 " is 7); a fraction
// without a denominator (or with 0) adds nothing. Nothing when the text is
// not of that form.
std::optional<long double> parseFractionalInches(const QString &text);

// The greatest map distance the window takes, 1,000 inches (over 25 m, longer
// than any map sheet), and the smallest scale, 1:100,000,000 (a map of the
// whole earth on a sheet of a few inches).
inline constexpr long double MostMapInches = 1000;
inline constexpr long double MostMapCentimetres = 2540;
inline constexpr long double MostScale = 100000000;

// The handlers of the window, on its sheet (ScaleBox, Scale, InEdit, CmEdit,
// FInEdit, FracSelect and the results). A scale of 0 (User Defined) is no scale:
// every result stays empty until a scale is given.
void mapSeriesChosen(Sheet &s);        // ScaleBox: the series' scale, then the distances
void mapScaleTyped(Sheet &s);          // Scale: the list to User Defined, then the distances
void mapInchesTyped(Sheet &s);         // InEdit: centimetres, fraction, distances
void mapCentimetresTyped(Sheet &s);    // CmEdit: inches, fraction, distances
void mapFractionTyped(Sheet &s);       // FInEdit: inches and centimetres, distances
void mapPrecisionChosen(Sheet &s);     // FracSelect: the fraction again
void mapScaleCleared(Sheet &s);        // Clear: User Defined, the fraction empty

// Reads ScaleBox (its text), Scale, InEdit, CmEdit, FInEdit, SM, SMperIn, NM,
// NMperIn, Km, KmperCm (as shown; written in their shortest form) and IntoSM,
// IntoNM, CmtoKm.
Report mapScaleReport(const FieldTexts &t);

// The window's design table.
const design::Design &mapScaleDesign();

} // namespace velmar::earth
