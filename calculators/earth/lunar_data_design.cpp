#include "calculators/earth/lunar_data.h"
#include "calculators/earth/earth_distance.h"

namespace velmar::earth {

namespace lunar_data_design {

using namespace design;

constexpr Box Boxes[] = {
    group("MoonShineBox", " Moon Phase ", {8, 4, 130, 124}),
    group("HistoryGroup", " History ", {8, 134, 310, 110}),
    group("DistanceGroup", " Distance ", {8, 246, 310, 152}),
    group("RiseSetGroup", " Rise/Set ", {326, 134, 306, 96}),
    group("EquinoxGroup", " Equinox ", {326, 232, 306, 44}),
    group("SolsticeGroup", " Solstice ", {326, 278, 306, 44}),
};

// Degrees and minutes of arc; a longitude beyond 180 or a latitude beyond 90
// degrees is no place on the globe, whatever the minutes.
constexpr Field Fields[] = {
    {.name = "MoonLong", .label = "Longitude:", .labelRect = {146, 72, 60, 22}, .rect = {208, 72, 40, 22},
     .decimals = 0, .maxLength = 3, .unit = "\u00B0", .unitRect = {250, 72, 10, 22}, .min = 0,
     .max = MostLongitude, .what = "Longitude degrees"},
    {.name = "MoonLongMin", .rect = {262, 72, 40, 22}, .decimals = 0, .maxLength = 3, .unit = "'",
     .unitRect = {304, 72, 10, 22}, .min = 0, .max = MostMinutes, .what = "Longitude minutes"},
    {.name = "MoonLat", .label = "Latitude:", .labelRect = {146, 110, 60, 22}, .rect = {208, 110, 40, 22},
     .decimals = 0, .maxLength = 3, .unit = "\u00B0", .unitRect = {250, 110, 10, 22}, .min = 0,
     .max = MostLatitude, .what = "Latitude degrees"},
    {.name = "MoonLatMin", .rect = {262, 110, 40, 22}, .decimals = 0, .maxLength = 3, .unit = "'",
     .unitRect = {304, 110, 10, 22}, .min = 0, .max = MostMinutes, .what = "Latitude minutes"},
};

// Degrees and minutes together name a place on the globe.
constexpr Check Checks[] = {
    {.fields = {"MoonLong", "MoonLongMin"},
     .holds = [](const Sheet &s) { return *s["MoonLong"] + *s["MoonLongMin"] / 60 <= MostLongitude; },
     .message = "The longitude (Longitude degrees and Longitude minutes) cannot be more than 180\u00b0."},
    {.fields = {"MoonLat", "MoonLatMin"},
     .holds = [](const Sheet &s) { return *s["MoonLat"] + *s["MoonLatMin"] / 60 <= MostLatitude; },
     .message = "The latitude (Latitude degrees and Latitude minutes) cannot be more than 90\u00b0."},
};

// The sides, one click each (the index is what is kept: West 0, East 1; North 0, South 1).
constexpr Item WestEast[] = {
    {.name = "EastWestGroupWest", .caption = "West", .hint = "West or east longitude"},
    {.name = "EastWestGroupEast", .caption = "East", .hint = "West or east longitude"},
};
constexpr Item NorthSouth[] = {
    {.name = "NorthSouthGroupNorth", .caption = "North", .hint = "North or south latitude"},
    {.name = "NorthSouthGroupSouth", .caption = "South", .hint = "North or south latitude"},
};
constexpr const char *DisplayItems[] = {"Julian", "Standard", "Universal"};

constexpr Control Controls[] = {
    // Wide enough for the longest long date (a Wednesday in September).
    Date{.name = "MoonDate", .rect = {182, 6, 200, 24}, .hint = "Select or enter a date.",
         .earliest = "1583-01-01"},
    Time{.name = "MoonTime", .rect = {386, 6, 88, 24}, .hint = "Set the time."},
    Choice{.name = "DisplayDropDown", .label = "Time display:",
           .labelRect = {476, 6, 70, 24}, .rect = {548, 6, 84, 24}, .items = DisplayItems, .index = 2},
    RadioGroup{.name = "EastWestGroup", .rect = {318, 57, 134, 38}, .buttons = WestEast,
               .layout = Layout::TwoColumns},
    RadioGroup{.name = "NorthSouthGroup", .rect = {318, 95, 134, 38}, .buttons = NorthSouth,
               .layout = Layout::TwoColumns},
};

constexpr Note Notes[] = {
    {.name = "MoonDateLabel", .text = "Date:", .rect = {146, 6, 34, 24}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "EarthLocListLabel", .text = "Location:", .rect = {146, 34, 60, 24}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "PhaseLabel", .text = "0% = New, 100% = Full", .rect = {4, 90, 122, 28}, .parent = "MoonShineBox", .colour = Colour::ConversionText, .align = Align::Centre},
    {.name = "JulDateLabel", .text = "Julian:", .rect = {460, 42, 56, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "JulDate", .text = "", .rect = {518, 42, 114, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "UnivDateLabel", .text = "Universal:", .rect = {460, 62, 60, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "UnivDate", .text = "", .rect = {470, 80, 162, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonAgeLabel", .text = "Age:", .rect = {460, 102, 36, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonAge", .text = "", .rect = {498, 102, 134, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLNMLabel", .text = "Last New Moon:", .rect = {6, 16, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLNM", .text = "", .rect = {108, 16, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHIstFQLabel", .text = "First Quarter:", .rect = {6, 29, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHIstFQ", .text = "", .rect = {108, 29, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistFMLabel", .text = "Full Moon:", .rect = {6, 42, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistFM", .text = "", .rect = {108, 42, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLQLabel", .text = "Last Quarter:", .rect = {6, 55, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLQ", .text = "", .rect = {108, 55, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistNNMLabel", .text = "Next New Moon:", .rect = {6, 68, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistNNM", .text = "", .rect = {108, 68, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunLastLabel", .text = "Lunation (Last):", .rect = {6, 81, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunLast", .text = "", .rect = {108, 81, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunNextLabel", .text = "Lunation (Next):", .rect = {6, 94, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunNext", .text = "", .rect = {108, 94, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistKmLabel", .text = "Moon, km.:", .rect = {6, 16, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistKm", .text = "", .rect = {108, 16, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistMiLabel", .text = "Moon, mi.:", .rect = {6, 29, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistMi", .text = "", .rect = {108, 29, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistERLabel", .text = "Moon, earth radii:", .rect = {6, 42, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistER", .text = "", .rect = {108, 42, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistSubLabel", .text = "Moon Subtends:", .rect = {6, 55, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistSub", .text = "", .rect = {108, 55, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistKmLabel", .text = "Sun, km.:", .rect = {6, 68, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistKm", .text = "", .rect = {108, 68, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistMiLabel", .text = "Sun, mi.:", .rect = {6, 81, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistMi", .text = "", .rect = {108, 81, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistAULabel", .text = "Sun, AU:", .rect = {6, 94, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistAU", .text = "", .rect = {108, 94, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistSubLabel", .text = "Sun Subtends:", .rect = {6, 107, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistSub", .text = "", .rect = {108, 107, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonRiseLabel", .text = "Moon Rise:", .rect = {6, 16, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonRise", .text = "", .rect = {98, 16, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonTransitLabel", .text = "Moon Transit:", .rect = {6, 29, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonTransit", .text = "", .rect = {98, 29, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonSetLabel", .text = "Moon Set:", .rect = {6, 42, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonSet", .text = "", .rect = {98, 42, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunRiseLabel", .text = "Sun Rise:", .rect = {6, 55, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunRise", .text = "", .rect = {98, 55, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunTransitLabel", .text = "Sun Transit:", .rect = {6, 68, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunTransit", .text = "", .rect = {98, 68, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunSetLabel", .text = "Sun Set:", .rect = {6, 81, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunSet", .text = "", .rect = {98, 81, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SpringEquinoxLabel", .text = "Spring:", .rect = {6, 16, 90, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SpringEquinox", .text = "", .rect = {98, 16, 202, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "AutumnEquinoxLabel", .text = "Autumn:", .rect = {6, 29, 90, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "AutumnEquinox", .text = "", .rect = {98, 29, 202, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SummerSolsticeLabel", .text = "Summer:", .rect = {6, 16, 90, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SummerSolstice", .text = "", .rect = {98, 16, 202, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "WinterSolsticeLabel", .text = "Winter:", .rect = {6, 29, 90, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "WinterSolstice", .text = "", .rect = {98, 29, 202, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipseLabel", .text = "Next Moon Eclipse:", .rect = {326, 326, 110, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipseType", .text = "", .rect = {438, 326, 194, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipse", .text = "", .rect = {344, 340, 288, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipseLabel", .text = "Next Sun Eclipse:", .rect = {326, 356, 110, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipseType", .text = "", .rect = {438, 356, 194, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipse", .text = "", .rect = {344, 370, 288, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "PerigeeLabel", .text = "Next Perigee:", .rect = {6, 120, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Perigee", .text = "", .rect = {108, 120, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "ApogeeLabel", .text = "Next Apogee:", .rect = {6, 133, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Apogee", .text = "", .rect = {108, 133, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
};

// A small face, so the many results fit the window as designed.
constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls, .checks = Checks,
                       .pixels = 11, .labelColour = Colour::ConversionText};

} // namespace lunar_data_design

const design::Design &lunarDataDesign()
{
    return lunar_data_design::Table;
}

} // namespace velmar::earth
