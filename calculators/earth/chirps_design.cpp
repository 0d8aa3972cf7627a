#include "calculators/earth/chirps.h"

namespace velmar::earth {

namespace chirps_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Cricket Chirps", {8, 6, 472, 34}),
    panel("Panel1", {8, 46, 472, 52}),
    panel("Panel2", {8, 106, 472, 176}),
};

constexpr Field ResultRows[] = {
    {.name = "DF", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees F",
     .unit = "degrees Fahrenheit, \u00b0F"},
    {.name = "DC", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees C",
     .unit = "degrees Celsius, \u00b0C"},
    {.name = "DK", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees K", .unit = "kelvin, K"},
    {.name = "DR", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees Rankine",
     .unit = "degrees Rankine, \u00b0R"},
    {.name = "DRm", .decimals = 0, .kind = Kind::Result, .hint = "Read air temperature in degrees Reaumur",
     .unit = "degrees R\u00e9aumur, \u00b0R\u00e9"},
};

constexpr Column Columns[] = {
    {.parent = "Panel2", .rows = ResultRows, .top = 30, .step = 26, .height = 22, .fieldX = 120, .fieldWidth = 70,
     .unitX = 198, .unitWidth = 230},
};

constexpr Note Notes[] = {
    {.name = "Label1", .text = "Cricket chirps per 15 seconds", .rect = {110, 14, 300, 24}, .parent = "Panel1"},
    {.name = "Label3", .text = "Converts To", .rect = {8, 6, 456, 20}, .parent = "Panel2", .colour = Colour::Red,
     .align = Align::Centre},
    // Stands only while it has something to say.
    {.name = "WarningLabel", .text = "", .rect = {4, 158, 464, 16}, .parent = "Panel2", .colour = Colour::Red,
     .align = Align::Centre, .background = Colour::Black, .shownWithText = true},
};

// The count is typed or stepped by the arrows; -1 is reachable so that stepping
// down from 0 shows the warning again.
constexpr Control Controls[] = {
    SpinBox{.name = "ChirpSpin", .parent = "Panel1", .rect = {12, 14, 88, 24}, .min = -1,
            .max = ChirpMaximum, .value = ChirpStart, .hint = "Enter cricket chirps in 15 seconds",
            .what = "Cricket chirps per 15 seconds"},
};

constexpr Design Table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls};

} // namespace chirps_design

const design::Design &chirpDesign()
{
    return chirps_design::Table;
}

} // namespace velmar::earth
