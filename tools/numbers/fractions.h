#pragma once
// The fraction calculator's logic: a decimal number as a whole number and a
// fraction with a power-of-two denominator (1/2 to 1/128) and the remainder the
// fraction leaves, and a typed fraction ("3 9/64") read back as a decimal number.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

namespace velmar::numbers {

inline constexpr int FractionDecimals = 6;

// The denominator choices, "1/128" first.
inline constexpr const char *FractionDenominatorChoices[] = {"1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2"};
// The denominator a choice names; a text that is none of the choices gives 1.
int fractionDenominator(const QString &choice);

// A decimal value as a fraction of denominator d.
struct DecimalFraction {
    bool negative = false;         // the value is below zero
    long double whole = 0;         // the whole part's size (truncated toward zero)
    long long numerator = 0;       // 0 .. d - 1
    int denominator = 1;
    long double remainder = 0;     // value - (the fraction's value), sign of the value
};
DecimalFraction decimalToFraction(long double value, int denominator);
// The fraction field's text "W n/d (r)", the remainder with 6 decimals; a
// negative value puts its sign before the whole part ("-3 16/64 (0.000000)",
// "-0 1/2 (-0.125000)"). Empty for 0 and for a value that is not finite.
QString decimalToFractionText(long double value, int denominator, char decimalSeparator = '.');

// The fraction field's text without its remainder part " (...)".
QString fractionWithoutRemainder(const QString &text);

// Reading a typed fraction. The whole part is the digits before the first blank
// (with a leading "-" for a negative value); the numerator follows up to the
// first "/", the denominator after it. The value is W + N/D (W - N/D for a
// negative whole part) when N is not 0 and D is there and not 0, else W (0 when
// the text has no blank).
struct FractionReading {
    bool ok = true;
    long double value = 0;
    QString error;   // the integer conversion's message when !ok
};
FractionReading fractionTextToDecimal(const QString &text);

// The key filter of the fraction field: true when the last character of the text
// may stay (a blank, "/" or a digit).
bool fractionTextEndsWell(const QString &text);
// The text with a doubled blank typed at its end collapsed into one (the
// character before the last one removed), once per further blank.
QString collapseDoubledBlanks(const QString &text);
// The fraction as it is typed (the rule of its line): a doubled blank closes
// up into one (the caret with it), and a text whose last character may not
// stay is refused (letters, points and signs typed at the end vanish);
// deleting is always taken.
bool fractionTyped(QString &text, int &caret, const QString &before);

// The decimal values the window takes: the whole part is a 32-bit integer.
inline constexpr long double FractionWholeLimit = 2147483647;

// The window's handlers on its sheet (DecimalEdit, FractionEdit, FracSelect).
// The fraction of the decimal value at the chosen denominator (empty for 0 and
// for a field without a value).
void fractionOfDecimal(Sheet &s);
// The decimal value of the typed fraction after the released key (Qt::Key):
// keys that neither type nor delete leave it, a Tab into the field computes it
// too, and so does leaving it (key 0). The integer conversion's message when a
// part is no integer (the value kept), else empty.
QString decimalOfFraction(Sheet &s, int key);

// The report of the window (DecimalEdit, FractionEdit).
Report fractionReport(const FieldTexts &t);

// The window's design table.
const design::Design &fractionDesign();

} // namespace velmar::numbers
