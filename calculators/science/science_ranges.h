#pragma once
// The ranges of the chemistry and physics windows' fields: a range given in one
// unit, widened to each field's decimals.

#include <utility>

namespace velmar::science {

// The range from a to b (either order), widened to `decimals` decimals so both
// ends can be typed into a field that shows that many.
std::pair<double, double> outwardRange(long double a, long double b, int decimals);

} // namespace velmar::science
