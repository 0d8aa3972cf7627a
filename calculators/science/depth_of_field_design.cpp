/*
 * Describes the depth of field window as tables: nested boxes, four input fields, three choice
 * lists, eight read-only results and their unit labels. The lists take their entries from the
 * tables the calculation uses, so a chosen position means the same thing on screen and in the
 * formulas. depthOfFieldDesign hands out the finished design, and the control names in it are the
 * ones the logic uses to read and write the sheet.
 */
#include "calculators/science/depth_of_field.h"
#include "calculators/science/science_ranges.h"

#include <array>

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace depth_of_field_design {

using namespace design;

// A box with a parent is placed relative to it: FormatGroup at 8, 6 lies inside Panel2, which
// itself starts at 8, 44. Moving the panel therefore moves its five groups and their contents.
constexpr Box Boxes[] = {
    title("DepthofFieldTitle", "Depth of Field", {8, 6, 528, 32}),
    panel("Panel2", {8, 44, 528, 152}),
    group("FormatGroup", " Format of Negative ", {8, 6, 164, 56}, "Panel2"),
    group("FocalGroup", " Focal Length of Lens ", {180, 6, 164, 56}, "Panel2"),
    group("AperGroup", " Aperture ", {352, 6, 164, 56}, "Panel2"),
    group("DistanceGroup", " Distance to Subject ", {8, 68, 226, 78}, "Panel2"),
    group("DigitalGroup", " Digital Camera Focal Length ", {242, 68, 278, 78}, "Panel2"),
    group("HyperGroup", " Hyperfocal Distance ", {8, 202, 260, 60}),
    group("NearGroup", " Near Limit of Acceptable Sharpness ", {276, 202, 260, 60}),
    group("FarGroup", " Far Limit of Acceptable Sharpness ", {8, 268, 260, 60}),
    group("DepthGroup", " Depth of Field ", {276, 268, 260, 60}),
};

// Both distance fields share one limit, kept in metres. 10000 / 0.3048 is 32808.39895 ft, which
// widens to 32808.4 at one decimal; without the widening, the feet shown for exactly 10 km would
// be out of range. The two focal lengths start at 1 mm, which keeps zero out of the division that
// forms the multiplier.
const Field Fields[] = {
    {.name = "DSFEnter", .parent = "DistanceGroup", .label = "Feet, ft.:", .labelRect = {6, 20, 90, 24},
     .rect = {96, 20, 120, 24}, .decimals = DofFeetDecimals, .min = 0,
     .max = outwardRange(0, DofMostMeters / 0.3048L, DofFeetDecimals).second, .what = "Distance to subject (feet)"},
    {.name = "DSMEnter", .parent = "DistanceGroup", .label = "Meters, m:", .labelRect = {6, 48, 90, 24},
     .rect = {96, 48, 120, 24}, .decimals = DofMetersDecimals, .min = 0, .max = DofMostMeters,
     .what = "Distance to subject (meters)"},
    {.name = "LMFAFLEnter", .parent = "DigitalGroup", .label = "Actual Lens Focal Length:",
     .labelRect = {2, 20, 196, 24}, .rect = {200, 20, 48, 24}, .decimals = DofDigitalDecimals, .unit = "mm",
     .unitRect = {250, 20, 24, 24}, .min = DofShortestFocal, .max = DofLongestFocal,
     .setting = {"Location", "LMFAFLEnter"}, .what = "Actual lens focal length (mm)"},
    {.name = "LMFEFLEnter", .parent = "DigitalGroup", .label = "Equivalent Lens Focal Length:",
     .labelRect = {2, 48, 196, 24}, .rect = {200, 48, 48, 24}, .decimals = DofDigitalDecimals, .unit = "mm",
     .unitRect = {250, 48, 24, 24}, .min = DofShortestFocal, .max = DofLongestFocal,
     .setting = {"Location", "LMFEFLEnter"}, .what = "Equivalent lens focal length (mm)"},
};

// The three lists' entries.
template <std::size_t N>
constexpr std::array<const char *, N> entryTexts(const std::array<DofEntry, N> &entries)
{
    // The lists want bare texts while the tables pair each text with a value, so the pointers are
    // copied out. They point to string literals, which last for the whole program. N is deduced,
    // so a longer table needs no change here.
    std::array<const char *, N> texts{};
    // Keeps the order of the table, since the calculation uses the selected position as its index.
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = entries[i].text;
    return texts;
}
// These read tables defined in another source file, where start-up order is not fixed in general.
// It works because those tables hold constants only and are therefore filled before any run-time
// initialiser; an entry computed at start-up would break that.
const auto FormatTexts = entryTexts(DofFormats);
const auto FocalTexts = entryTexts(DofFocalLengths);
const auto ApertureTexts = entryTexts(DofApertures);

// The results: a feet and a metres text in each group (read-only, right-aligned).
const Control Controls[] = {
    Choice{.name = "FormatBox", .parent = "FormatGroup", .rect = {8, 22, 148, 26},
           .items = FormatTexts},
    Choice{.name = "FocalBox", .parent = "FocalGroup", .rect = {8, 22, 148, 26},
           .items = FocalTexts},
    Choice{.name = "AperBox", .parent = "AperGroup", .rect = {8, 22, 148, 26},
           .items = ApertureTexts},
    Line{.name = "HDFEnter", .parent = "HyperGroup", .rect = {8, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "HDMEnter", .parent = "HyperGroup", .rect = {134, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "NLFEnter", .parent = "NearGroup", .rect = {8, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "NLMEnter", .parent = "NearGroup", .rect = {134, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "FLFEnter", .parent = "FarGroup", .rect = {8, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "FLMEnter", .parent = "FarGroup", .rect = {134, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "DofFFEnter", .parent = "DepthGroup", .rect = {8, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
    Line{.name = "DofFMEnter", .parent = "DepthGroup", .rect = {134, 24, 90, 24}, .readOnly = true,
         .align = Align::Right},
};

// The units after the result texts.
constexpr Note Notes[] = {
    {.name = "HDFUnit", .text = "ft.", .rect = {102, 24, 26, 24}, .parent = "HyperGroup"},
    {.name = "HDMUnit", .text = "m", .rect = {228, 24, 26, 24}, .parent = "HyperGroup"},
    {.name = "NLFUnit", .text = "ft.", .rect = {102, 24, 26, 24}, .parent = "NearGroup"},
    {.name = "NLMUnit", .text = "m", .rect = {228, 24, 26, 24}, .parent = "NearGroup"},
    {.name = "FLFUnit", .text = "ft.", .rect = {102, 24, 26, 24}, .parent = "FarGroup"},
    {.name = "FLMUnit", .text = "m", .rect = {228, 24, 26, 24}, .parent = "FarGroup"},
    {.name = "DofFFUnit", .text = "ft.", .rect = {102, 24, 26, 24}, .parent = "DepthGroup"},
    {.name = "DofFMUnit", .text = "m", .rect = {228, 24, 26, 24}, .parent = "DepthGroup"},
};

// Holds references to the arrays, not copies, which is why it can be constexpr although Fields and
// Controls are merely const. The result names in Controls must match DofResultFields in
// depth_of_field.cpp, as dofCompute finds its targets by name.
constexpr Design DepthOfFieldDesign{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls};

} // namespace depth_of_field_design

const design::Design &depthOfFieldDesign()
{
    // The design is a namespace-scope constant, so the reference stays valid for the life of the
    // program.
    return depth_of_field_design::DepthOfFieldDesign;
}

} // namespace velmar::science
