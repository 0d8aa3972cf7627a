#include "calculators/household/nutrition.h"

#include <iterator>
#include <vector>

namespace velmar::household {

namespace nutrition_design {

using namespace design;

// ---- The list -----------------------------------------------------------------------

constexpr Box ListBoxes[] = {
    panel("Panel1", {8, 8, 484, 284}),
};

constexpr Button ListButtons[] = {
    {.name = "OKBtn", .caption = "&OK", .rect = {0, 0, 75, 30}, .hint = "Select the highlighted food item."},
};

// ---- The data window --------------------------------------------------------------------

constexpr Box DataBoxes[] = {
    panel("CalDtaFoodPanel", {8, 46, 564, 34}),
    panel("SizeWeightPanel", {8, 86, 564, 60}),
    hinted(panel("DataPanel", {8, 152, 564, 236}), "Display of nutritional information"),
};

constexpr Note DataNotes[] = {
    {.name = "CalDtaTitle", .text = "Nutritional Value of Common Food Items", .rect = {8, 6, 564, 34},
     .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .pixels = 20},
    {.name = "CalDtaFoodLabel", .text = "", .rect = {4, 4, 556, 26}, .parent = "CalDtaFoodPanel",
     .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .pixels = 16},
    {.name = "PortionLabel", .text = "Portion size:", .rect = {8, 6, 130, 22}, .parent = "SizeWeightPanel"},
    {.name = "FoodSizeDataLabel", .text = "", .rect = {140, 6, 130, 22}, .parent = "SizeWeightPanel"},
    {.name = "PortionWeightLabel", .text = "Portion weight, g:", .rect = {290, 6, 150, 22},
     .parent = "SizeWeightPanel"},
    {.name = "PortionWeightDataLabel", .text = "", .rect = {444, 6, 110, 22}, .parent = "SizeWeightPanel"},
    {.name = "PortionWeightOZLabel", .text = "Portion weight, oz.:", .rect = {290, 32, 150, 22},
     .parent = "SizeWeightPanel"},
    {.name = "PortionWeightOZDataLabel", .text = "", .rect = {444, 32, 110, 22}, .parent = "SizeWeightPanel"},
};

// The fifteen energy and nutrient figures: caption label, value label.
constexpr const char *DataRows[15][2] = {
    {"CalperPortionlabel", "CalperPortionDtaLabel"},   {"kJperPortionLabel", "kJperPortionDtaLabel"},
    {"CarbPerPortionLabel", "CarbperPortionDtaLabel"}, {"ProtperPortionLabel", "ProperPortionDtaLabel"},
    {"FatperPortionLabel", "FatperPortionDtaLabel"},   {"CalperGramLabel", "CalperGramDtaLabel"},
    {"kJperGramLabel", "kJperGramDtaLabel"},           {"CarbperGramLabel", "CarbperGramDtaLabel"},
    {"ProperGramLabel", "ProperGramDtaLabel"},         {"FatperGramLabel", "FatperGramDtaLabel"},
    {"CalPerOunceLabel", "CalperOunceDtaLabel"},       {"kJperOunceLabel", "kJperOunceDtaLabel"},
    {"CarbPerOunceLabel", "CarbperOunceDtaLabel"},     {"ProPerOunceLabel", "ProperOunceDtaLabel"},
    {"FatperOunceLabel", "FatperOunceDtaLabel"},
};

} // namespace nutrition_design

// The foods are a table of the logic's: the list is made on first use.
const design::Design &nutritionListDesign()
{
    using namespace nutrition_design;
    static const Control controls[] = {
        List{.name = "RzCalList", .parent = "Panel1", .rect = {6, 6, 472, 272},
             .items = foodNames(), .hint = "Select the food item.", .colour = Colour::Black,
             .background = Colour::ListColour},
    };
    static const Design table{.boxes = ListBoxes, .buttons = ListButtons, .controls = controls};
    return table;
}

// The notes above and, in the data panel, the fifteen rows of caption and
// value in two columns.
const design::Design &nutritionDataDesign()
{
    using namespace nutrition_design;
    static const std::vector<Note> notes = [] {
        std::vector<Note> all(std::begin(DataNotes), std::end(DataNotes));
        for (int i = 0; i < 15; ++i) {
            const int column = i < 8 ? 0 : 1;
            const int row = column == 0 ? i : i - 8;
            const FigureLabel &figure = FigureLabels[3 + i];
            all.push_back({.name = DataRows[i][0], .text = figure.caption,
                           .rect = {8 + column * 282, 6 + row * 28, 190, 24}, .parent = "DataPanel"});
            all.push_back({.name = DataRows[i][1], .text = "", .rect = {200 + column * 282, 6 + row * 28, 76, 24},
                           .parent = "DataPanel"});
        }
        return all;
    }();
    static const Design table{.boxes = DataBoxes, .notes = notes};
    return table;
}

} // namespace velmar::household
