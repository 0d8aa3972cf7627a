#include "calculators/earth/day_week.h"

namespace velmar::earth {

namespace day_week_design {

using namespace design;

constexpr Box Boxes[] = {
    title("DayWeekTitle", "Day of Week & Week Number", {8, 6, 487, 30}),
    panel("Panel2", {8, 42, 487, 180}),
    panel("DayWeekHelpPanel", {8, 228, 487, 76}),
};

constexpr Note Notes[] = {
    {.name = "DayWeekHelpLabel",
     .text = "Select date format, then enter date and press                     to calculate the day of the week, "
             "day of the year, and the week number of the year.",
     .rect = {8, 6, 471, 64}, .parent = "DayWeekHelpPanel", .colour = Colour::Blue, .align = Align::TopLeft},
};

constexpr const char *Formats[] = {"mm/dd/yyyy", "dd/mm/yyyy", "MM/DD/yyyy", "DD/MM/yyyy", "yyyy/mm/dd"};
constexpr Rect LabelColumn(int y)
{
    return {10, y, 150, 24};
}

constexpr Control Controls[] = {
    Line{.name = "DayWeekEdit", .parent = "Panel2", .label = "Enter date:",
         .labelRect = LabelColumn(12), .rect = {166, 12, 120, 24}, .maxLength = 10},
    Choice{.name = "DateFormat", .parent = "Panel2", .label = "Select date format:",
           .labelRect = LabelColumn(44), .rect = {166, 44, 160, 24}, .items = Formats,
           .setting = {"Day/Week", "Format"}, .editable = true, .background = Colour::Aqua},
    // Day of the week and week number are read only; the day of the year can be typed over.
    Line{.name = "DayofWeek", .parent = "Panel2", .label = "Day of Week:",
         .labelRect = LabelColumn(82), .rect = {166, 82, 160, 24}, .readOnly = true},
    Line{.name = "DayofYear", .parent = "Panel2", .label = "Day of Year:",
         .labelRect = LabelColumn(112), .rect = {166, 112, 160, 24}},
    Line{.name = "WeekNo", .parent = "Panel2", .label = "Week Number:",
         .labelRect = LabelColumn(142), .rect = {166, 142, 160, 24}, .readOnly = true},
};

constexpr Button Buttons[] = {
    {.name = "DayWeekBtn", .caption = "&Display", .rect = {330, 10, 100, 28}, .parent = "Panel2"},
    {.name = "BitBtn2", .caption = "&Display", .rect = {296, 4, 84, 24}, .parent = "DayWeekHelpPanel"},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace day_week_design

const design::Design &dayWeekDesign()
{
    return day_week_design::Table;
}

} // namespace velmar::earth
