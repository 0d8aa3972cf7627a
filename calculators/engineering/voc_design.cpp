#include "calculators/engineering/voc.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace voc_design {

using namespace design;

constexpr Box Boxes[] = {
    title("VOCTitlePanel", "Volatile Organic Compounds (VOC) Content", {8, 4, 571, 30}),
    panel("VOCPanel", {8, 38, 571, 388}),
    group("GroupBox1", " Percent Solids of Coating, by wt. ", {6, 4, 276, 50}, "VOCPanel"),
    group("GroupBox2", " Weight per Unit Volume of Coating ", {6, 58, 276, 76}, "VOCPanel"),
    // Each group shows its caption, labels and figures in its own colour.
    group("GroupBox3", " Weight Percent Exempt Content of Coating", {6, 138, 276, 50}, "VOCPanel", Colour::Blue),
    group("GroupBox9", " Weight per Unit Volume of Exempt Reducer ", {6, 192, 276, 76}, "VOCPanel", Colour::Blue),
    group("GroupBox6", " Weight Percent Water in Coating ", {288, 4, 277, 50}, "VOCPanel", Colour::Green),
    group("GroupBox7", " Volatile Organic Compound (VOC) Content ", {288, 58, 277, 76}, "VOCPanel", Colour::Maroon),
    group("GroupBox8", " Hazardous Air Pollutant (HAP) Emissions ", {288, 138, 277, 130}, "VOCPanel", Colour::Teal),
    panel("Panel1", {6, 274, 559, 70}, "VOCPanel"),
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 20, .step = 26, .height = 22, .fieldX = 170, .fieldWidth = 74,
            .labelX = 2, .labelWidth = 166};
}
// Weights per gallon up to 200 lb/gal (24 kg/L), beyond the densest metals;
// up to a thousand million gallons a year and what that can emit.
constexpr double MostPounds = 200, MostKilograms = 24, MostGallons = 1e9;

constexpr Field Solids[] = {{.name = "SCEdit", .label = "% Solids Content:",
                             .hint = "Enter percent solids of base coating", .min = 0, .max = 100, .start = 0}};
constexpr Field Coating[] = {
    {.name = "LbpGPtEdit", .label = "Pounds per Gallon:", .hint = "Enter weight per gallon of base coating in pounds",
     .min = 0, .max = MostPounds, .start = 0, .what = "The coating's pounds per gallon"},
    {.name = "KgpLPtEdit", .label = "Kilograms per Liter:", .decimals = 4,
     .hint = "Enter weight per liter of base coating in kilograms", .min = 0, .max = MostKilograms,
     .what = "The coating's kilograms per liter"},
};
constexpr Field Exempt[] = {{.name = "PercentECEdit", .label = "% Exempt Content of Coating:",
                             .hint = "Enter weight percent exempt reducer in coating", .min = 0, .max = 100, .start = 0,
                             .colour = Colour::Blue, .labelColour = Colour::Blue}};
constexpr Field Reducer[] = {
    {.name = "LbpGERedEdit", .label = "Pounds per Gallon:", .hint = "Enter weight per gallon of exempt reducer in pounds",
     .min = 0, .max = MostPounds, .start = 0, .what = "The exempt reducer's pounds per gallon", .colour = Colour::Blue,
     .labelColour = Colour::Blue},
    {.name = "KgpLERedEdit", .label = "Kilograms per Liter:", .decimals = 4,
     .hint = "Enter weight per liter of exempt reducer in kilograms", .min = 0, .max = MostKilograms,
     .what = "The exempt reducer's kilograms per liter", .colour = Colour::Blue, .labelColour = Colour::Blue},
};
constexpr Field Water[] = {{.name = "PercentWatEdit", .label = "% Water in Coating:",
                            .hint = "Enter weight percent of water in coating", .min = 0, .max = 100, .start = 0,
                            .colour = Colour::Green, .labelColour = Colour::Green}};
constexpr Field Content[] = {
    {.name = "VOClbpGalEdit", .label = "VOC Content, lbs/gal:",
     .hint = "Enter volatile organic compound content of coating in pounds per gallon", .min = 0, .max = MostPounds, .start = 0,
     .colour = Colour::Maroon, .labelColour = Colour::Maroon},
    {.name = "VOCKgpLEdit", .label = "VOC Content, kg/L:", .decimals = 4,
     .hint = "Enter volatile organic compound content of coating in kilograms per liter", .min = 0,
     .max = MostKilograms, .colour = Colour::Maroon, .labelColour = Colour::Maroon},
};
// The emissions' labels teal, their figures maroon.
constexpr Field Emissions[] = {
    {.name = "GUpYEdit", .label = "Gallons Used per Year:", .decimals = 1, .hint = "Enter gallons of coating used per year",
     .min = 0, .max = MostGallons, .colour = Colour::Maroon, .labelColour = Colour::Teal},
    {.name = "LUpYEdit", .label = "Liters Used per Year:", .decimals = 1, .hint = "Enter liters of coating used per year",
     .min = 0, .max = MostGallons * LitersPerGallon, .colour = Colour::Maroon, .labelColour = Colour::Teal},
    {.name = "LbEpYEdit", .label = "Pounds Emitted per Year:", .decimals = 0,
     .hint = "Read pounds of HAPs emissions per year", .min = 0, .max = MostGallons * MostPounds,
     .colour = Colour::Maroon, .labelColour = Colour::Teal},
    {.name = "KgEpYEdit", .label = "Kilograms Emitted per Year:", .decimals = 0,
     .hint = "Read kilograms of HAPs emissions per year", .min = 0, .max = MostGallons * MostPounds * KilogramsPerPound,
     .colour = Colour::Maroon, .labelColour = Colour::Teal},
};
constexpr Column Columns[] = {
    column("GroupBox1", Solids),  column("GroupBox2", Coating),
    // The long label needs more room than the other rows give; a percentage needs little.
    {.parent = "GroupBox3", .rows = Exempt, .top = 20, .step = 26, .height = 22, .fieldX = 192, .fieldWidth = 52,
     .labelX = 2, .labelWidth = 188},
    column("GroupBox9", Reducer), column("GroupBox6", Water),   column("GroupBox7", Content),
    column("GroupBox8", Emissions),
};

constexpr Note Notes[] = {
    {.name = "VOCNote1",
     .text = "Select parameter to calculate, enter data in remaining groups, then 'Solve'.  HAP is always calculated "
             "if gallons or liters are entered.",
     .rect = {6, 4, 546, 40}, .parent = "Panel1", .colour = Colour::Blue},
    {.name = "VOCNote2", .text = "See Help for complete instructions", .rect = {6, 46, 546, 18}, .parent = "Panel1",
     .colour = Colour::Maroon},
};

constexpr design::Button Buttons[] = {
    // In the button row and the Tab order, between Copy and Home.
    {.name = "VOCSolve", .caption = "Sol&ve", .rect = {0, 0, 75, 30}, .hint = "Perform the calculation"},
};
// The six boxes that choose the quantity solved for, one in each input group
// (VocChoiceBoxes order); the VOC content is chosen when the window opens.
constexpr Control Choices[] = {
    CheckBox{.name = "VOCCk", .parent = "GroupBox7", .rect = {250, 20, 22, 22}, .ticked = true,
             .hint = "Select to calculate volatile organic compound (VOC) content of paint", .colour = Colour::Maroon},
    CheckBox{.name = "SolidsCk", .parent = "GroupBox1", .rect = {250, 20, 22, 22},
             .hint = "Select to calculate percent solids of base paint", .colour = Colour::Maroon},
    CheckBox{.name = "WpGBPCk", .parent = "GroupBox2", .rect = {250, 20, 22, 22},
             .hint = "Select to calculate weight per gallon/liter of base paint", .colour = Colour::Maroon},
    CheckBox{.name = "WpGERedCk", .parent = "GroupBox9", .rect = {250, 20, 22, 22},
             .hint = "Select to calculate weight per unit volume of exempt reducer", .colour = Colour::Maroon},
    CheckBox{.name = "NECCk", .parent = "GroupBox3", .rect = {250, 20, 22, 22},
             .hint = "Select to calculate percent exempt content of coating", .colour = Colour::Maroon},
    CheckBox{.name = "WinPCk", .parent = "GroupBox6", .rect = {250, 20, 22, 22},
             .hint = "Select to calculate water in paint or added to paint", .colour = Colour::Maroon},
};

// The six boxes make one choice.
constexpr OneTicked ChoiceRuns[] = {{.boxes = {"VOCCk", "SolidsCk", "WpGBPCk", "WpGERedCk", "NECCk", "WinPCk"}}};
// The quantity each box has Solve find (its kilograms-per-litre twin follows).
constexpr Unknown Unknowns[] = {
    {.field = "VOClbpGalEdit", .choice = "VOCCk"},   {.field = "SCEdit", .choice = "SolidsCk"},
    {.field = "LbpGPtEdit", .choice = "WpGBPCk"},    {.field = "LbpGERedEdit", .choice = "WpGERedCk"},
    {.field = "PercentECEdit", .choice = "NECCk"},   {.field = "PercentWatEdit", .choice = "WinPCk"},
};

constexpr Design VocDesign{.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons, .controls = Choices,
                           .unknowns = Unknowns, .oneTicked = ChoiceRuns};

} // namespace voc_design

const design::Design &vocDesign()
{
    return voc_design::VocDesign;
}

} // namespace velmar::engineering
