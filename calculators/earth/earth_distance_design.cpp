#include "calculators/earth/earth_distance.h"

namespace velmar::earth {

namespace earth_distance_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Title", "Earth Distance", {8, 6, 609, 30}),
    panel("Panel2", {8, 42, 609, 292}),
    group("FromGroup", " `From\u00b4 Location ", {6, 4, 296, 120}, "Panel2"),
    group("ToGroup", " `To\u00b4 Location ", {306, 4, 297, 120}, "Panel2"),
    group("DistanceGroup", " Distance ", {412, 130, 191, 56}, "Panel2"),
    group("HeadingGroup", " Heading ", {412, 190, 191, 56}, "Panel2"),
};

constexpr Field Fields[] = {
    {.name = "FromLongDeg", .parent = "FromGroup", .label = "Longitude:", .labelRect = {4, 28, 72, 24},
     .rect = {78, 28, 46, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees longitude",
     .unit = "\u00b0", .unitRect = {126, 28, 8, 24},
     .min = 0, .max = MostLongitude, .what = "From degrees longitude"},
    {.name = "FromLongMin", .parent = "FromGroup", .rect = {136, 28, 42, 24}, .decimals = 0, .maxLength = 3,
     .hint = "Enter minutes longitude", .unit = "\u00b4", .unitRect = {180, 28, 8, 24},
     .min = 0, .max = MostMinutes, .what = "From minutes longitude"},
    {.name = "FromLatDeg", .parent = "FromGroup", .label = "Latitude:", .labelRect = {4, 66, 72, 24},
     .rect = {78, 66, 46, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {126, 66, 8, 24},
     .min = 0, .max = MostLatitude, .what = "From degrees latitude"},
    {.name = "FromLatMin", .parent = "FromGroup", .rect = {136, 66, 42, 24}, .decimals = 0, .maxLength = 3,
     .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {180, 66, 8, 24},
     .min = 0, .max = MostMinutes, .what = "From minutes latitude"},
    {.name = "ToLongDeg", .parent = "ToGroup", .label = "Longitude:", .labelRect = {4, 28, 72, 24},
     .rect = {78, 28, 46, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees longitude",
     .unit = "\u00b0", .unitRect = {126, 28, 8, 24},
     .min = 0, .max = MostLongitude, .what = "To degrees longitude"},
    {.name = "ToLongMin", .parent = "ToGroup", .rect = {136, 28, 42, 24}, .decimals = 0, .maxLength = 3,
     .hint = "Enter minutes longitude", .unit = "\u00b4", .unitRect = {180, 28, 8, 24},
     .min = 0, .max = MostMinutes, .what = "To minutes longitude"},
    {.name = "ToLatDeg", .parent = "ToGroup", .label = "Latitude:", .labelRect = {4, 66, 72, 24},
     .rect = {78, 66, 46, 24}, .decimals = 0, .maxLength = 3, .hint = "Enter degrees latitude",
     .unit = "\u00b0", .unitRect = {126, 66, 8, 24},
     .min = 0, .max = MostLatitude, .what = "To degrees latitude"},
    {.name = "ToLatMin", .parent = "ToGroup", .rect = {136, 66, 42, 24}, .decimals = 0, .maxLength = 3,
     .hint = "Enter minutes latitude", .unit = "\u00b4", .unitRect = {180, 66, 8, 24},
     .min = 0, .max = MostMinutes, .what = "To minutes latitude"},
    {.name = "DistanceEdit", .parent = "DistanceGroup", .rect = {8, 22, 84, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Distance calculated for longitudes and latitudes shown."},
    {.name = "HeadingEdit", .parent = "HeadingGroup", .rect = {8, 22, 84, 24}, .decimals = 1, .kind = Kind::Result,
     .unit = "degrees", .unitRect = {98, 22, 86, 24}},
};

// Degrees and minutes together name a point on the globe: a latitude of at
// most 90 degrees, a longitude of at most 180.
constexpr Check Checks[] = {
    {.fields = {"FromLatDeg", "FromLatMin"},
     .holds = [](const Sheet &s) { return *s["FromLatDeg"] + *s["FromLatMin"] / 60 <= MostLatitude; },
     .message = "The From latitude (From degrees latitude and From minutes latitude) cannot be more than 90\u00b0."},
    {.fields = {"FromLongDeg", "FromLongMin"},
     .holds = [](const Sheet &s) { return *s["FromLongDeg"] + *s["FromLongMin"] / 60 <= MostLongitude; },
     .message = "The From longitude (From degrees longitude and From minutes longitude) cannot be more than 180\u00b0."},
    {.fields = {"ToLatDeg", "ToLatMin"},
     .holds = [](const Sheet &s) { return *s["ToLatDeg"] + *s["ToLatMin"] / 60 <= MostLatitude; },
     .message = "The To latitude (To degrees latitude and To minutes latitude) cannot be more than 90\u00b0."},
    {.fields = {"ToLongDeg", "ToLongMin"},
     .holds = [](const Sheet &s) { return *s["ToLongDeg"] + *s["ToLongMin"] / 60 <= MostLongitude; },
     .message = "The To longitude (To degrees longitude and To minutes longitude) cannot be more than 180\u00b0."},
};

constexpr Note Notes[] = {
    {.name = "DistLabel", .text = "Kilometers", .rect = {98, 22, 90, 24}, .parent = "DistanceGroup"},
};

// The sides, one click each; the index is what the logic reads (0: E or N).
constexpr Item FromEastWest[] = {
    {.name = "FromLongRadioE", .caption = "E", .hint = "Select east or west longitude"},
    {.name = "FromLongRadioW", .caption = "W", .hint = "Select east or west longitude"},
};
constexpr Item FromNorthSouth[] = {
    {.name = "FromLatRadioN", .caption = "N", .hint = "Select north or south latitude"},
    {.name = "FromLatRadioS", .caption = "S", .hint = "Select north or south latitude"},
};
constexpr Item ToEastWest[] = {
    {.name = "ToLongRadioE", .caption = "E", .hint = "Select east or west longitude"},
    {.name = "ToLongRadioW", .caption = "W", .hint = "Select east or west longitude"},
};
constexpr Item ToNorthSouth[] = {
    {.name = "ToLatRadioN", .caption = "N", .hint = "Select north or south latitude"},
    {.name = "ToLatRadioS", .caption = "S", .hint = "Select north or south latitude"},
};
constexpr const char *UnitItems[] = {"Kilometers", "Miles", "Nautical Miles"};

constexpr Control Controls[] = {
    RadioGroup{.name = "FromLongRadio", .parent = "FromGroup", .rect = {192, 14, 98, 38},
               .buttons = FromEastWest, .layout = Layout::TwoColumns},
    RadioGroup{.name = "FromLatRadio", .parent = "FromGroup", .rect = {192, 52, 98, 38},
               .buttons = FromNorthSouth, .layout = Layout::TwoColumns},
    RadioGroup{.name = "ToLongRadio", .parent = "ToGroup", .rect = {192, 14, 98, 38},
               .buttons = ToEastWest, .layout = Layout::TwoColumns},
    RadioGroup{.name = "ToLatRadio", .parent = "ToGroup", .rect = {192, 52, 98, 38},
               .buttons = ToNorthSouth, .layout = Layout::TwoColumns},
    // The places in columns across, scrolled sideways.
    List{.name = "EarthLocList", .parent = "Panel2", .rect = {6, 130, 400, 156},
         .hint = "Select item for data paste.", .columns = FittedColumns},
    Choice{.name = "UnitCombo", .parent = "Panel2", .rect = {412, 256, 191, 26},
           .items = UnitItems, .hint = "Select distance units.", .setting = {"Earth", "EarthUnit"}},
};

constexpr Button Buttons[] = {
    {.name = "FromPasteBtn", .caption = "&From", .rect = {78, 92, 100, 24}, .parent = "FromGroup"},
    {.name = "ToPasteBtn", .caption = "&To", .rect = {78, 92, 100, 24}, .parent = "ToGroup"},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls,
                       .checks = Checks};

} // namespace earth_distance_design

const design::Design &earthDistanceDesign()
{
    return earth_distance_design::Table;
}

} // namespace velmar::earth
