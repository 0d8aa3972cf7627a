#include "tools/function_parser_window.h"

#include "tools/function_parser.h"
#include "tools/save_recall_dialog.h"
#include "tools/saved_equations.h"
#include "tools/tool_fields.h"

#include "core/design_builder.h"
#include "platform/message_service.h"

#include <QPushButton>

namespace velmar::tools {

namespace {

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
    {.kind = ControlKind::Line, .name = "UserL" #n, .parent = "UserVariableGroup", .rect = userRow(row, 8, 134),    \
     .accepts = NameCharacters, .refusal = NameRefusal, .windowRewrites = true,                    \
     .what = "The name of user variable " #n}

const Items PickerItems(pickerItems());

const Control Controls[] = {
    {.kind = ControlKind::Line, .name = "ExpressionEdit", .rect = {8, 68, 624, 26},
     .hint = "Enter equation - see Help for rules", .what = "The equation"},
    // The descriptions stand in one column: the list is in a face of fixed pitch.
    {.kind = ControlKind::Choice, .name = "FunctionSelect", .rect = {8, 120, 300, 28}, .items = PickerItems.items(),
     .start = -1, .face = Face::FixedPitch, .pixels = 12, .visibleItems = 15},
    VELMAR_NAME(1, 0), VELMAR_NAME(2, 1), VELMAR_NAME(3, 2), VELMAR_NAME(4, 3),
    VELMAR_NAME(5, 4), VELMAR_NAME(6, 5), VELMAR_NAME(7, 6), VELMAR_NAME(8, 7),
};
#undef VELMAR_NAME

// The formula, the picker and Solve, then the predefined values column by
// column; the user rows, Save/Recall and the button row follow in reading order.
constexpr const char *TabOrder[] = {"ExpressionEdit", "FunctionSelect", "ParserSolveBtn", "PreA", "PreB", "PreC",
                                    "PreD",           "PreE",           "PreM",           "PreN", "PreO", "PreP",
                                    "PreQ",           "PreT",           "PreX",           "PreY", "PreZ"};

const FrameOptions ParserFrame{
    .className = "TParserForm",
    .caption = QStringLiteral("Function Parser"),
    .helpButton = QStringLiteral("ParserHelpBtn"),
    .cancelButton = QStringLiteral("ParserCloseBtn"),
    .copyButton = QStringLiteral("ParserCopyBtn"),
    .printButton = QStringLiteral("ParserPrintBtn"),
    .clearButton = QStringLiteral("ParserClearBtn"),
    .popupMenu = QStringLiteral("ParserPop"),
    .clearHint = QStringLiteral("Clear all variable values"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons, .controls = Controls},
    .firstFocus = "ExpressionEdit",
    .tabOrder = TabOrder,
    .computeButton = "ParserSolveBtn",
};

} // namespace

const design::Design &parserDesign()
{
    return ParserFrame.design;
}

TParserForm::TParserForm(QWidget *owner)
    : CalculatorFrame(owner, ParserFrame)
    , Parser1(std::make_unique<TParser>())
{
    onReport(parserReport);
    helpFor({"SaveGroup", "SaveBtn"}, SaveRecallHelpContext);

    // Solve's result stands only beside the formula and values it came from.
    onCompute(
        "ParserSolveBtn",
        [this](Sheet &s) {
            const SolveOutcome o = solveOnSheet(*Parser1, s);
            if (o.kind == SolveOutcome::TooLong)
                messages().show(this, {MessageKind::Error, QStringLiteral("Velmar"), o.message, QMessageBox::Ok});
            else if (o.kind == SolveOutcome::Failed)
                showApplicationError(this, o.message);
        },
        AfterChange::Empty);

    // A template picked goes into the formula where its caret stood (it
    // stays there while the picker has the focus); the formula takes the
    // focus back, its caret at the end.
    onChange("FunctionSelect", [this](Sheet &s) {
        ExpressionCaret = templatePicked(s, s.caret("ExpressionEdit"));
        s.setCaret("ExpressionEdit", ExpressionCaret);
    });
    onActivate("FunctionSelect", [this](Sheet &) { focusControl("ExpressionEdit"); });

    // A name that is a predefined letter is told when the field is left (or on
    // Enter), and the row gets its own name back.
    for (int row = 0; row < UserRowCount; ++row)
        onKeyUp(userNameField(row).toLatin1().constData(), [this, row](Sheet &s, const KeyUp &up) {
            const bool leaving = up.key == 0 || up.key == Qt::Key_Return || up.key == Qt::Key_Enter;
            if (userNameTyped(s, row, leaving))
                showPlainMessage(this, PredefinedNameWarning);
        });

    onClick("SaveBtn", [this](Sheet &s) {
        SavedFormula saved{s.text("ExpressionEdit"), {}};
        for (int row = 0; row < UserRowCount; ++row)
            saved.names[std::size_t(row)] = s.text(userNameField(row));
        TSaveRecallDlg dialog(this, saved, parserIniPath());
        dialog.exec();
        s.setText("ExpressionEdit", saved.formula);
        for (int row = 0; row < UserRowCount; ++row)
            s.setText(userNameField(row), saved.names[std::size_t(row)]);
    });
    onClear([](Sheet &s) { s.setText("ParserResult", QString()); });
    run([](Sheet &s) {
        for (int row = 0; row < UserRowCount; ++row)
            s.setText(userNameField(row), defaultUserName(row));
    });
}

TParserForm::~TParserForm() = default;

} // namespace velmar::tools
