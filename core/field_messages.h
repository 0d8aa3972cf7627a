#pragma once
// The messages of a typed number a field cannot take, the same in every window
// (the calculator frame's fields and the geometry solvers' alike):
// "<what> must be between <min> and <max>." (or "must be at least", "must be at
// most" for a range open at one end); for a text that is no number,
// "<what> must be a number, such as 1234.5: "<text>" is not one." (the example
// with the user's decimal separator); for a spin box's text that is no whole
// number, "<what> must be a whole number: "<text>" is not one." (naming the
// range too where the number lies outside it); and, for a text longer than a
// field takes, "<what> takes at most <limit> characters.". Each begins with
// the field's name as the user sees it (its label).

#include "core/field_sheet.h"

#include <QString>

namespace velmar {

QString rangeMessage(const QString &what, const FieldRange &range);
QString notANumberMessage(const QString &what, const QString &text);
// `outside`: the number typed lies outside `range` too (the range is named).
QString notAWholeNumberMessage(const QString &what, const QString &text, const FieldRange &range, bool outside);
QString tooLongMessage(const QString &what, int limit);

} // namespace velmar
