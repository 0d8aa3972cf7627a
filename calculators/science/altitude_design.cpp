#include "calculators/science/altitude.h"
#include "calculators/science/science_ranges.h"

#include "core/design_builder.h"

#include <array>
#include <vector>

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace altitude_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Altitude/Atmospheric Pressure", {8, 6, 573, 36}),
    panel("Panel2", {8, 48, 573, 342}),
    group("PressGroup", " Atmospheric Pressure ", {6, 4, 292, 198}, "Panel2", Colour::Design, Colour::ListColour),
    group("AltitudeGroup", " Altitude ", {6, 206, 292, 126}, "Panel2", Colour::Design, Colour::ListColour),
    group("TempGroup", " Calculated Air Temperature ", {304, 4, 263, 76}, "Panel2"),
    group("CorrectionGroup", " Altimeter Setting ", {304, 84, 263, 248}, "Panel2"),
    group("StationCorrGroup", " Station Pressure ", {6, 18, 251, 92}, "CorrectionGroup"),
    group("TempCorrGroup", " Altitude of Station", {6, 112, 251, 92}, "CorrectionGroup"),
};

// In unit order (PressureUnit, AltitudeUnit, StationPressureUnit, StationAltitudeUnit).
struct Row {
    const char *hint, *unit, *what;
};
constexpr Row PressureRows[PressureCount] = {
    {"Enter pressure in inches of mercury", "inches of mercury, \"Hg", "Pressure (inches of mercury)"},
    {"Enter pressure in millimeters of mercury", "millimeters of mercury, mm Hg", "Pressure (millimeters of mercury)"},
    {"Enter pressure in millibars", "millibars, mb", "Pressure (millibars)"},
    {"Enter pressure in Pascals", "Pascals, Pa", "Pressure (Pascals)"},
    {"Enter pressure in psi", "pounds per square inch, psi", "Pressure (pounds per square inch)"},
    {"Enter pressure in hectoPascals", "hectoPascals, hPa", "Pressure (hectoPascals)"},
    {"Enter pressure in atmospheres", "atmospheres, atm", "Pressure (atmospheres)"},
};
constexpr Row AltitudeRows[AltitudeCount] = {
    {"Enter altitude in feet", "feet, ft", "Altitude (feet)"},
    {"Enter altitude in meters", "meters, m", "Altitude (meters)"},
    {"Enter altitude in miles", "miles, mi", "Altitude (miles)"},
    {"Enter altitude in kilometers", "kilometers, km", "Altitude (kilometers)"},
};
constexpr Row StationPressureRows[3] = {
    {"Enter station pressure in inches of mercury", "inches of mercury, \"Hg", "Station pressure (inches of mercury)"},
    {"Enter station pressure in hectoPascals", "hectoPascals, hPa", "Station pressure (hectoPascals)"},
    {"Enter station pressure in millibars", "millibars, mb", "Station pressure (millibars)"},
};
constexpr Row StationAltitudeRows[3] = {
    {"Enter station altitude in feet", "feet, ft", "Station altitude (feet)"},
    {"Enter station altitude in meters", "meters, m", "Station altitude (meters)"},
    {"Enter station altitude in miles", "miles, mi", "Station altitude (miles)"},
};
constexpr Field TemperatureRows[] = {
    {.name = "TempF", .decimals = TemperatureDecimals, .kind = Kind::Result,
     .hint = "Read air temperature in degrees F", .unit = "degrees Fahrenheit, °F"},
    {.name = "TempC", .decimals = TemperatureDecimals, .kind = Kind::Result,
     .hint = "Read air temperature in degrees C", .unit = "degrees Celsius, °C"},
};
constexpr Field Fields[] = {
    {.name = "AltSet", .parent = "CorrectionGroup", .rect = {14, 214, 84, 22}, .decimals = AltimeterDecimals,
     .kind = Kind::Result, .hint = "Read altimeter setting in millibars (hectoPascals)", .unit = "millibars, mb",
     .unitRect = {104, 214, 140, 22}},
};

// Input rows of one group: its names, decimals, texts and range in each unit (the
// range in the group's first unit times `per`, which turns one of that unit into
// the first).
// `start`: the value the fields start at (outside the range: empty).
template <std::size_t N>
std::span<const Field> rowsOf(Builder &b, const std::array<const char *, N> &names, const std::array<int, N> &decimals,
                              const Row (&texts)[N], long double low, long double high, const long double *per,
                              double start)
{
    std::vector<Field> rows;
    for (std::size_t i = 0; i < N; ++i) {
        const auto [min, max] = outwardRange(low / per[i], high / per[i], decimals[i]);
        rows.push_back({.name = names[i], .decimals = decimals[i], .hint = texts[i].hint, .unit = texts[i].unit,
                        .min = min, .max = max, .start = start, .what = texts[i].what});
    }
    return b.rows(std::move(rows));
}

const Builder &altitudeTable()
{
    static const Builder table = [] {
        Builder t;
        // The altitudes from -5 km to 32 km and the pressures of those altitudes.
        const long double lowFeet = LowestMeters / 0.3048L, highFeet = HighestMeters / 0.3048L;
        const long double lowPa = pressureAtAltitude(highFeet) * 100, highPa = pressureAtAltitude(lowFeet) * 100;
        // The altitudes start at 0; the pressures empty (0 is no pressure of the atmosphere).
        const auto pressures =
            rowsOf(t, PressureFields, PressureDecimals, PressureRows, lowPa, highPa, PascalsPer.data(), NoLimit);
        const auto altitudes =
            rowsOf(t, AltitudeFields, AltitudeDecimals, AltitudeRows, lowFeet, highFeet, FeetPer.data(), 0);
        const long double stationPa[] = {PascalsPer[0], 100, 100};
        const auto stationPressures = rowsOf(t, StationPressureFields, StationPressureDecimals, StationPressureRows,
                                             lowPa, highPa, stationPa, NoLimit);
        const long double stationFeet[] = {1, FeetPer[1], FeetPer[2]};
        const auto stationAltitudes = rowsOf(t, StationAltitudeFields, StationAltitudeDecimals, StationAltitudeRows,
                                             lowFeet, highFeet, stationFeet, 0);
        // Each group is a column of fields, each followed by its unit label.
        t.columns = {
            {.parent = "PressGroup", .rows = pressures, .top = 20, .step = 25, .height = 22, .fieldX = 8,
             .fieldWidth = 84, .unitX = 98, .unitWidth = 190},
            {.parent = "AltitudeGroup", .rows = altitudes, .top = 22, .step = 25, .height = 22, .fieldX = 8,
             .fieldWidth = 84, .unitX = 98, .unitWidth = 190},
            {.parent = "TempGroup", .rows = TemperatureRows, .top = 22, .step = 25, .height = 22, .fieldX = 8,
             .fieldWidth = 84, .unitX = 98, .unitWidth = 161},
            {.parent = "StationCorrGroup", .rows = stationPressures, .top = 16, .step = 25, .height = 22,
             .fieldX = 8, .fieldWidth = 84, .unitX = 98, .unitWidth = 149},
            {.parent = "TempCorrGroup", .rows = stationAltitudes, .top = 16, .step = 25, .height = 22, .fieldX = 8,
             .fieldWidth = 84, .unitX = 98, .unitWidth = 149},
        };
        t.finish({.boxes = Boxes, .fields = Fields, .readsRounded = true});
        return t;
    }();
    return table;
}

} // namespace altitude_design

const design::Design &altitudeDesign()
{
    return altitude_design::altitudeTable().design();
}

} // namespace velmar::science
