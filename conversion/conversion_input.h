#pragma once
// The Calculation window's input rules: the range of values and results, the
// result text with the decimal places and the blank thousands separator, and
// what a key release in a value field asks for.

#include "platform/number_format.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace velmar {

// ---- Range of the Calculation window ----------------------------------------

// Values and results of a conversion are valid within +-1e450, both ends included.
inline constexpr long double kConversionLimit = 1e450L;
inline constexpr char kValueOutOfRangeMessage[] =
    "You have entered a value outside the allowed range!  Try again. . .";
inline constexpr char kBelowAbsoluteZeroMessage[] =
    "No temperature is below absolute zero: the result shows absolute zero.";
inline constexpr char kResultOutOfRangeMessage[] =
    "The conversion results in a value outside the allowed range!  Try again. . .";

// True when v is finite and -1e450 <= v <= 1e450.
bool withinConversionRange(long double v);

// The Calculation window's result text:
//   g = formatGeneral(value, 15);
//   c = characters of g before the separator, counting a minus sign (all of g when
//       it has none), but 0 when the second character of g is the separator or "E";
//   d = min(decimalPlaces, 15 - c), at least 0;
//   text = formatFixed(value, 15, d), so 1e15 and more in size come out in the
//       exponent form of g;
//   with `thousandsSeparator`, blanks as groupDigitsWithBlanks puts them.
// DecimalPlaces 15: 1234.56789 -> 1234.56789000000, 5.5 -> 5.500000000000000,
// -0.5 -> -0.5000000000000, 0 -> 0.00000000000000, 1e20 -> 1E20.
std::string formatConversionResult(long double value, int decimalPlaces, bool thousandsSeparator,
                                   char decimalSeparator);

// Blanks between groups of three digits: the integer digits grouped leftward from
// the separator (or from "E", or from the end), never before the first digit or
// after a minus sign; the decimals grouped rightward from the separator up to the
// end or "E", none at the end; one blank before "E".
//   "-123456.50000000" -> "-123 456.500 000 00", "1E20" -> "1 E20".
std::string groupDigitsWithBlanks(std::string_view text, char decimalSeparator);

// ---- The Calculation window's value fields ----------------------------------

// The character that groups digits in threes, the other one of "," and "." than
// the user's decimal separator: "," in English, "." in German and French (the
// shared reader of typed numbers, platform/field_number.h).
char userDigitGroupSeparator();

// The most characters a value field's number may have. A longer text is kept
// as typed or pasted, converts nothing and is told of when the field is left.
inline constexpr int kValueFieldLimit = 30;

// What a key release in one of the Calculation window's value fields asks for.
struct ConversionInput {
    enum class Action {
        TooLong,         // more than kValueFieldLimit characters: keep the text,
                         // empty the other field, say so when the field is left
        EmptyOther,      // the field holds only blanks, or a digit group still being
                         // typed ("1,2"): empty the other field
        EmptyBoth,       // the text (blanks removed) starts with "E": empty both fields
        RemoveCharacter, // delete `removeCount` characters at `removeAt` of the field
        Ignore,          // a sign or a decimal separator alone: change nothing
        Refuse,          // no number: keep the text, empty the other field, say why
        Convert,         // convert `value`
    };
    Action action = Action::Ignore;
    qsizetype removeAt = -1;  // RemoveCharacter: index into the field's text
    qsizetype removeCount = 0;
    long double value = 0;    // Convert: the value to convert (0 after a failure)
    bool clearField = false;  // Convert: empty the typed field first (out of range)
    bool outOfRange = false;  // Convert: show kValueOutOfRangeMessage before converting 0
};

// Reads a value field's text with the one reader of typed numbers: blanks
// around the number are allowed, a blank inside it makes it no number
// (" 1 200 " is refused, as in every field); the allowed characters are the
// digits, "+", "-", ",", ".", "E", "e" and the blank; the first other character
// is reported at its own place in the field. A text longer than
// kValueFieldLimit is TooLong, whatever it holds. `groupSeparator` (0: none) may group the digits before the decimal
// separator in threes: "1,234,567.5" is 1234567.5 and "1,2" a group still being
// typed; a text that is no number ("1,2345", "1.2.3", "0,5" where "," groups) is
// refused, never cut or emptied. A number beyond +-1e450 (or beyond the extended
// range) gives the range message, then 0.
ConversionInput readConversionInput(QStringView fieldText, char decimalSeparator, char groupSeparator = 0);

// The number a field's text holds by the rules above; nothing when it holds none
// (empty, still being typed, refused, beyond the extended range).
std::optional<long double> readConversionNumber(QStringView fieldText, char decimalSeparator,
                                                char groupSeparator = 0);

// The message for a refused text in the field the user knows as `label` ("From"
// or "To"): the field, what a number looks like with the decimal separator in
// use, and what was typed, in the words the calculators' fields use.
QString notANumberMessage(const QString &label, QStringView fieldText, char decimalSeparator);

} // namespace velmar
