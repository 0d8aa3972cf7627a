#include "calculators/earth/world_time.h"

namespace velmar::earth {

namespace world_time_design {

using namespace design;

constexpr Box Boxes[] = {
    title("WTimeTitle", "World Time", {8, 6, 588, 30}),
    panel("Panel1", {8, 42, 588, 268}),
    rule("Splitter2", {10, 88, 568, 4}, "Panel1"),
    rule("Splitter1", {10, 166, 568, 4}, "Panel1"),
};

constexpr Note Notes[] = {
    {.name = "WTimeDateLabel", .text = "Local Date:", .rect = {4, 10, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WTimeTimeLabel", .text = "Local Time:", .rect = {4, 38, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "LocalDST", .text = "", .rect = {10, 66, 568, 18}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
    {.name = "GMTLabel", .text = "Greenwich Mean Time (GMT):", .rect = {4, 100, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EarthLocListLabel", .text = "World Location:", .rect = {4, 138, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldDateLabel", .text = "World Date:", .rect = {4, 178, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldTimeLabel", .text = "World Time:", .rect = {4, 206, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldDST", .text = "", .rect = {10, 234, 568, 18}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
};

// The clocks take the dates a date-time number holds.
constexpr const char *Earliest = "1601-01-01";
constexpr const char *Latest = "9998-12-31";

constexpr Date clockDate(const char *name, Rect rect, const char *hint = nullptr)
{
    return {.name = name, .parent = "Panel1", .rect = rect, .hint = hint, .earliest = Earliest, .latest = Latest};
}

constexpr Time clockTime(const char *name, Rect rect, const char *hint = nullptr)
{
    return {.name = name, .parent = "Panel1", .rect = rect, .hint = hint};
}

constexpr Control Controls[] = {
    clockDate("WTimeDate", {200, 10, 220, 22}, "Date at your location."),
    clockTime("WTimeTime", {200, 38, 130, 22}, "Time at your location."),
    // Universal time carries its own date, so a universal moment near midnight
    // is never taken on the wrong day.
    DateTime{.name = "GMT", .parent = "Panel1", .rect = {200, 100, 300, 22}, .earliest = Earliest, .latest = Latest},
    // The opener fills the place box after creating the window.
    Choice{.name = "EarthLocList", .parent = "Panel1", .rect = {200, 138, 300, 22},
           .hint = "Select a world location."},
    clockDate("WorldDate", {200, 178, 220, 22}),
    clockTime("WorldTime", {200, 206, 130, 22}),
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .controls = Controls, .labelColour = Colour::ConversionText};

} // namespace world_time_design

const design::Design &worldTimeDesign()
{
    return world_time_design::Table;
}

} // namespace velmar::earth
