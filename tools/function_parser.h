#pragma once
// The Function Parser window's logic: the picker's formula templates, the
// rules of the variable-name fields, Solve on the parser component, the result
// text and the report.

#include "core/field_sheet.h"
#include "core/report.h"
#include "tools/parser_component.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <string>

namespace velmar::tools {

// The fourteen letters the window has fields for (PreA ... PreZ), in order.
inline constexpr char PredefinedLetters[] = "ABCDEMNOPQTXYZ";
inline constexpr int PredefinedCount = 14;
inline constexpr int UserRowCount = 8;

inline const QString PredefinedNameWarning =
    QStringLiteral("Warning!  A user-defined variable cannot have the same name as a predefined variable");
inline const QString ExpressionTooLongMessage = QString::fromLatin1(kExpressionTooLongMessage);

// ---- The picker --------------------------------------------------------------------
struct PickerTemplate {
    const char *text;          // what is inserted: "sin()", "max(,)", "pi", "+"
    const char *description;  // "Sine", "Maximum value (requires two values)"
};
// The 113 templates in the list's order.
std::span<const PickerTemplate> pickerTemplates();
// The list's items: each template padded with blanks to 18 characters, then its
// description.
QStringList pickerItems();
// The template of an item: its text up to the first blank.
QString pickerTemplateOf(const QString &item);

struct Insertion {
    QString text;
    int caret = 0;   // at the end of the whole text
};
// The template inserted after the first `caret` characters of the formula.
Insertion insertTemplate(const QString &formula, int caret, const QString &templateText);

// ---- Variable names ------------------------------------------------------------------
// A name with the characters removed that a name field does not keep: codes 33
// to 47, 58 to 64, 91 to 94, 96 and 123 to 126. Letters, digits, "_" and blanks stay.
QString filterUserName(const QString &name);
// True for a one-character name that is a predefined letter, in either case.
bool isPredefinedName(const QString &name);
// The default name of row i (0-based): "User1" ... "User8".
QString defaultUserName(int row);

// ---- Solve --------------------------------------------------------------------------------
struct ParserInputs {
    QString formula;                               // as typed
    std::array<double, PredefinedCount> predefined{};   // A B C D E M N O P Q T X Y Z
    std::array<QString, UserRowCount> names;        // as typed
    std::array<double, UserRowCount> values{};
};

struct SolveOutcome {
    enum Kind {
        Solved,    // result holds the text to show
        TooLong,   // the formula is over 255 characters: message, empty result
        Failed,    // message: an error of a name, the compiler or the evaluation
    } kind = Solved;
    QString result;
    QString message;
};

// Gives the parser the window's values and names (a name row left empty is
// skipped), compiles the formula without its blanks and evaluates it. The
// variables assigned before a failing step keep their new values. A formula
// that cannot be compiled is reported by compileErrorMessage.
SolveOutcome solveEquation(TParser &parser, const ParserInputs &inputs);

// The names a formula may use, to explain a formula that cannot be compiled.
struct FormulaNames {
    std::function<bool(const std::string &upper)> isVariable;
    // Bit 1: a function of one argument by that name, bit 2: of two; 0: none.
    std::function<int(const std::string &upper)> functionArguments;
};
// The names of `parser` as it stands.
FormulaNames formulaNamesOf(const TCustomParser2 &parser);

// What is wrong in `formula` (as typed, blanks included) and where: one sentence
// naming the character (counted from 1 in the text as typed), for example
// "The expression ends with \"+\" (character 4): a number, a variable or a
// bracket must follow it."; empty when the formula reads as a whole.
QString formulaFault(const QString &formula, const FormulaNames &names);

// The error box's text for a formula the compiler refused: its own first line
// ("Error parsing expression:", "Missing brackets in expression (\")\")"), the
// formula as typed, and what is wrong where.
QString compileErrorMessage(const QString &formula, const EMathParserError &error, const FormulaNames &names);

// The result panel's text of a value: 15 significant digits, general form
// ("%g"): 0.333333333333333, 1.15292150460685E18, 1E-5.
QString formatParserResult(double value);

// ---- The window's sheet ----------------------------------------------------------------
// The formula (ExpressionEdit), the predefined values (PreA ... PreZ), the user
// rows' names (UserL1 ... UserL8) and values (User1 ... User8) and the result
// (ParserResult) on the window's sheet.
QString predefinedField(int i);
QString userNameField(int row);
QString userValueField(int row);

// Solve with what the sheet holds: ParserResult shows the result, or nothing
// when Solve fails (the outcome's message says why) or when the formula uses a
// variable whose field holds no value. A row whose name is a predefined letter
// defines nothing (its name is refused when the field is left).
SolveOutcome solveOnSheet(TParser &parser, Sheet &s);
// A key released in a row's name field: the characters a name does not keep
// (a paste) are removed. True when the name is a predefined letter, which is
// refused: `refuse` puts the row's own name back.
bool userNameTyped(Sheet &s, int row, bool refuse);
// The picker's item `index` inserted into the formula after its first `caret`
// characters; the picker shows no item again, so the next pick inserts too.
// Returns the caret after the insertion (the end of the formula).
int templatePicked(Sheet &s, int caret);

// ---- Report -----------------------------------------------------------------------------
// The predefined letters the report lists for a formula, in the order A ... Z:
// every one the formula uses as a variable, in either case, also next to "^".
QString reportedLetters(const QString &formula);
// True when a user row's name (without its blanks) is a variable the formula
// uses, in either case, as Solve compiles it.
bool userRowReported(const QString &name, const QString &formula);
// Copy and Print of ExpressionEdit, PreA ... PreZ, UserL1 ... UserL8, User1 ...
// User8 and ParserResult.
Report parserReport(const FieldTexts &t);

// The window's design table.
const design::Design &parserDesign();

} // namespace velmar::tools
