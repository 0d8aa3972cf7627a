#include "calculators/household/grade_point.h"

namespace velmar::household {

namespace grade_point_design {

using namespace design;

constexpr Box Boxes[] = {
    title("GradeTitle", "Grade Point Average", {8, 6, 493, 34}),
    group("ReceivedGroup", " Grade Received ", {8, 46, 240, 208}),
    group("ListGroup", " Grade List ", {256, 46, 245, 324}),
    group("PointGroup", " Grade Point ", {8, 258, 240, 112}),
};

// Points and hours beyond 100 are a typing error (scales end near 4 or 5, a
// class gives a few hours of credit).
constexpr double MostGradePoints = 100;
constexpr double MostCreditHours = 100;

constexpr Field Fields[] = {
    {.name = "PointsGrade", .parent = "ReceivedGroup", .label = "Points for grade:", .labelRect = {6, 58, 110, 24},
     .rect = {120, 58, 80, 24}, .decimals = 2, .hint = "Change grade points for letter grade, if required.",
     .min = 0, .max = MostGradePoints, .what = "Points for the grade"},
    {.name = "HoursCredit", .parent = "ReceivedGroup", .label = "Hours credit :", .labelRect = {6, 90, 110, 24},
     .rect = {120, 90, 80, 24}, .decimals = 2, .hint = "Enter hours of credit for this class", .min = 0,
     .max = MostCreditHours, .start = 1, .what = "Hours of credit"},
    {.name = "GPA", .parent = "PointGroup", .label = "Calculated Grade Point Average:", .labelRect = {6, 18, 228, 18},
     .rect = {6, 36, 100, 24}, .decimals = 2, .kind = Kind::Result, .colour = Colour::Blue},
};

// The letter typed (a letter grade, two characters at most; anything else is
// refused with its message at once), the average's letter, which the window
// writes, and the list of grades.
constexpr Control Controls[] = {
    Line{.name = "GradeReceived", .parent = "ReceivedGroup", .label = "Grade received:",
         .labelRect = {6, 26, 110, 24}, .rect = {120, 26, 60, 24}, .maxLength = 2, .hint = "Enter letter grade received",
         .refusal = InvalidGradeText, .typed = letterGradeTyped},
    Line{.name = "ALG", .parent = "PointGroup", .rect = {6, 82, 100, 24},
         .readOnly = true, .align = Align::Right},
    Grid{.name = "GradeListGrid", .parent = "ListGroup", .rect = {8, 40, 229, 232},
         .rows = GradeRows, .hint = "Displays list of grades entered", .itemHeight = 20, .columns = 3},
};

constexpr Note Notes[] = {
    {.name = "AllowedLabel", .text = "Letter grades allowed are:", .rect = {6, 156, 228, 16},
     .parent = "ReceivedGroup"},
    {.name = "AllowedList", .text = "A+, A, A-, B+, B, B-, C+, C, C-, D+, D, D-, F", .rect = {6, 172, 228, 32},
     .parent = "ReceivedGroup", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "ALGLabel", .text = "Calculated Average Letter Grade:", .rect = {6, 64, 228, 18}, .parent = "PointGroup"},
    {.name = "GradeHeading", .text = "Grade", .rect = {10, 20, 70, 18}, .parent = "ListGroup"},
    {.name = "PointsHeading", .text = "Points", .rect = {84, 20, 70, 18}, .parent = "ListGroup"},
    {.name = "HoursHeading", .text = "Hours", .rect = {158, 20, 70, 18}, .parent = "ListGroup"},
};

constexpr Button Buttons[] = {
    {.name = "AddBtn", .caption = "A&dd Grade", .rect = {120, 122, 100, 28}, .parent = "ReceivedGroup",
     .hint = "Press to add grade to list"},
    {.name = "DeleteRowBtn", .caption = "&Delete Row", .rect = {8, 280, 108, 28}, .parent = "ListGroup",
     .hint = "Delete row selected (highlighted)"},
    {.name = "SaveListbtn", .caption = "&Save/Open", .rect = {128, 280, 108, 28}, .parent = "ListGroup",
     .hint = "Save or open grade point data list"},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace grade_point_design

const design::Design &gradePointDesign()
{
    return grade_point_design::Table;
}

} // namespace velmar::household
