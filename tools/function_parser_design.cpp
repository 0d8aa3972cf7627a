#include "tools/function_parser.h"

#include "core/design_builder.h"

namespace velmar::tools {

namespace function_parser_design {

using namespace design;

// A formula's variables take any value a number of the parser holds.
constexpr double VariableLimit = 1e300;

constexpr Box Boxes[] = {
    title("Panel1", "Equation Calculator", {8, 6, 624, 36}),
    group("PreVariableGroup", "Predefined Variables", {8, 154, 300, 258}, nullptr, Colour::Design, Colour::ListColour),
    group("UserVariableGroup", "User Defined Variables", {316, 154, 316, 204}, nullptr, Colour::Design, Colour::ListColour),
    group("SaveGroup", " Save/Recall Equation ", {316, 362, 316, 50}),
};

#define VELMAR_PRE(L)                                                                                                \
    {.name = "Pre" #L, .label = #L " =", .decimals = 9, .min = -VariableLimit, .max = VariableLimit,                 \
     .what = "The value of " #L}
constexpr Field PreLeft[] = {VELMAR_PRE(A), VELMAR_PRE(B), VELMAR_PRE(C), VELMAR_PRE(D),
                             VELMAR_PRE(E), VELMAR_PRE(M), VELMAR_PRE(N)};
constexpr Field PreRight[] = {VELMAR_PRE(O), VELMAR_PRE(P), VELMAR_PRE(Q), VELMAR_PRE(T),
                              VELMAR_PRE(X), VELMAR_PRE(Y), VELMAR_PRE(Z)};
#undef VELMAR_PRE
#define VELMAR_USER(n)                                                                                               \
    {.name = "User" #n, .decimals = 9, .min = -VariableLimit, .max = VariableLimit,                                 \
     .what = "The value of user variable " #n}
constexpr Field UserValues[] = {VELMAR_USER(1), VELMAR_USER(2), VELMAR_USER(3), VELMAR_USER(4),
                                VELMAR_USER(5), VELMAR_USER(6), VELMAR_USER(7), VELMAR_USER(8)};
#undef VELMAR_USER

constexpr int UserTop = 20;
constexpr int UserStep = 23;
constexpr Rect userRow(int row, int x, int width)
{
    return {x, UserTop + row * UserStep, width, 21};
}

constexpr Column Columns[] = {
    {.parent = "PreVariableGroup", .rows = PreLeft, .top = 22, .step = 33, .height = 24, .fieldX = 40,
     .fieldWidth = 104, .labelX = 4, .labelWidth = 32},
    {.parent = "PreVariableGroup", .rows = PreRight, .top = 22, .step = 33, .height = 24, .fieldX = 188,
     .fieldWidth = 104, .labelX = 152, .labelWidth = 32},
    {.parent = "UserVariableGroup", .rows = UserValues, .top = UserTop, .step = UserStep, .height = 21,
     .fieldX = 162, .fieldWidth = 144},
};

#define VELMAR_EQUALS(n, row)                                                                                        \
    {.name = "UserEquals" #n, .text = "=", .rect = userRow(row, 144, 16), .parent = "UserVariableGroup",            \
     .align = Align::Centre}
constexpr Note Notes[] = {
    {.name = "ExpressionLabel", .text = "Enter equation:", .rect = {8, 48, 200, 20}},
    {.name = "FunctionLabel", .text = "Select operators:", .rect = {8, 100, 200, 20}},
    {.name = "ParserResultLabel", .text = "Result =", .rect = {414, 122, 64, 26}, .align = Align::Right},
    // The result, green on white; empty until Solve, and again as soon as
    // the formula or a value it was computed from changes.
    {.name = "ParserResult", .text = "", .rect = {484, 120, 148, 30}, .colour = Colour::Green,
     .align = Align::Right, .bold = true, .background = Colour::White, .edge = Edge::Sunken,
     .hint = "View the result"},
    VELMAR_EQUALS(1, 0), VELMAR_EQUALS(2, 1), VELMAR_EQUALS(3, 2), VELMAR_EQUALS(4, 3),
    VELMAR_EQUALS(5, 4), VELMAR_EQUALS(6, 5), VELMAR_EQUALS(7, 6), VELMAR_EQUALS(8, 7),
};
#undef VELMAR_EQUALS

constexpr Button Buttons[] = {
    {.name = "ParserSolveBtn", .caption = "Sol&ve", .rect = {318, 120, 86, 30}, .hint = "Solve the equation"},
    {.name = "SaveBtn", .caption = "&Save/Recall", .rect = {60, 18, 196, 26}, .parent = "SaveGroup",
     .hint = "Save or Recall a prior equation"},
};

// A variable's name takes letters, digits, "_" and blanks (removed at Solve).
constexpr const char *NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_ ";
constexpr const char *NameRefusal = "A variable's name takes letters, digits and \"_\" only.";
#define VELMAR_NAME(n, row)                                                                                          \
    Line{.name = "UserL" #n, .parent = "UserVariableGroup", .rect = userRow(row, 8, 134),    \
         .accepts = NameCharacters, .refusal = NameRefusal, .windowRewrites = true,                    \
         .what = "The name of user variable " #n}

} // namespace function_parser_design

// The picker's entries are the logic's table of operators and functions, not
// constant here: the table is made on first use.
const design::Design &parserDesign()
{
    using namespace function_parser_design;
    static const Items pickerList(pickerItems());
    static const Control controls[] = {
        Line{.name = "ExpressionEdit", .rect = {8, 68, 624, 26},
             .hint = "Enter equation - see Help for rules", .what = "The equation"},
        // The descriptions stand in one column: the list is in a face of fixed pitch.
        Choice{.name = "FunctionSelect", .rect = {8, 120, 300, 28}, .items = pickerList.items(),
               .opensEmpty = true, .face = Face::FixedPitch, .pixels = 12, .qt = {{"maxVisibleItems", 15}}},
        VELMAR_NAME(1, 0), VELMAR_NAME(2, 1), VELMAR_NAME(3, 2), VELMAR_NAME(4, 3),
        VELMAR_NAME(5, 4), VELMAR_NAME(6, 5), VELMAR_NAME(7, 6), VELMAR_NAME(8, 7),
    };
#undef VELMAR_NAME
    static const Design table{.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons,
                              .controls = controls};
    return table;
}

} // namespace velmar::tools
