#pragma once
// The number-base converter's logic: a whole number from 0 to 4,294,967,295
// written in decimal, hexadecimal, binary and octal, the digit counters, what
// a field's text leaves in the four fields, the window's key handler on its
// sheet, and the report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <array>
#include <cstdint>

namespace velmar::tools {

inline constexpr std::uint64_t BaseMaximum = 4294967295u;

enum class BaseField { Decimal, Hex, Binary, Octal };

// Eight hexadecimal digits of a decimal text (whole number), leading zeros kept.
QString DecimalToHex(const QString &decimal);
// Eleven octal digits of a decimal text.
QString DecimalToOctal(const QString &decimal);
// The decimal text of up to eight hexadecimal digits (either case).
QString HexToDecimal(const QString &hex);
// The decimal text of up to eleven octal digits.
QString OctalToDecimal(const QString &octal);
// Four binary digits for each hexadecimal digit, left to right.
QString HexToBinary(const QString &hex);
// Eight hexadecimal digits of up to 32 binary digits.
QString BinaryToHex(const QString &binary);

// Characters after a text's leading zeros (a text of zeros counts 0).
int significantDigits(const QString &text);

// What a key release in one field leaves in the four fields.
struct BaseUpdate {
    std::array<QString, 4> texts;     // by BaseField: the source too (it may be rewritten)
    std::array<int, 4> digits{};      // the counters
    // Nothing is converted: the source keeps what was typed, the other three
    // are empty and `message` says why. Either the source holds a number beyond
    // 4,294,967,295 (refused), or a character that is no digit of its base (a
    // letter, a sign, a point: notADigit), never dropped to convert the digits
    // left around it, or more characters than the hexadecimal or binary field
    // takes (tooLong; no message: the window's line tells of its length).
    bool refused = false;
    bool notADigit = false;
    bool tooLong = false;
    QString message;
};

// The conversion from `source` holding `text`: hexadecimal is upper-cased, octal
// and binary lose their leading zeros; an empty field or a lone "0" empties all
// four. Hexadecimal takes at most 8 characters and binary 32; decimal and
// octal are judged by their value, leading zeros allowed.
BaseUpdate convertBase(BaseField source, const QString &text);

// The message of a number too large typed into the decimal or octal field,
// naming the largest number and the text typed:
// "Decimal value can be no larger than 4,294,967,295: "4294967296" is larger."
QString tooLargeMessage(BaseField field, const QString &typed);
// What each field takes, by BaseField, told when a character is no digit of its base.
inline const QString DecimalDigitsMessage =
    QStringLiteral("Decimal takes a whole number from 0 to 4,294,967,295: the digits 0 to 9 only, "
                   "without a sign, a point or an exponent.");
inline const QString HexDigitsMessage =
    QStringLiteral("Hexadecimal takes a whole number of up to 8 digits: 0 to 9 and A to F only.");
inline const QString BinaryDigitsMessage =
    QStringLiteral("Binary takes a whole number of up to 32 digits: 0 and 1 only.");
inline const QString OctalDigitsMessage =
    QStringLiteral("Octal takes a whole number of up to 11 digits: 0 to 7 only.");

// The four fields and their digit counters on the window's sheet, by BaseField.
inline constexpr const char *BaseMemos[] = {"DecimalMemo", "HexMemo", "BinaryMemo", "OctalMemo"};
inline constexpr const char *BaseCounters[] = {"DecimalDigits", "HexDigits", "BinaryDigits", "OctalDigits"};

// A key released in `source` (one that edits it, or Enter, or the field left):
// the four fields and the counters as convertBase leaves them. Returns the
// message to show (empty when the text converts).
QString baseTyped(Sheet &s, BaseField source);
// Every field empty, every counter "0" (Clear).
void baseCleared(Sheet &s);

// Copy and Print of the texts DecimalMemo, HexMemo, BinaryMemo, OctalMemo.
Report baseConversionReport(const FieldTexts &t);

// The window's design table.
const design::Design &baseConversionDesign();

} // namespace velmar::tools
