#pragma once
// The messages of a typed number a field cannot take, the same in every window
// (the calculator frame's fields and the geometry solvers' alike):
// "<what> must be between <min> and <max>." (or "must be at least", "must be at
// most" for a range open at one end), "'<text>' is not a valid floating point
// value." and, for a key refused by a field's typing limit, "<what> takes at
// most <limit> characters.".

#include "core/field_sheet.h"

#include <QString>

namespace velmar {

QString rangeMessage(const QString &what, const FieldRange &range);
QString notANumberMessage(const QString &text);
QString tooLongMessage(const QString &what, int limit);

} // namespace velmar
