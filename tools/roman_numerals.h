#pragma once
// Roman numerals up to 9,999,999 in the window's extended notation, where the
// lower-case letters stand for thousands of the upper-case values ("v" 5,000,
// "x" 10,000, "l" 50,000, "c" 100,000, "d" 500,000, "m" 1,000,000), and the
// arithmetic of the window's two rows.

#include "core/report.h"

#include <QString>

#include <optional>

namespace velmar {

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

// The last result, kept for the whole run of the program (0 at start): what the
// result row shows again when the operation box holds no operation.
long long &romanLastResult();

// A Roman field's text with every character removed that is not one of the 13
// symbols, then cut from the end while its value is above the maximum.
// `caret` (the position in the text) moves with the removals before it.
QString keptRomanText(const QString &text, int &caret);

// The operation word of the report ("plus" ... "divided by"; empty for none).
QString romanOperationWord(int index);

// Copy and Print of the texts DecimalEdit, RomanEdit, Decimal2Edit, Roman2Edit,
// DecimalEqualEdit, RomanEqualEdit and FunctionPick (the operation box's text).
Report romanReport(const FieldTexts &t);

// The index of an operation box text ("  +" ... "  ÷"); -1 for none.
int romanOperationIndex(const QString &text);

} // namespace velmar
