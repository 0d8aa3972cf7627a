#pragma once
// Roman numerals up to 9,999,999 in the window's extended notation, where the
// lower-case letters stand for thousands of the upper-case values ("v" 5,000,
// "x" 10,000, "l" 50,000, "c" 100,000, "d" 500,000, "m" 1,000,000), and the
// arithmetic of the window's two rows.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <optional>

namespace velmar::tools {

inline constexpr int RomanMaximum = 9999999;
inline const QString RomanTooLarge = QStringLiteral("Result too large!");
inline const QString RomanDivisionByZero = QStringLiteral("Division by zero!");

// The numeral of n; empty for 0 and negative numbers. Numbers above the
// maximum get as many "m" as they hold millions.
QString DecimalToRoman(int n);
// The value of a numeral read left to right: a subtractive pair counts its
// value, any other symbol its own, any other character nothing.
long long RomanToDecimal(const QString &numeral);
// One of the 13 symbols a Roman field keeps.
bool isRomanSymbol(QChar c);

// The operations of the operation box, by its index.
enum class RomanOperation { Plus = 0, Minus = 1, Times = 2, DividedBy = 3 };

// The result row: the value computed (the last result when there is no
// operation), or "Result too large!" / "Division by zero!" with 0.
struct RomanResult {
    long long value = 0;       // what the decimal result shows
    QString numeral;           // what the Roman result shows
};
// a op b; `operation` empty: no operation, `lastResult` stays the result.
RomanResult romanResult(int a, int b, std::optional<RomanOperation> operation, long long lastResult);

// The value of a Roman field's text: empty for an empty text, one holding a
// character that is not one of the 13 symbols, or a value above the maximum.
Number romanValue(const QString &numeral);

// The window's handlers on its sheet (RomanEdit, DecimalEdit and Roman2Edit,
// Decimal2Edit are the rows 1 and 2; FunctionPick the operation box):
// a numeral typed in a row gives the row's decimal value, a decimal value its
// numeral, and both then the result row (DecimalEqualEdit, RomanEqualEdit).
// A row that holds no valid number empties its partner and the result.
void romanTyped(Sheet &s, int row);
void romanDecimalTyped(Sheet &s, int row);
void romanComputeResult(Sheet &s);
// The operation "  +" and the numerals of the rows' start values (the
// window's start and Clear).
void romanStart(Sheet &s);

// The operation word of the report ("plus" ... "divided by"; empty for none).
QString romanOperationWord(int index);

// Copy and Print of the texts DecimalEdit, RomanEdit, Decimal2Edit, Roman2Edit,
// DecimalEqualEdit, RomanEqualEdit and FunctionPick (the operation box's text).
Report romanReport(const FieldTexts &t);

// The index of an operation box text ("  +" ... "  ÷"); -1 for none.
int romanOperationIndex(const QString &text);

// The window's design table.
const design::Design &romanDesign();

} // namespace velmar::tools
