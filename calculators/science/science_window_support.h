#pragma once
// What the chemistry and physics windows share: field ranges given in one unit
// and widened to each field's decimals, and the chemical formula field.

#include <utility>

class QLineEdit;

namespace velmar::science {

// The range from a to b (either order), widened to `decimals` decimals so both
// ends can be typed into a field that shows that many.
std::pair<double, double> outwardRange(long double a, long double b, int decimals);

// Makes a line of text (drawn in design::Face::Chemical) a chemical formula
// field: on every key release, the formula's entry step (the digit or period
// before the caret turned into its subscript or the hydrate bullet), before the
// window's own key-up handler reads the text.
void makeFormulaField(QLineEdit *formula);

} // namespace velmar::science
