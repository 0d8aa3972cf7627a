#pragma once
// Number texts of the program: reading typed numbers and writing 80-bit
// extended values in the general, fixed and Calculation-window forms.
//
// Decimal separator: every function takes the separator as a parameter. Screens
// pass userDecimalSeparator(); data files pass '.'. Exponents are written with
// a capital "E"; no function writes thousands separators except the
// Calculation window's blanks (formatConversionResult).
//
// Rounding (one rule for the whole module): a value is first turned into the
// 18 significant decimal digits that an extended number holds faithfully
// (rounded from its exact binary value, halves away from zero); those digits are
// then rounded once to the digits or decimals asked for, halves away from zero.
// So 2.675, stored a hair below, shows as 2.68 with two decimals; 0.125 as 0.13
// and -0.125 as -0.13. A value that rounds to zero is written without a minus
// sign ("0", "0.00").
//
// Values that are not finite (NaN, infinities) give an empty text: callers show
// their own message or an empty field, never "nan" or "inf".

#include <QStringView>

#include <string>
#include <string_view>

namespace velmar {

// ---- Separator -------------------------------------------------------------

// The user's decimal separator from the system locale: ',' when the locale uses
// a comma, otherwise '.' (typed numbers only ever hold one of the two).
char userDecimalSeparator();

// ---- Writing ---------------------------------------------------------------

// The most significant digits any format writes; larger precisions are cut to it.
inline constexpr int kMaxSignificantDigits = 18;

// general(p, e): rounded to `precision` significant digits (1 to 18), trailing
// zeros and an unneeded separator dropped. Fixed notation when the value's
// decimal exponent k (value = 0.d1d2... x 10^k) lies between -3 and p, that is
// from 0.0001 up to p digits before the separator; otherwise one digit, the
// separator and the other digits (no separator when there are none), "E", a
// minus sign for a negative exponent (never a plus) and the exponent with at
// least `exponentDigits` digits, no leading zeros beyond that.
//   general(15): 1234.56789, 0.0001, 1E-5, 1.5E-7, 123456789012345, 1E15.
//   general(15, 3): 1.5E020, 2.5E-007.
// This is the calculator's display ("%g") and the Calculation window's general form.
std::string formatGeneral(long double value, int precision = 15, char decimalSeparator = '.',
                          int exponentDigits = 0);

// The general number text of reports: as formatGeneral with no minimum exponent
// digits, but fixed notation already from 0.00001 in magnitude (0.00005 stays
// 0.00005, 0.000001 is 1E-6). Precision 15 unless a window names another.
std::string formatReportNumber(long double value, char decimalSeparator = '.', int precision = 15);

// fixed(p, d): exactly `decimals` decimals (0: no separator), rounded to
// `decimals` decimals or to `precision` significant digits, whichever keeps
// fewer digits; missing decimals are zeros. A value whose integer part has more
// than `precision` digits after that rounding is written as formatGeneral(value,
// precision) instead (exponent form).
//   fixed(10, 2): 1234.5 -> 1234.50; fixed(15, 15): 5.5 -> 5.500000000000000.
std::string formatFixed(long double value, int precision, int decimals, char decimalSeparator = '.');

// A numeric field's text, the pattern "0." followed by `decimals` zeros ("0" for
// none): formatFixed with 18 significant digits and `decimals` clamped to 0..10.
// The calculator's "%15.2f" display (leading blanks removed) is formatFieldValue(v, 2).
std::string formatFieldValue(long double value, int decimals, char decimalSeparator = '.');

// ---- The digits every format starts from --------------------------------------

// A finite value's 18 faithful significant digits, value = (negative ? -1 : 1) x
// 0.digits x 10^exponent, without trailing zeros (empty digits for zero).
struct FaithfulDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool operator==(const FaithfulDigits &) const = default;
};

// The digits as the formats get them: by integer arithmetic on the value's binary
// form where the numbers fit in a few machine words (magnitudes from about 1e-180
// to 1e180), else from the value's full decimal expansion.
FaithfulDigits faithfulDigits(long double value);
// The same digits always from the full decimal expansion (printf's exact digits):
// slow, the reference the fast route is checked against.
FaithfulDigits faithfulDigitsExact(long double value);
// Makes every format take its digits from the full decimal expansion (true) or by
// the fast route where it applies (false, the default). For checks of the texts.
void setExactDecimalRoute(bool exact);

// ---- Reading ---------------------------------------------------------------

enum class ParseStatus {
    Ok,
    NotANumber, // not of the form below
    TooLarge,   // a number beyond the extended range (about 1.19e4932)
};

// Reads a decimal number: blanks around it, an optional sign, digits with at
// most one `decimalSeparator` (at least one digit in all), and an optional
// exponent: "E" or "e", an optional sign and digits. An exponent whose digits
// are still missing ("1E", "1E-", as while typing 1E5) counts as 0. Nothing else
// is accepted: not the other separator, thousands separators, "inf", "nan" or
// hexadecimal. A number too small for the extended range reads as 0. `value`
// is set only on Ok.
ParseStatus parseNumber(std::string_view text, char decimalSeparator, long double &value);
// The same for a text of the user's or of a file (no character beyond ASCII is
// part of a number), without a copy of it in another encoding.
ParseStatus parseNumber(QStringView text, char decimalSeparator, long double &value);

// The value a numeric field of `decimals` places shows for `value`: its text
// (formatFieldValue) read back, so a later step that reads the field uses the
// number the user sees. NaN for a value that is not finite.
long double shownValue(long double value, int decimals);

} // namespace velmar
