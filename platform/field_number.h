#pragma once
// Numbers as the user types them and as fields show them: the one reader of
// every typed number (the calculators' fields, their sheets, the Calculation
// window's value fields), and the text of a value in a field of fixed decimals.
//
// A typed number is an optional sign, digits, optionally the decimal separator
// and digits, optionally "E" (or "e"), a sign and digits. The digits before the
// decimal separator may be grouped in threes by the group separator, which is
// the other one of "," and ".": in a locale whose decimal separator is ".",
// "1,000" is 1000 and "12,345.6" is 12345.6; where it is ",", "1.000" is 1000
// and "12.345,6" is 12345.6. A text that fits neither ("2,5" or "1,00" where
// "." is the decimal separator) is no number: it is never read as another
// value.

#include "platform/number_format.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace velmar {

// Raised where a text that must be a number is none (a numeric field emptied,
// a diameter of a data file). The calculator frame shows its message in an
// error box.
class NumericConversionError : public std::runtime_error {
public:
    explicit NumericConversionError(const QString &text);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The character that groups digits where `decimalSeparator` separates the
// decimals: "," with ".", "." with ",".
char groupSeparatorFor(char decimalSeparator);
// The user's: groupSeparatorFor(userDecimalSeparator()).
char userGroupSeparator();

// How far a text (without blanks) is a typed number.
enum class TypedShape {
    Number,      // complete: "12", "-1,234.5", "1e5", "1E-" (an exponent still without digits reads as 0)
    Beginning,   // nothing or a sign or a separator without a digit yet: "", "-", "+", ".", "-."
    OpenGroup,   // the last group of digits has fewer than three so far: "1,", "1,23", "2,5"
    NotANumber,  // no number, and no typing at its end makes it one: "1,2345", "1.2.3", "0,5", "x"
};
// `group` 0: the digits are not grouped.
TypedShape typedShape(std::string_view text, char decimalSeparator, char group);

// True while the text may still become a number by typing at its end (a
// Number, a Beginning or an OpenGroup): what a field lets the user type.
bool isTypedNumberBeginning(QStringView text, char decimalSeparator, char group);

// Reads a typed number (blanks around it allowed): Ok with `value` set, NotANumber
// for a text of another shape (an open group too: "2,5" is no number), TooLarge
// beyond the extended range.
ParseStatus readTypedNumber(std::string_view text, char decimalSeparator, char group, long double &value);

// The value of a typed number, or nothing (not a number, not finite).
std::optional<long double> typedNumber(QStringView text, char decimalSeparator, char group);
// The same with the group separator that goes with the decimal separator.
std::optional<long double> typedNumber(QStringView text, char decimalSeparator);

// A text pasted into a one-line field: a line break at its end is dropped, one
// inside it becomes a blank ("12\n" is "12", "1\r\n2" is "1 2", which is no
// number and is told of as such).
QString pastedOnOneLine(const QString &text);

// The text of `value` in a field of `decimals` decimals (0 to 10): fixed, as
// formatFieldValue writes it, except that a value that is not zero but would
// show as zero (5.72E-8 with five decimals) is shown in the general form with
// max(decimals, 3) significant digits, so the field never shows 0 for it.
// Empty for a value that is not finite.
QString fieldValueText(long double value, int decimals, char decimalSeparator);

} // namespace velmar
