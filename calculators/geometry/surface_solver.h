#pragma once
// The surface-area solver: seven solids, the pages of the "Surface Area" window.

#include "calculators/geometry/solver.h"

namespace velmar::geometry {

const SolverWindowLayout &surfaceWindowLayout();

// The cone page with only the radius and the circumference known.
extern const QString ConeRadiusAndCircumference;

} // namespace velmar::geometry
