#include "tools/numbers/random_numbers.h"

namespace velmar::numbers {

namespace random_numbers_design {

using namespace design;

constexpr int MaxFieldLength = 9;

constexpr Box Boxes[] = {
    title("Title", "Random Number Generator", {8, 6, 608, 34}),
    panel("Panel1", {8, 46, 608, 256}),
};

// Nine characters hold the minimum and the maximum: whole numbers up to
// 999,999,999 either way (fewer at more decimal places: Generate refuses those).
constexpr Field Fields[] = {
    {.name = "RandMin", .parent = "Panel1", .label = "Minimum random value:", .labelRect = {6, 8, 152, 24},
     .rect = {162, 8, 96, 24}, .decimals = 0, .maxLength = MaxFieldLength, .hint = "Enter minumum random value",
     .min = -RandomFieldLimit, .max = RandomFieldLimit},
    {.name = "RandMax", .parent = "Panel1", .label = "Maximum random value:", .labelRect = {6, 40, 152, 24},
     .rect = {162, 40, 96, 24}, .decimals = 0, .maxLength = MaxFieldLength, .hint = "Enter maximum random value",
     .min = -RandomFieldLimit, .max = RandomFieldLimit},
};

constexpr const char *StartLine[] = {""};   // the list holds one empty line at the start

constexpr Control Controls[] = {
    SpinBox{.name = "GenNumber", .parent = "Panel1", .label = "Number to generate:",
            .labelRect = {266, 8, 136, 24}, .rect = {406, 8, 64, 24}, .min = 0, .max = 999, .value = 100,
            .hint = "Enter number of numbers to generate"},
    CheckBox{.name = "Unique", .parent = "Panel1", .rect = {478, 8, 126, 24},
             .caption = "&Unique Numbers", .hint = "Generate unique number list?"},
    SpinBox{.name = "Places", .parent = "Panel1", .label = "Decimal places:",
            .labelRect = {266, 40, 136, 24}, .rect = {406, 40, 64, 24}, .min = 0, .max = 6,
            .hint = "Enter number of decimal places in random numbers"},
    // A terminal's face, so the cells stand in columns.
    List{.name = "RanNumList", .parent = "Panel1", .rect = {6, 74, 596, 176},
         .items = StartLine, .opensEmpty = true, .face = Face::Terminal, .pixels = 12},
};

constexpr Button Buttons[] = {
    {.name = "GenerateBtn", .caption = "  &Generate", .rect = {486, 40, 108, 28}, .parent = "Panel1"},
    {.name = "SortBtn", .caption = "&Sort", .hint = "Sort the list of random numbers."},
};

constexpr Design Table{.boxes = Boxes, .fields = Fields, .buttons = Buttons, .controls = Controls};

} // namespace random_numbers_design

const design::Design &randomNumbersDesign()
{
    return random_numbers_design::Table;
}

} // namespace velmar::numbers
