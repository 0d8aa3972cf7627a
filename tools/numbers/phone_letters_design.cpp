#include "tools/numbers/phone_letters.h"

namespace velmar::numbers {

namespace phone_letters_design {

using namespace design;

constexpr Box Boxes[] = {
    title("PhoneTitlePanel", "Phone Number to Alpha", {8, 6, 577, 34}),
    group("NumberGroup", " Phone Number to Convert ", {8, 46, 276, 64}),
};

constexpr Note Notes[] = {
    {.name = "DashLabel", .text = "  -  ", .rect = {110, 26, 44, 24}, .parent = "NumberGroup", .align = Align::Centre},
    {.name = "PhoneNote",
     .text = "Enter telephone number above, then 'Solve' for all permutations of the number in Alpha format.  Note "
             "that entering 10 numbers may require up to 30 minutes to solve.",
     .rect = {8, 340, 577, 38}, .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Solving", .text = "Solving. . .", .rect = {448, 294, 137, 18}},
    {.name = "Time", .text = "", .rect = {448, 312, 137, 28}, .pixels = 10},
};

constexpr Control Controls[] = {
    Line{.name = "Edit3", .parent = "NumberGroup", .rect = {12, 26, 96, 24},
         .maxLength = PhoneFieldLength, .hint = "Enter maximum of 5 digits", .pattern = "[0-9]*",
         .what = "The first part of the phone number"},
    Line{.name = "Edit4", .parent = "NumberGroup", .rect = {158, 26, 96, 24},
         .maxLength = PhoneFieldLength, .hint = "Enter maximum of 5 digits", .pattern = "[0-9]*",
         .what = "The second part of the phone number"},
    CheckBox{.name = "QZ", .rect = {296, 72, 200, 22}, .caption = "Phone Pad with 'Q' and 'Z'"},
    CheckBox{.name = "Stop", .rect = {296, 96, 140, 22}, .caption = "Stop Solve",
             .hint = "Check box to halt calculation process"},
};

constexpr Button Buttons[] = {
    {.name = "PhoneCalcBtn", .caption = "Sol&ve", .hint = "Calculate all possible alphanumeric phrases"},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace phone_letters_design

const design::Design &phoneLettersDesign()
{
    return phone_letters_design::Table;
}

} // namespace velmar::numbers
