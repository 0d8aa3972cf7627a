#pragma once
// Number texts of the engineering reports: a field's shown text with its
// decimals.

#include <QString>

namespace velmar::engineering {

// A field's shown text with the field's `decimals` (a typed "1500" in a field of
// two decimals is "1500.00", as the field shows a value the window wrote). An
// empty text stays empty, and a text that is no number is given as it stands.
QString fixedNumber(const QString &shownText, int decimals);

} // namespace velmar::engineering
