#pragma once
// Helpers shared by the chemistry and physics calculators: the value a numeric
// field shows, its text, and the texts of report lines.
//
// Every calculator reads its inputs as the rounded values its fields show, so
// the logic rounds each result to its field's decimals before a later step
// reads it (shownAs). Report functions take the texts the window shows, by
// component name (FieldTexts).

#include "core/report.h"

#include <QString>

namespace velmar {

// The value a field with `decimals` decimals shows for v, read back; NaN (the
// field is then empty) when v is not finite or too large to show.
long double shownAs(long double v, int decimals);

// A number read from a field text (user's separator, or "."); false when the
// text holds no number.
bool readFieldText(const QString &text, long double &value);

// The report form of a shown field text: the general number format (at most 15
// significant digits, no trailing zeros, exponent below 0.00001); the text
// itself when it holds no number.
QString reportNumber(const QString &shownText);

} // namespace velmar
