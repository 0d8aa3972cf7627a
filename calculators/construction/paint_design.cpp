#include "calculators/construction/paint.h"

namespace velmar::construction {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace paint_design {

using namespace design;

constexpr Box Boxes[] = {
    title("PaintTitlePanel", "Paint Calculation", {8, 6, 584, 34}),
    panel("PaintPanel", {8, 46, 584, 256}),
};

// The ranges. The maxima kept with the fields (50 square feet beside 183 square
// meters, 72 mils beside 183 mm) are below the window's own examples (100 and
// 200 square feet) and disagree with each other, so each quantity takes one
// limit in both its units instead: a million square feet of wall, a film of
// one inch, a million gallons.
constexpr double MostSquareFeet = 1e6, MostSquareMeters = 1e5;
constexpr double MostMils = 1000, MostMillimeters = 25.4;
constexpr double MostGallons = 1e6, MostLiters = 4e6;

// Imperial column at the left, metric at the right, the solids and the dry
// film below them.
constexpr Field LeftRows[] = {
    {.name = "SqFtEdit", .label = "Square Feet :", .decimals = 1, .hint = "Enter square feet to paint", .min = 0,
     .max = MostSquareFeet},
    {.name = "MilsEdit", .label = "Wet Film Thickness, mils.:", .decimals = 3,
     .hint = "Enter wet film thickness in mils", .min = 0, .max = MostMils},
    {.name = "GallonsEdit", .label = "Gallons (US) Required:", .decimals = 2, .hint = "Enter gallons of paint",
     .min = 0, .max = MostGallons},
    {.name = "GallonsUKEdit", .label = "Gallons (UK) Required:", .decimals = 2, .hint = "Enter gallons of paint",
     .min = 0, .max = MostGallons},
    // A paint has some solids: the least the field shows above none.
    {.name = "VolumeSolidsEdit", .label = " Percent Volume solids :", .decimals = 1,
     .hint = "Enter % volume solids of paint", .min = 0.1, .max = 100, .start = 100},
    {.name = "DryFilmMilsEdit", .label = "Dry Film Thickness, mils. :", .decimals = 3,
     .hint = "Enter dry film thickness in mils", .min = 0, .max = MostMils},
};
constexpr Field RightRows[] = {
    {.name = "SqMetersEdit", .label = "Square Meters :", .decimals = 3, .hint = "Enter square meters to paint",
     .min = 0, .max = MostSquareMeters},
    {.name = "mmEdit", .label = "Wet Film Thickness, mm.:", .decimals = 3,
     .hint = "Enter wet film thickness in millimeters", .min = 0, .max = MostMillimeters},
    {.name = "LitersEdit", .label = "Liters Required :", .decimals = 1, .hint = "Enter liters of paint", .min = 0,
     .max = MostLiters},
};
constexpr Field DryMillimeters[] = {
    {.name = "DryFilmMMEdit", .parent = "PaintPanel", .label = "Dry Film Thickness, mm. :",
     .labelRect = {292, 158, 176, 24}, .rect = {472, 158, 80, 24}, .decimals = 3,
     .hint = "Enter dry film thickness in millimeters", .min = 0, .max = MostMillimeters},
};

constexpr Column Columns[] = {
    {.parent = "PaintPanel", .rows = LeftRows, .top = 8, .step = 30, .height = 24, .fieldX = 182, .fieldWidth = 80,
     .labelX = 4, .labelWidth = 176},
    {.parent = "PaintPanel", .rows = RightRows, .top = 8, .step = 30, .height = 24, .fieldX = 472, .fieldWidth = 80,
     .labelX = 292, .labelWidth = 176},
};

// The check boxes, without captions, beside the fields they compute.
constexpr Control CheckBoxes[] = {
    CheckBox{.name = "SqFtBut", .parent = "PaintPanel", .rect = {266, 8, 20, 24},
             .hint = "Check to compute square feet"},
    CheckBox{.name = "SqMBut", .parent = "PaintPanel", .rect = {556, 8, 20, 24},
             .hint = "Check to compute square meters"},
    CheckBox{.name = "MilsBut", .parent = "PaintPanel", .rect = {266, 38, 20, 24},
             .hint = "Check to compute wet film thickness in mils"},
    CheckBox{.name = "MMBut", .parent = "PaintPanel", .rect = {556, 38, 20, 24},
             .hint = "Check to compute wet film thickness in millimeters"},
    CheckBox{.name = "GallonsBut", .parent = "PaintPanel", .rect = {266, 68, 20, 24}, .ticked = true,
             .hint = "Check to compute gallons of paint"},
    CheckBox{.name = "LitersBut", .parent = "PaintPanel", .rect = {556, 68, 20, 24}, .ticked = true,
             .hint = "Check to compute liters of paint."},
    CheckBox{.name = "GallonsUKBut", .parent = "PaintPanel", .rect = {266, 98, 20, 24},
             .ticked = true, .hint = "Check to compute gallons of paint"},
};

constexpr Note Notes[] = {
    {.name = "Label1",
     .text = "Check mark the units to be computed, then enter known values in either Imperial or metric.",
     .rect = {8, 200, 568, 44}, .parent = "PaintPanel", .colour = Colour::Blue, .align = Align::Centre},
};

constexpr Design PaintDesign{.boxes = Boxes, .fields = DryMillimeters, .columns = Columns, .notes = Notes,
                             .controls = CheckBoxes, .labelColour = Colour::ConversionText};

} // namespace paint_design

const design::Design &paintDesign()
{
    return paint_design::PaintDesign;
}

} // namespace velmar::construction
