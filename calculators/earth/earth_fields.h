#pragma once
// Numbers as the earth windows' fields show them: the text of a value in a field
// of so many decimals, and the value read back from that text (so a field's
// rounding enters every later step that reads it).

#include <QString>

namespace velmar {

// The text a numeric field of `decimals` places shows for `v` (with ".").
QString earthFieldText(long double v, int decimals);
// The value such a field reads back: `v` rounded as the field shows it.
long double shownFieldValue(long double v, int decimals);
// The shortest general form of a value in a report (1.27, 0.5, 2).
QString earthGeneralText(long double v);
// The same for a number given as text ("2.00" -> "2"); a text that is no number stays as it is.
QString earthGeneralTextOf(const QString &text);

} // namespace velmar
