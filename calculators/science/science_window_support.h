#pragma once
// What the chemistry and physics windows share: the chemical formula field.

class QLineEdit;

namespace velmar::science {

// Makes a line of text (drawn in design::Face::Chemical) a chemical formula
// field: on every key release, the formula's entry step (the digit or period
// before the caret turned into its subscript or the hydrate bullet), before the
// window's own key-up handler reads the text.
void makeFormulaField(QLineEdit *formula);

} // namespace velmar::science
