/*
 * Lays out the sound absorption window as constant tables: framed boxes, free-standing fields and
 * three columns of unit fields, each field with its label, decimals, hint and, for inputs, the
 * range it accepts. Boxes and fields are tied together by name, through the parent strings. The
 * logic hangs on the order of the pressure fields, since their limits are looked up by position.
 * Everything is gathered in one Design, which the window's frame and the logic's tests both obtain
 * through atmosSoundDesign.
 */
#include "calculators/science/atmos_sound.h"
#include "calculators/science/science_ranges.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace atmos_sound_design {

using namespace design;

// Each rectangle is left, top, width, height: the pressure box spans 8 to 310 and the temperature
// box starts at 316. A renamed box must also be renamed in every .parent that points to it.
constexpr Box Boxes[] = {
    title("AtmosSoundTitlePanel", "Atmospheric Sound Absorption", {8, 6, 579, 32}),
    group("PressureGroup", " Air Pressure ", {8, 44, 302, 214}),
    group("TemperatureGroup", " Air Temperature (Ambient degrees) ", {316, 44, 271, 150}),
    group("HumidityGroup", " Relative Humidity ", {316, 198, 271, 60}),
    group("FrequencyGroup", " Frequency of Sound ", {8, 264, 302, 118}),
    group("SndAttGroup", " Sound Absorption (Attenuation) ", {316, 264, 271, 118}, nullptr, Colour::Blue),
};

// The most of a pressure unit (from AtmosPascals), widened to the field's decimals.
double mostPressure(AtmosField field)
{
    // The subtraction makes AtmosPascals entry 0 of AtmosPascalsPer, so this holds only for the
    // pressure fields, in the order of that table. Dividing by the pascals in one unit turns the
    // common limit into that unit.
    return outwardRange(0, AtmosMostPascals / AtmosPascalsPer[field - AtmosPascals], AtmosDecimals[field]).second;
}

const Field PressureRows[] = {
    {.name = "Pascals", .label = "Pascals (Pa):", .decimals = 2, .hint = "Enter air pressure in Pascals", .min = 0,
     .max = mostPressure(AtmosPascals)},
    {.name = "PSI", .label = "Pounds per square inch (psi):", .decimals = 2,
     .hint = "Enter air pressure in pounds per square inch", .min = 0, .max = mostPressure(AtmosPSI)},
    {.name = "Newton", .label = "Newtons per square meter (N/m\u00b2):", .decimals = 2,
     .hint = "Enter air pressure in  Newtons per square meter", .min = 0, .max = mostPressure(AtmosNewton)},
    {.name = "StandardAtm", .label = "Standard Atmospheres (atm):", .decimals = 6,
     .hint = "Enter air pressure in standard atmospheres", .min = 0, .max = mostPressure(AtmosStandardAtm)},
    {.name = "MetricAtm", .label = "Metric Atmospheres (atm):", .decimals = 6,
     .hint = "Enter air pressure in  metric atmospheres", .min = 0, .max = mostPressure(AtmosMetricAtm)},
    {.name = "Bar", .label = "Bars (b):", .decimals = 6, .hint = "Enter air pressure in bars", .min = 0,
     .max = mostPressure(AtmosBar)},
};
// The ranges describe one span in four scales: -273.15 C and -459.67 F are both absolute zero, and
// 100 C, 212 F and 671.67 R are one temperature. Change them together.
constexpr Field TemperatureRows[] = {
    {.name = "Celsius", .label = "Celsius (\u00b0C):", .decimals = 1, .hint = "Enter temperature in degrees Celsius",
     .min = -273.15, .max = 100},
    {.name = "Fahrenheit", .label = "Fahrenheit (\u00b0F):", .decimals = 1,
     .hint = "Enter temperature in degrees Fahrenheit", .min = -459.67, .max = 212},
    {.name = "Kelvin", .label = "Kelvin (\u00b0K):", .decimals = 1, .hint = "Enter temperature in degrees Kelvin",
     .min = 0, .max = double(AtmosMostKelvin)},
    {.name = "Rankine", .label = "Rankine (\u00b0R):", .decimals = 1, .hint = "Enter temperature in degrees Rankine",
     .min = 0, .max = 671.67},
};
constexpr Field FrequencyRows[] = {
    {.name = "Hz", .label = "Hertz (Hz):", .decimals = 1, .hint = "Enter sound frequency in Hertz", .min = 0,
     .max = double(AtmosMostHertz)},
    {.name = "GHz", .label = "Gigahertz (GHz):", .decimals = 9, .hint = "Enter sound frequency in gigahertz",
     .min = 0, .max = double(AtmosMostHertz / 1e9L)},
    {.name = "MHz", .label = "Megahertz (MHz):", .decimals = 6, .hint = "Enter sound frequency in megahertz",
     .min = 0, .max = double(AtmosMostHertz / 1e6L)},
};
constexpr Field Fields[] = {
    {.name = "RH", .parent = "HumidityGroup", .label = "Percent (%):", .labelRect = {6, 24, 128, 24},
     .rect = {138, 24, 124, 24}, .decimals = 2, .hint = "Enter relative humidity in percent", .min = 0, .max = 100},
    {.name = "dBperKm", .parent = "SndAttGroup", .label = "Decibels per kilometer (dB/km):",
     .labelRect = {8, 18, 268, 20}, .rect = {8, 38, 160, 24}, .decimals = 8, .kind = Kind::Result,
     .hint = "Read sound absorption in decibels per kilometer"},
    {.name = "dBperMi", .parent = "SndAttGroup", .label = "Decibels per international mile (dB/mi.):",
     .labelRect = {8, 64, 268, 20}, .rect = {8, 84, 160, 24}, .decimals = 8, .kind = Kind::Result,
     .hint = "Read sound absorption in decibels per international mile"},
};
// Rows start at .top and follow every .step: the sixth pressure row begins at 22 + 5 * 31 = 177
// and ends at 201, inside the box's height of 214. A seventh would end at 232, so the box would
// have to grow.
const Column Columns[] = {
    {.parent = "PressureGroup", .rows = PressureRows, .top = 22, .step = 31, .height = 24, .fieldX = 214,
     .fieldWidth = 82, .labelX = 2, .labelWidth = 210},
    {.parent = "TemperatureGroup", .rows = TemperatureRows, .top = 22, .step = 31, .height = 24, .fieldX = 138,
     .fieldWidth = 124, .labelX = 6, .labelWidth = 128},
    {.parent = "FrequencyGroup", .rows = FrequencyRows, .top = 22, .step = 31, .height = 24, .fieldX = 160,
     .fieldWidth = 134, .labelX = 4, .labelWidth = 152},
};

// It can be constexpr only because it refers to the arrays without reading them; PressureRows gets
// its limits from function calls.
constexpr Design AtmosSoundDesign{.boxes = Boxes, .fields = Fields, .columns = Columns};

} // namespace atmos_sound_design

const design::Design &atmosSoundDesign()
{
    return atmos_sound_design::AtmosSoundDesign;
}

} // namespace velmar::science
