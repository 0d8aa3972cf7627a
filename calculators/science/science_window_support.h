#pragma once
// What the chemistry and physics windows share: the chemical formula field.

#include "core/field_sheet.h"

namespace velmar::science {

// The entry step of a chemical formula field (a line of text drawn in
// design::Face::Chemical whose row lets the window rewrite it as it is typed):
// the digit or period before the caret turned into its subscript or the hydrate
// bullet, the caret kept. The field's key-up handler runs it before it reads the
// formula.
void enterFormulaGlyph(Sheet &s, const QString &field);

} // namespace velmar::science
