#include "calculators/household/due_date.h"

namespace velmar::household {

namespace due_date_design {

using namespace design;

constexpr Box Boxes[] = {
    title("DueTitle", "Pregnancy Calculator", {8, 6, 567, 30}),
    group("PeriodGroup", " Select Date of Last Menstrual Period ", {8, 42, 280, 52}),
    group("CycleGroup", " Average Length of Menstrual Cycle ", {296, 42, 279, 52}),
    group("ConceptionGroup", " Conception Date (Estimated) ", {8, 98, 280, 52}),
    group("LutealGroup", " Average Length of Luteal Phase ", {296, 98, 279, 52}),
    group("DueGroup", " Due Date (Estimated) ", {8, 154, 280, 52}),
    group("AgeGroup", " Fetal Age (Estimated) ", {296, 154, 279, 52}),
    group("GestationGroup", " Length of Gestation (Estimated) ", {296, 210, 279, 52}),
};

constexpr Field Fields[] = {
    {.name = "Cycle", .parent = "CycleGroup", .rect = {8, 20, 70, 24}, .decimals = 0, .unit = "Days",
     .unitRect = {84, 20, 60, 24}, .min = 1, .max = MostCycleDays, .start = 28,
     .what = "The average length of the menstrual cycle"},
    {.name = "Luteal", .parent = "LutealGroup", .rect = {8, 20, 70, 24}, .decimals = 0,
     .unit = "Days", .unitRect = {84, 20, 60, 24}, .min = 1, .max = MostLutealDays, .start = 14,
     .what = "The average length of the luteal phase"},
    {.name = "AgeWeeks", .parent = "AgeGroup", .rect = {8, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Weeks and", .unitRect = {70, 20, 70, 24}, .colour = Colour::Blue},
    {.name = "AgeDays", .parent = "AgeGroup", .rect = {144, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Days", .unitRect = {206, 20, 60, 24}, .colour = Colour::Blue},
    {.name = "GestationWeeks", .parent = "GestationGroup", .rect = {8, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Weeks and", .unitRect = {70, 20, 70, 24}, .colour = Colour::Blue},
    {.name = "GestationDays", .parent = "GestationGroup", .rect = {144, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Days", .unitRect = {206, 20, 60, 24}, .colour = Colour::Blue},
};

// The result labels, one a line under the groups.
constexpr int ResultTop = 276;
constexpr int ResultStep = 15;
constexpr Note Notes[] = {
    {.name = "EstimatedLabel", .text = "An estimated", .rect = {8, 218, 84, 22}},
    {.name = "CompleteLabel", .text = "of your pregnancy is complete.", .rect = {8, 242, 280, 22}},
    {.name = "Trimester", .text = "Trimester", .rect = {8, ResultTop, 567, 16}, .colour = Colour::Blue,
     .align = Align::Centre},
    {.name = "Heartbeat", .text = "Heartbeat", .rect = {8, ResultTop + ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Quickening", .text = "Quickening", .rect = {8, ResultTop + 2 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Viability", .text = "Viability", .rect = {8, ResultTop + 3 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Birthstone", .text = "Birthstone", .rect = {8, ResultTop + 4 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Chinese", .text = "Chinese", .rect = {8, ResultTop + 5 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Flower", .text = "Flower", .rect = {8, ResultTop + 6 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Astro", .text = "Astrological Sign", .rect = {8, ResultTop + 7 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
};

// The date of the last period (the user's long form, today at the start);
// the two dates found are plain texts the window writes.
constexpr Control Controls[] = {
    Date{.name = "DatePicker", .parent = "PeriodGroup", .rect = {8, 20, 264, 24},
         .what = "The date of the last menstrual period"},
    Line{.name = "Conception", .parent = "ConceptionGroup", .rect = {8, 20, 264, 24},
         .readOnly = true, .colour = Colour::Blue},
    Line{.name = "Due", .parent = "DueGroup", .rect = {8, 20, 264, 24}, .readOnly = true,
         .colour = Colour::Blue},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls};

} // namespace due_date_design

const design::Design &dueDateDesign()
{
    return due_date_design::Table;
}

} // namespace velmar::household
