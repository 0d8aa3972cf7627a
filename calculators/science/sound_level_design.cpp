/*
 * Builds the design table of the sound-level window, from which soundDesign() serves both the
 * window and the logic's tests. The eight input fields are generated in a loop from the names,
 * units and decimals shared with the logic, and sorted into one column per group, while the boxes,
 * the intensity field and the notes are fixed tables. The builder joins both parts once, at the
 * first call.
 */
#include "calculators/science/sound_level.h"
#include "calculators/science/science_ranges.h"

#include "core/design_builder.h"

#include <vector>

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace sound_level_design {

using namespace design;

// The group boxes name Panel2 as their parent, so their rectangles are relative to the panel.
constexpr Box Boxes[] = {
    title("SoundTitle", "Sound Level", {8, 6, 490, 36}),
    panel("Panel2", {8, 48, 490, 334}),
    group("PowerGroup", " Power of Sound ", {8, 6, 232, 96}, "Panel2"),
    group("DistanceGroup", " Distance from Sound Source ", {248, 6, 234, 164}, "Panel2"),
    group("DecibelGroup", " Relative Sound Intensity ", {8, 108, 232, 96}, "Panel2"),
    group("GroupBox1", " Sound Intensity ", {8, 212, 474, 58}, "Panel2"),
};

struct Row {
    const char *label, *hint, *what;
};
// Indexed by SoundField, so the rows must keep the order of that enum; the array size leaves out
// the intensity, which has no input row.
constexpr Row Rows[SoundIntensity] = {
    {"Watts, W:", "Enter sound power in watts.", "Sound power (watts)"},
    {"Kilowatts, kW:", "Enter sound power in kilowatts.", "Sound power (kilowatts)"},
    {"Meters, m:", "Enter meters from sound source.", "Distance (meters)"},
    {"Kilometers, km:", "Enter kilometers from sound source.", "Distance (kilometers)"},
    {"Feet, ft.:", "Enter feet from sound source.", "Distance (feet)"},
    {"Yards, yd.:", "Enter yards from sound source.", "Distance (yards)"},
    {"decibels, dB:", "Enter relative sound intensity in decibels.", "Sound level (decibels)"},
    {"bels:", "Enter relative sound intensity in bels.", "Sound level (bels)"},
};
// The intensity is a Result field, set by soundTyped, and is therefore placed here instead of
// among the generated inputs.
constexpr Field Fields[] = {
    {.name = "WattsperMeterEdit", .parent = "GroupBox1", .label = "Watts per square meter, W/m\u00b2 :",
     .labelRect = {8, 24, 240, 24}, .rect = {256, 24, 130, 24}, .decimals = SoundDecimals[SoundIntensity],
     .kind = Kind::Result, .hint = "Calculated field."},
};
// The two notes fill the gap under the distance group, which ends at 6 + 164 = 170, and the second
// ends at 196 + 16 = 212, where the intensity box begins.
constexpr Note Notes[] = {
    {.name = "Label6", .text = "Enter two known values.", .rect = {248, 178, 234, 22}, .parent = "Panel2",
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label7", .text = "Clear between calculations.", .rect = {248, 196, 234, 16}, .parent = "Panel2",
     .colour = Colour::Blue, .align = Align::Centre},
};

const Builder &soundTable()
{
    // A function-local static is built on first use and lives until the program ends, so the
    // references handed out stay valid.
    static const Builder table = [] {
        Builder t;
        std::vector<Field> power, distance, level;
        for (int f = SoundWatts; f < SoundIntensity; ++f) {
            const SoundGroup g = soundGroupOf(SoundField(f));
            // The limit is chosen in the group's first unit and then divided by the field's unit,
            // so all fields of a group share one physical limit: 194 dB becomes 19.4 bels, and 1e9
            // W becomes 1e6 kW.
            const long double most = g == SoundGroup::Power      ? SoundMostWatts
                                     : g == SoundGroup::Distance ? SoundMostMeters
                                                                 : SoundMostDecibels;
            const auto [min, max] = outwardRange(0, most / SoundBaseUnits[f], SoundDecimals[f]);
            (g == SoundGroup::Power ? power : g == SoundGroup::Distance ? distance : level)
                .push_back({.name = SoundFieldNames[f], .label = Rows[f].label, .decimals = SoundDecimals[f],
                            .hint = Rows[f].hint, .min = min, .max = max, .what = Rows[f].what});
        }
        // Rows appear in the order the loop pushed them. With a top of 26 and a step of 32, the
        // fourth distance row starts at 122 and ends at 146, inside the group's height of 164; a
        // fifth would not fit.
        t.columns = {
            {.parent = "PowerGroup", .rows = t.rows(std::move(power)), .top = 26, .step = 32, .height = 24, .fieldX = 106,
             .fieldWidth = 116, .labelX = 6, .labelWidth = 96},
            {.parent = "DistanceGroup", .rows = t.rows(std::move(distance)), .top = 26, .step = 32, .height = 24, .fieldX = 108,
             .fieldWidth = 116, .labelX = 6, .labelWidth = 98},
            {.parent = "DecibelGroup", .rows = t.rows(std::move(level)), .top = 26, .step = 32, .height = 24, .fieldX = 106,
             .fieldWidth = 116, .labelX = 6, .labelWidth = 96},
        };
        t.finish({.boxes = Boxes, .fields = Fields, .notes = Notes});
        return t;
    }();
    return table;
}

} // namespace sound_level_design

const design::Design &soundDesign()
{
    return sound_level_design::soundTable().design();
}

} // namespace velmar::science
