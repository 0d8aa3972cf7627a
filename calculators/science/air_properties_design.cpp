/*
 * Describes the Air Properties window as data: the boxes, the input and result rows inside them,
 * and one figure that is a plain text instead of a field. Rows are gathered into columns, and a
 * column names its box as parent, so its positions count from that box and not from the window.
 * Fields are found by the names given here, so renaming a row means renaming it wherever it is
 * looked up. One accessor hands out the finished table, from which both the window and the tests'
 * sheets are built.
 */
#include "calculators/science/air_properties.h"
#include "calculators/science/science_ranges.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace air_properties_design {

using namespace design;

// Rectangles are x, y, width and height. The three input boxes share the top band (40 to 192) and
// the results box starts at 196; both bands end at x = 632, under the title's right edge. The
// names are what the columns and notes below refer to as parent.
constexpr Box Boxes[] = {
    title("AirPropTitlePanel", "Air Properties", {8, 6, 624, 30}),
    group("AltitudeGroup", " Altitude ", {8, 40, 190, 152}),
    group("LengthGroup", " Reference Length ", {202, 40, 190, 152}),
    group("SpeedGroup", " Speed ", {396, 40, 236, 152}),
    group("AirPropGroup", " Air Properties ", {8, 196, 624, 204}, nullptr, Colour::Blue),
};

// A group's input row: its range from the group's range in metres.
Field airInput(AirField f, const char *label, long double lowMeters, long double highMeters, const char *what,
               const char *message = nullptr)
{
    // The limits are converted to the field's own unit and widened outward to its decimals, so the
    // limit as displayed can itself be typed. For example 70,000 m is 229658.79265 ft; with four
    // decimals the maximum becomes 229658.7927, where rounding down would refuse the figure the
    // window shows. For the speed rows the same division works in metres per second.
    const auto [min, max] = outwardRange(lowMeters / AirMetersPer[f], highMeters / AirMetersPer[f], AirDecimals[f]);
    return {.name = AirFieldNames[f], .label = label, .decimals = AirDecimals[f], .min = min, .max = max,
            .rangeMessage = message, .what = what};
}

// The four rows share one pair of limits in metres and one message, so the same altitude is
// refused with the same words whichever unit it is typed in.
const Field AltitudeRows[] = {
    airInput(AirAM, "Meters (m):", AirLowestMeters, AirMetersLimit, nullptr, AirAltitudeMessage),
    airInput(AirAFt, "Feet (ft.):", AirLowestMeters, AirMetersLimit, nullptr, AirAltitudeMessage),
    airInput(AirAKm, "Kilometers (km):", AirLowestMeters, AirMetersLimit, nullptr, AirAltitudeMessage),
    airInput(AirAMi, "Miles (mi.):", AirLowestMeters, AirMetersLimit, nullptr, AirAltitudeMessage),
};
// The lower limit of 0 lets a zero length stand in the field, although a length of 0 yields no
// results.
const Field LengthRows[] = {
    airInput(AirRLm, "Meters (m):", 0, AirLongestMeters, "Reference length (m)"),
    airInput(AirRLFt, "Feet (ft.):", 0, AirLongestMeters, "Reference length (ft.)"),
    airInput(AirRLKm, "Kilometers (km):", 0, AirLongestMeters, "Reference length (km)"),
    airInput(AirRLMi, "Miles (mi.):", 0, AirLongestMeters, "Reference length (mi.)"),
};
// These rows pass neither a message nor a description, unlike the altitude and length rows.
const Field SpeedRows[] = {
    airInput(AirSmpers, "Meters per second (m/s):", 0, AirFastestMps, nullptr),
    airInput(AirSftpersec, "Feet per second (ft/s):", 0, AirFastestMps, nullptr),
    airInput(AirSKmperHr, "Kilometers per hour (km/h):", 0, AirFastestMps, nullptr),
    airInput(AirSMiperHr, "Miles per hour (mi./h):", 0, AirFastestMps, nullptr),
    airInput(AirSKnot, "Knots (K):", 0, AirFastestMps, nullptr),
};
// Result rows carry no range and spell out their names and decimals, where the input rows take
// both from the shared tables.
constexpr Field Results1[] = {
    {.name = "Celsius", .label = "Temperature (\u00b0C):", .decimals = 3, .kind = Kind::Result},
    {.name = "Fahrenheit", .label = "Temperature (\u00b0F):", .decimals = 3, .kind = Kind::Result},
    {.name = "Kelvin", .label = "Temperature (\u00b0K):", .decimals = 3, .kind = Kind::Result},
    {.name = "Rankine", .label = "Temperature (\u00b0R):", .decimals = 3, .kind = Kind::Result},
    {.name = "DKgperm", .label = "Density (kg/m\u00b3):", .decimals = 5, .kind = Kind::Result},
    {.name = "DSlperFt", .label = "Density (sl/ft\u00b3):", .decimals = 5, .kind = Kind::Result},
    {.name = "Ppsi", .label = "Pressure (psi):", .decimals = 2, .kind = Kind::Result},
    {.name = "Plbperft", .label = "Pressure (lb/ft\u00b2):", .decimals = 2, .kind = Kind::Result},
};
// The viscosities need nine decimals to show anything useful: at sea level 0.000017894 N-s/m²
// would read 0.00002 with five.
constexpr Field Results2[] = {
    {.name = "PNperm", .label = "Pressure (N/m\u00b2):", .decimals = 2, .kind = Kind::Result},
    {.name = "SSmpers", .label = "Speed of Sound (m/s):", .decimals = 3, .kind = Kind::Result},
    {.name = "SSftpers", .label = "Speed of Sound (ft/s):", .decimals = 3, .kind = Kind::Result},
    {.name = "VNsperm", .label = "Viscosity (N-s/m\u00b2):", .decimals = 9, .kind = Kind::Result},
    {.name = "Vlbsperft", .label = "Viscosity (lb-s/ft\u00b2):", .decimals = 9, .kind = Kind::Result},
    {.name = "VPas", .label = "Viscosity (Pa-s):", .decimals = 9, .kind = Kind::Result},
    {.name = "DPNperm", .label = "Dynamic Pressure (N/m\u00b2):", .decimals = 5, .kind = Kind::Result},
    {.name = "DPlbperft", .label = "Dynamic Pressure (lb/ft\u00b2):", .decimals = 5, .kind = Kind::Result},
};
// Four rows only: the slot after them belongs to the turbulent coefficient in Notes, and Results4
// goes on below it.
constexpr Field Results3[] = {
    {.name = "MN", .label = "Mach Number:", .decimals = 4, .kind = Kind::Result},
    {.name = "CCp", .label = "Critical Cp:", .decimals = 0, .kind = Kind::Result},
    {.name = "VCp", .label = "Vacuum Cp:", .decimals = 0, .kind = Kind::Result},
    {.name = "LCf", .label = "Laminar Cf:", .decimals = 5, .kind = Kind::Result},
};
constexpr Field Results4[] = {
    {.name = "RN", .label = "Reynold's Number:", .decimals = 0, .kind = Kind::Result},
    {.name = "TAmpers", .label = "True Airspeed (m/s):", .decimals = 4, .kind = Kind::Result},
    {.name = "TAftpers", .label = "True Airspeed (ft/s):", .decimals = 4, .kind = Kind::Result},
};
// Shared grid of the results box. Eight rows fit: the last starts at 20 + 7 * 23 = 181 and ends at
// 202, inside the box's height of 204. A ninth row would need a taller box or a smaller step.
constexpr int Top = 20, Step = 23, Row = 21;
// Many labels in little room: the labels are a size smaller than the window's text.
const Column Columns[] = {
    {.parent = "AltitudeGroup", .rows = AltitudeRows, .top = 24, .step = 30, .height = 24, .fieldX = 94,
     .fieldWidth = 88, .labelX = 2, .labelWidth = 88, .labelPixels = 11},
    {.parent = "LengthGroup", .rows = LengthRows, .top = 24, .step = 30, .height = 24, .fieldX = 94,
     .fieldWidth = 88, .labelX = 2, .labelWidth = 88, .labelPixels = 11},
    {.parent = "SpeedGroup", .rows = SpeedRows, .top = 20, .step = 26, .height = 23, .fieldX = 148,
     .fieldWidth = 82, .labelX = 2, .labelWidth = 142, .labelPixels = 11},
    {.parent = "AirPropGroup", .rows = Results1, .top = Top, .step = Step, .height = Row, .fieldX = 106,
     .fieldWidth = 76, .labelX = 2, .labelWidth = 102, .labelPixels = 11},
    {.parent = "AirPropGroup", .rows = Results2, .top = Top, .step = Step, .height = Row, .fieldX = 338,
     .fieldWidth = 84, .labelX = 186, .labelWidth = 150, .labelPixels = 11},
    {.parent = "AirPropGroup", .rows = Results3, .top = Top, .step = Step, .height = Row, .fieldX = 544,
     .fieldWidth = 74, .labelX = 426, .labelWidth = 116, .labelPixels = 11},
    {.parent = "AirPropGroup", .rows = Results4, .top = Top + 5 * Step, .step = Step, .height = Row, .fieldX = 544,
     .fieldWidth = 74, .labelX = 426, .labelWidth = 116, .labelPixels = 11},
};
// Fills the fifth slot of the right-hand column, at 20 + 4 * 23 = 112, between Results3 and
// Results4. The x positions and widths repeat those of the two columns, so moving one means moving
// the others.
constexpr Note Notes[] = {
    {.name = "TCfLabel", .text = "Turbulent Cf:", .rect = {426, Top + 4 * Step, 116, Row}, .parent = "AirPropGroup",
     .align = Align::Right, .pixels = 11},
    // The turbulent coefficient: a text on white, right-aligned.
    {.name = "TCf", .text = "", .rect = {544, Top + 4 * Step, 74, Row}, .parent = "AirPropGroup",
     .colour = Colour::Black, .align = Align::Right, .background = Colour::White, .pixels = 11},
};

// Must follow the tables it refers to. The input rows are computed by a function that is not
// constexpr, so they are filled at program start; code running in another file's static
// initialisation must not count on their contents.
constexpr Design AirPropertiesDesign{.boxes = Boxes, .columns = Columns, .notes = Notes};

} // namespace air_properties_design

const design::Design &airPropertiesDesign()
{
    return air_properties_design::AirPropertiesDesign;
}

} // namespace velmar::science
