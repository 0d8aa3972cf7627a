/*
 * Describes the window as constant tables: a page control with one page per machine, three input
 * rows and two notes on each page, and the checks that tie fields to messages.
 * mechanicalAdvantageDesign hands out the Design that joins them, and the tests build their sheets
 * from it. The tables are linked by strings only: columns and notes name their page, checks name
 * their fields, and MachinePages repeats both kinds of name. A renamed page or field must
 * therefore be changed in each of these places.
 */
#include "calculators/engineering/mechanical_advantage.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace mechanical_advantage_design {

using namespace design;

// The pages hang on TAControl, which hangs on TMATabPanel. Their names must match those in
// MachinePages, because machineFromPage compares them to find the machine to report.
constexpr Box Boxes[] = {
    title("WorkTitle", "Theoretical Mechanical Advantage", {8, 4, 602, 30}),
    panel("TMATabPanel", {8, 38, 602, 252}),
    pages("TAControl", {4, 4, 594, 244}, "TMATabPanel"),
    page("DiffPully", "  Differential Pulley  ", "TAControl"),
    page("Gears", " Gears  ", "TAControl"),
    page("InclPlane", "  Inclined Plane  ", "TAControl"),
    page("Lever", "  Lever  ", "TAControl"),
    page("Piston", "  Piston  ", "TAControl"),
    page("Screw", "  Screw  ", "TAControl"),
    page("Wedge", "  Wedge  ", "TAControl"),
    page("WheelAxle", "  Wheel and Axle  ", "TAControl"),
};

// Advantages up to a thousand million to one; dimensions (and teeth) up to a
// million of the user's unit.
constexpr double MostAdvantage = 1e9, MostDimension = 1e6;
// Gives three rows in the order advantage, first, second, with a comma after the last. The minimum
// of 0 makes a typed -2 invalid, so a negative advantage does not reach the formulas from the
// window.
#define VELMAR_MACHINE(TA, A, B, ACAPTION, BCAPTION)                                                           \
    {.name = TA, .label = "Theoretical Advantage:", .decimals = 4, .unit = ": 1", .min = 0,                  \
     .max = MostAdvantage},                                                                                     \
        {.name = A, .label = ACAPTION, .decimals = 4, .min = 0, .max = MostDimension},                         \
        {.name = B, .label = BCAPTION, .decimals = 4, .min = 0, .max = MostDimension},
constexpr Field Pulley[] = {VELMAR_MACHINE("DPTA", "DPBigR", "DPLittleR", "Radius of large pulley, R:",
                                           "Radius of small pulley, r:")};
constexpr Field GearRows[] = {VELMAR_MACHINE("GTA", "GBigN", "GLittleN", "Number of gear teeth, N:",
                                             "Number of gear teeth, n:")};
constexpr Field Incline[] = {VELMAR_MACHINE("IPTA", "IPL", "IPH", "Length of incline, l:", "Height of incline, h:")};
// The escapes are the subscript digits 1 and 2; the lever's captions in MachinePages go without
// them.
constexpr Field LeverRows[] = {VELMAR_MACHINE("LTA", "LL1", "LL2", "Length of force side, l\u2081",
                                              "Length of lift side, l\u2082")};
constexpr Field PistonRows[] = {VELMAR_MACHINE("PTA", "PBigR", "PLittleR", "Radius of large piston, R:",
                                               "Radius of small piston, r:")};
constexpr Field ScrewRows[] = {VELMAR_MACHINE("STA", "SL", "SH", "Length of jack lever, l:",
                                              "Height of screw tooth, h:")};
constexpr Field WedgeRows[] = {VELMAR_MACHINE("WTA", "WL", "WH", "Length of wedge, l:", "Height of wedge, h:")};
constexpr Field Wheel[] = {VELMAR_MACHINE("WATA", "WABigR", "WALittleR", "Radius of large wheel, R:",
                                          "Radius of axle, r:")};
#undef VELMAR_MACHINE

// Three rows of height 22 start at 14, 48 and 82, so the last ends at 104, above the first note at
// 128. Across, the label runs from 4 to 172, the field from 176 to 272 and the unit from 276 to
// 300. The span only refers to the rows, which must outlive the column; the arrays above have
// static storage.
constexpr Column column(const char *page, std::span<const Field> rows)
{
    return {.parent = page, .rows = rows, .top = 14, .step = 34, .height = 22, .fieldX = 176, .fieldWidth = 96,
            .labelX = 4, .labelWidth = 168, .unitX = 276, .unitWidth = 24};
}
constexpr Column Columns[] = {
    column("DiffPully", Pulley), column("Gears", GearRows), column("InclPlane", Incline),
    column("Lever", LeverRows),  column("Piston", PistonRows), column("Screw", ScrewRows),
    column("Wedge", WedgeRows),  column("WheelAxle", Wheel),
};

// PAGE must be a string literal: it is joined with "Note1" and "Note2" to form names such as
// GearsNote1, distinct on each page. Each use ends in a comma, which is why the uses below stand
// side by side without one.
#define VELMAR_NOTES(PAGE)                                                                                     \
    {.name = PAGE "Note1", .text = "Enter two known values to calculate third value.", .rect = {8, 128, 290, 20}, \
     .parent = PAGE, .colour = Colour::Blue},                                                                  \
        {.name = PAGE "Note2", .text = "Clear between calculations.", .rect = {8, 150, 290, 20}, .parent = PAGE, \
         .colour = Colour::Blue},
constexpr Note Notes[] = {VELMAR_NOTES("DiffPully") VELMAR_NOTES("Gears") VELMAR_NOTES("InclPlane")
                              VELMAR_NOTES("Lever") VELMAR_NOTES("Piston") VELMAR_NOTES("Screw")
                                  VELMAR_NOTES("Wedge") VELMAR_NOTES("WheelAxle")};
#undef VELMAR_NOTES

// These hold what a row's own range cannot: a TA of 1 lies within 0 to 1e9 yet fits no pulley.
// When a check fails, the fields listed with it become invalid and carry its message.
// mechanicalKeyUp does not call the checks itself; it relies on the sheet having marked the
// fields, and then computes nothing from them.
constexpr Check Checks[] = {
    {.fields = {"DPBigR", "DPLittleR"}, .holds = pulleyRadiiDiffer, .message = PulleyMessage},
    {.fields = {"DPBigR", "DPLittleR"}, .holds = pulleyRadiiInOrder, .message = PulleyOrderMessage},
    {.fields = {"DPTA"}, .holds = pulleyAdvantageAboveTwo, .message = PulleyAdvantageMessage},
    {.fields = {"IPL", "IPH"}, .holds = inclineHeightNotAboveLength, .message = InclineHeightMessage},
    {.fields = {"IPTA"}, .holds = inclineAdvantageAtLeastOne, .message = InclineAdvantageMessage},
};

constexpr Design MechanicalAdvantageDesign{.boxes = Boxes, .columns = Columns, .notes = Notes, .checks = Checks};

} // namespace mechanical_advantage_design

// The object has static storage, so the reference stays valid as long as the program runs.
const design::Design &mechanicalAdvantageDesign()
{
    return mechanical_advantage_design::MechanicalAdvantageDesign;
}

} // namespace velmar::engineering
