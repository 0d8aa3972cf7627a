#include "reference/materials/material_density.h"

#include <array>
#include <span>

namespace velmar::materials {

namespace material_density_design {

using namespace design;

// ---- The list ---------------------------------------------------------------------------

constexpr Box ListBoxes[] = {
    panel("MatDenPanel", {8, 8, 622, 318}),
};

constexpr Button ListButtons[] = {
    {.name = "OKBtn", .caption = "OK", .hint = "Selec the highlighted material"},
    // Wider than the row's other buttons: its caption is longer.
    {.name = "ClrSelectBtn", .caption = "C&lear Selections", .rect = {0, 0, 120, 25}},
};

// The names in list order, as the list's entries.
std::span<const char *const> materialNames()
{
    static const std::array<const char *, MaterialCount> names = [] {
        std::array<const char *, MaterialCount> n{};
        for (int i = 0; i < MaterialCount; ++i)
            n[i] = materialTable()[i].name;
        return n;
    }();
    return names;
}

const Control *listControls()
{
    // Nothing is chosen when the window opens.
    static const Control list[] = {
        MultiList{.name = MaterialList, .parent = "MatDenPanel", .rect = {6, 6, 610, 306},
                  .items = materialNames(), .opensEmpty = true, .hint = "Select the material to obtain density . . .",
                  .colour = Colour::Black, .background = Colour::ListColour, .bold = true, .face = Face::TimesNewRoman},
    };
    return list;
}

// ---- The comparison window -----------------------------------------------------------------

constexpr Box CompareBoxes[] = {
    panel("ComparePanel", {8, 36, 624, 104}),
    group("FromGroup", "", {8, 148, 286, 200}),
    group("ToGroup", "", {346, 148, 286, 200}),
};

// Volumes are not negative; up to 10^12 a volume keeps the five decimals its
// field shows (18 digits, what an extended number holds exactly).
constexpr double LargestVolume = 1e12;

constexpr Field volumeField(const char *name, const char *parent, const char *label, int row, const char *hint,
                            const char *what)
{
    return {.name = name, .parent = parent, .label = label, .labelRect = {10, 20 + row * 44, 260, 18},
            .rect = {10, 38 + row * 44, 160, 24}, .decimals = 5, .hint = hint, .min = 0, .max = LargestVolume,
            .start = parent[0] == 'F' ? 1.0 : 0.0, .what = what};
}

constexpr Field CompareFields[] = {
    volumeField("FromCIEdit", "FromGroup", "Cubic Inches, in³", 0, "Enter volume in cubic inches",
                "The first material's cubic inches"),
    volumeField("FromCFEdit", "FromGroup", "Cubic Feet, ft³", 1, "Enter volume in cubic feet",
                "The first material's cubic feet"),
    volumeField("FromCCEdit", "FromGroup", "Cubic Centimeters, cm³", 2, "Enter volume in cubic centimeters",
                "The first material's cubic centimeters"),
    volumeField("FromCMEdit", "FromGroup", "Cubic Meters, m³", 3, "Enter volume in cubic meters",
                "The first material's cubic meters"),
    volumeField("ToCIEdit", "ToGroup", "Cubic Inches, in³", 0, "Enter volume in cubic inches",
                "The second material's cubic inches"),
    volumeField("ToCFEdit", "ToGroup", "Cubic Feet, ft³", 1, "Enter volume in cubic feet",
                "The second material's cubic feet"),
    volumeField("ToCCEdit", "ToGroup", "Cubic Centimeters, cm³", 2, "Enter volume in cubic centimeters",
                "The second material's cubic centimeters"),
    volumeField("ToCMEdit", "ToGroup", "Cubic Meters, m³", 3, "Enter volume in cubic meters",
                "The second material's cubic meters"),
};

constexpr Note CompareNotes[] = {
    {.name = "FromLabel", .text = "", .rect = {8, 8, 272, 22}, .align = Align::Right},
    {.name = "ComparedToLabel", .text = "Compared To", .rect = {284, 8, 90, 22}, .colour = Colour::Red,
     .align = Align::Centre},
    {.name = "ToLabel", .text = "", .rect = {378, 8, 254, 22}},
    {.name = "ComparisonLabel", .text = "", .rect = {4, 4, 616, 22}, .parent = "ComparePanel", .align = Align::Centre},
    {.name = "CompareRatioLabel1", .text = "", .rect = {4, 28, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
    {.name = "CompareRatioLabel2", .text = "", .rect = {4, 52, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
    {.name = "CompareRatioLabel3", .text = "", .rect = {4, 76, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
    // The caption between the groups stands upright, one letter a line.
    {.name = "EquatesLabel", .text = "E\nQ\nU\nA\nT\nE\nS\n \n \nT\nO\n \nM\nA\nS\nS\n \nO\nF",
     .rect = {298, 140, 44, 214}, .align = Align::Centre, .bold = true, .pixels = 8},
};

constexpr Design CompareTable{.boxes = CompareBoxes, .fields = CompareFields, .notes = CompareNotes};

} // namespace material_density_design

// Made at first use: the list's entries come from the density table.
const design::Design &densityListDesign()
{
    using namespace material_density_design;
    static const Design table{.boxes = ListBoxes, .buttons = ListButtons, .controls = std::span(listControls(), 1)};
    return table;
}

const design::Design &densityComparisonDesign()
{
    return material_density_design::CompareTable;
}

} // namespace velmar::materials
