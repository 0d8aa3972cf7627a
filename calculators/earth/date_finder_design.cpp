#include "calculators/earth/date_finder.h"

namespace velmar::earth {

namespace date_finder_design {

using namespace design;

constexpr Box Boxes[] = {
    title("DateTitlePanel", "Date Calculation", {8, 6, 552, 30}),
    panel("Panel1", {8, 42, 552, 316}),
    group("TimeGroupBox", " Time to Add ", {368, 8, 176, 300}, "Panel1", Colour::Design, Colour::ListColour),
};

constexpr Field Fields[] = {
    {.name = "DaysBetweenEdit", .parent = "Panel1", .rect = {140, 214, 96, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Days between dates displayed."},
    {.name = "WeeksBetweenEdit", .parent = "Panel1", .rect = {140, 246, 96, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Weeks between dates displayed."},
};

constexpr Note Notes[] = {
    {.name = "DirectionLabel", .text = "Direction to calculate:", .rect = {4, 12, 132, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "StartDateLabel", .text = "Beginning date:", .rect = {4, 50, 132, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "StartTimeLabel", .text = "Beginning time:", .rect = {4, 82, 132, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EndDateLabel", .text = "Ending date:", .rect = {4, 130, 132, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EndTimeLabel", .text = "Ending time:", .rect = {4, 162, 132, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "DaysBetweenLabel", .text = "Between Dates:", .rect = {4, 214, 132, 24}, .parent = "Panel1",
     .align = Align::Right},
    {.name = "DaysLabel", .text = "Days", .rect = {242, 214, 60, 24}, .parent = "Panel1"},
    {.name = "WeeksLabel", .text = "Weeks", .rect = {242, 246, 60, 24}, .parent = "Panel1"},
};

constexpr const char *Directions[] = {"Forward in time", "Back in time"};

// Whole numbers of at most 4 (years, months, weeks) or 5 characters typed,
// negative ones too, in the colours of the Calculation window's fields. An
// amount counts once it is typed in full or stepped: a date out of range
// starts the window over, which must not break into a number being typed.
constexpr Control amount(const char *name, const char *label, int row, int min, int max)
{
    return SpinBox{.name = name, .parent = "TimeGroupBox", .label = label,
                   .labelRect = {6, 26 + row * 38, 66, 24}, .rect = {76, 26 + row * 38, 90, 24}, .min = min, .max = max,
                   .colour = Colour::ConversionEditText,
                   .background = Colour::ConversionEditWindow, .qt = {{"keyboardTracking", false}}};
}

// The upper pair is the moment entered, the lower pair the moment computed;
// wide enough for the longest long date (a Wednesday in September).
template <class Moment>
constexpr Moment moment(const char *name, int y, const char *hint)
{
    return {.name = name, .parent = "Panel1", .rect = {140, y, 224, 24}, .hint = hint};
}

constexpr Control Controls[] = {
    Choice{.name = "DirectionCombo", .parent = "Panel1", .rect = {140, 12, 224, 24},
           .items = Directions},
    moment<Date>("StartDatePick", 50, "Calculation date"),
    moment<Time>("StartTimePick", 82, "Calculation time"),
    moment<Date>("EndDatePick", 130, "Calculation date"),
    moment<Time>("EndTimePick", 162, "Calculation time"),
    amount("YearsEdit", "Years:", 0, -999, 9999),
    amount("MonthsEdit", "Months:", 1, -999, 9999),
    amount("WeeksEdit", "Weeks:", 2, -999, 9999),
    amount("DaysEdit", "Days:", 3, -9999, 99999),
    amount("HoursEdit", "Hours:", 4, -9999, 99999),
    amount("MinutesEdit", "Minutes:", 5, -9999, 99999),
    amount("SecondsEdit", "Seconds:", 6, -9999, 99999),
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls};

} // namespace date_finder_design

const design::Design &dateFinderDesign()
{
    return date_finder_design::Table;
}

} // namespace velmar::earth
