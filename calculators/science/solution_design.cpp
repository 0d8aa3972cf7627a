#include "calculators/science/solution.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace solution_design {

using namespace design;

constexpr Box Boxes[] = {
    title("SolTitle", "Aqueous Solutions", {8, 6, 330, 32}),
    panel("ASTabPanel", {8, 44, 604, 214}),
    // Four long tab captions: a size smaller, so they fit the row.
    {.kind = BoxKind::Pages, .name = "Solutions", .rect = {4, 4, 596, 206}, .parent = "ASTabPanel", .pixels = 11},
    page("Concentrate", "Concentrating - Solute to add", "Solutions"),
    page("Diluting", "Diluting - Water to add", "Solutions"),
    page("Dilution2", "Diluting - Amount needed", "Solutions"),
    page("MakeUp", "Make Up - Water to add", "Solutions"),
};

// Every page: rows of fields at the left, its notes at the right.
constexpr int Top = 8, Step = 28, RowHeight = 24, LabelX = 6, LabelWidth = 290, FieldX = 300, FieldWidth = 110;
constexpr Rect rowLabel(int i) { return {LabelX, Top + i * Step, LabelWidth, RowHeight}; }
constexpr Rect rowField(int i) { return {FieldX, Top + i * Step, FieldWidth, RowHeight}; }

constexpr Field Fields[] = {
    {.name = "SolStDes", .parent = "Concentrate", .label = "Solution strength desired, %:", .labelRect = rowLabel(0),
     .rect = rowField(0), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "WeakSolSt", .parent = "Concentrate", .label = "Strength of weak solution, %:", .labelRect = rowLabel(1),
     .rect = rowField(1), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "AmtWeakSol", .parent = "Concentrate", .rect = rowField(2), .decimals = 2, .maxLength = 15,
     .min = 0, .max = 1000000, .what = "Amount of weak solution"},
    {.name = "StSolute", .parent = "Concentrate", .label = "Strength of solute %:", .labelRect = rowLabel(3),
     .rect = rowField(3), .decimals = 2, .maxLength = 15, .min = 0, .max = 100, .start = SolutionPurityStart},
    {.name = "WPGSol", .parent = "Concentrate", .rect = rowField(4), .decimals = 3, .maxLength = 15, .min = 0, .max = 50, .what = "Weight of weak solution"},
    {.name = "SolToAdd", .parent = "Concentrate", .rect = rowField(5), .decimals = 2, .kind = Kind::Result,
     .maxLength = 15, .colour = Colour::Blue},

    {.name = "GalStrong", .parent = "Diluting", .rect = rowField(0), .decimals = 1, .maxLength = 15,
     .min = 0, .max = 1000000, .what = "Amount of strong solution"},
    {.name = "StrongSolStr", .parent = "Diluting", .label = "Strength of Strong Solution, %:",
     .labelRect = rowLabel(1), .rect = rowField(1), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "WeakSolStr", .parent = "Diluting", .label = "Strength of Weak Solution, %:", .labelRect = rowLabel(2),
     .rect = rowField(2), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "SpGStrong", .parent = "Diluting", .label = "Specific Gravity of Strong Solution:",
     .labelRect = rowLabel(3), .rect = rowField(3), .decimals = 3, .maxLength = 5, .min = 0, .max = 5},
    {.name = "GalToAdd", .parent = "Diluting", .rect = rowField(4), .decimals = 2, .kind = Kind::Result,
     .maxLength = 15, .colour = Colour::Blue},

    {.name = "GalWeakSol", .parent = "Dilution2", .rect = rowField(0), .decimals = 1, .maxLength = 15,
     .min = 0, .max = 1000000000, .what = "Amount of weaker solution"},
    {.name = "SpGWeakSol", .parent = "Dilution2", .label = "Specific Gravity of weak solution:",
     .labelRect = rowLabel(1), .rect = rowField(1), .decimals = 3, .maxLength = 15, .min = 0, .max = 5},
    {.name = "SpGStrSol", .parent = "Dilution2", .label = "Specific Gravity of strong solution:",
     .labelRect = rowLabel(2), .rect = rowField(2), .decimals = 3, .maxLength = 15, .min = 0, .max = 5},
    {.name = "StWeakSol", .parent = "Dilution2", .label = "Strength of weak solution, %:", .labelRect = rowLabel(3),
     .rect = rowField(3), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "StStrongSol", .parent = "Dilution2", .label = "Strength of strong solution, %:",
     .labelRect = rowLabel(4), .rect = rowField(4), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "GalStrongNeeded", .parent = "Dilution2", .rect = rowField(5), .decimals = 1, .kind = Kind::Result,
     .maxLength = 15, .colour = Colour::Blue},

    {.name = "LbSolute", .parent = "MakeUp", .rect = rowField(0), .decimals = 1, .maxLength = 15, .min = 0, .max = 1000000, .what = "Amount of solute"},
    {.name = "StrSolute", .parent = "MakeUp", .label = "Strength of solute, %:", .labelRect = rowLabel(1),
     .rect = rowField(1), .decimals = 2, .maxLength = 15, .min = 0, .max = 100, .start = SolutionPurityStart},
    {.name = "SolStrDes", .parent = "MakeUp", .label = "Solution strength desired, %:", .labelRect = rowLabel(2),
     .rect = rowField(2), .decimals = 2, .maxLength = 15, .min = 0, .max = 100},
    {.name = "SoluToAdd", .parent = "MakeUp", .rect = rowField(3), .decimals = 1, .kind = Kind::Result,
     .maxLength = 15, .colour = Colour::Blue},
};

constexpr Rect NoteRect = {418, 8, 170, 112};
constexpr Rect EnterRect = {418, 124, 170, 44};
constexpr Note Notes[] = {
    // The labels whose captions follow the unit system (set when it changes).
    {.name = "AmtWeakSolLabel", .text = "", .rect = rowLabel(2), .parent = "Concentrate", .align = Align::Right},
    {.name = "WtPerGalWeakLabel", .text = "", .rect = rowLabel(4), .parent = "Concentrate", .align = Align::Right},
    {.name = "PoundsToAddLabel", .text = "", .rect = rowLabel(5), .parent = "Concentrate", .align = Align::Right},
    {.name = "GallonsStrongLabel", .text = "", .rect = rowLabel(0), .parent = "Diluting", .align = Align::Right},
    {.name = "GalToAddLabel", .text = "", .rect = rowLabel(4), .parent = "Diluting", .align = Align::Right},
    {.name = "GalsofWeakLabel", .text = "", .rect = rowLabel(0), .parent = "Dilution2", .align = Align::Right},
    {.name = "StrongToDiluteLabel", .text = "", .rect = rowLabel(5), .parent = "Dilution2", .align = Align::Right},
    {.name = "LbsToAddLabel", .text = "", .rect = rowLabel(0), .parent = "MakeUp", .align = Align::Right},
    {.name = "SolutionToAddLabel", .text = "", .rect = rowLabel(3), .parent = "MakeUp", .align = Align::Right},
    // The explanations of the pages.
    {.name = "ConcentrateNote",
     .text = "Determine amount of a solute to add to a weak solution to make a stronger solution. (weight / weight)",
     .rect = NoteRect, .parent = "Concentrate", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "ConcentrateEnter", .text = "Enter first five values, then 'Solve'.", .rect = EnterRect,
     .parent = "Concentrate", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "DilutingNote",
     .text = "Diluting a strong solution to make a known strength of weaker solution. (weight / weight)",
     .rect = NoteRect, .parent = "Diluting", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "DilutingEnter", .text = "Enter first four values, then 'Solve'.", .rect = EnterRect,
     .parent = "Diluting", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "Dilution2Note",
     .text = "Determine volume of a strong solution needed to dilute to a known volume of a weaker solution. "
             "(weight / weight)",
     .rect = NoteRect, .parent = "Dilution2", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "Dilution2Enter", .text = "Enter first five values, then 'solve'.", .rect = EnterRect,
     .parent = "Dilution2", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "MakeUpNote",
     .text = "Determine volume of solution to add for a known amount of solute (@ 60F). (weight / weight)",
     .rect = NoteRect, .parent = "MakeUp", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "MakeUpEnter", .text = "Enter first three values, then 'Solve'.", .rect = EnterRect, .parent = "MakeUp",
     .colour = Colour::Blue, .align = Align::TopLeft},
};

constexpr design::Button Buttons[] = {
    {.name = "SolSolve", .caption = "Sol&ve", .rect = {478, 8, 80, 30}},
};

constexpr const char *UnitSystems[] = {"Imperial", "Metric"};
constexpr Control Controls[] = {
    Choice{.name = "TypeCombo", .rect = {350, 10, 116, 26}, .items = UnitSystems,
           .setting = {"Solution", "Type"}, .colour = Colour::Black, .background = Colour::Lime},
};

constexpr Check Checks[] = {
    {.fields = {"SolStDes", "StSolute"}, .holds = soluteStrongerThanDesired, .message = SoluteWeakerMessage},
    {.fields = {"WeakSolSt", "SolStDes"}, .holds = desiredNotBelowWeak, .message = DesiredBelowWeakMessage},
    {.fields = {"SpGWeakSol", "SpGStrSol"}, .holds = weakGravityNotAboveStrong, .message = WeakGravityMessage},
    {.fields = {"StWeakSol", "StStrongSol"}, .holds = weakStrengthNotAboveStrong, .message = WeakStrengthMessage},
    {.fields = {"SolStrDes", "StrSolute"}, .holds = soluteNotBelowDesired, .message = SoluteBelowDesiredMessage},
};

constexpr Design SolutionDesign{.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons,
                                .controls = Controls, .checks = Checks};

} // namespace solution_design

const design::Design &solutionDesign()
{
    return solution_design::SolutionDesign;
}

} // namespace velmar::science
