#pragma once
// The volume solver: eleven solids, the pages of the "Volume Calculation" window.

#include "calculators/geometry/solver.h"

namespace velmar::geometry {

const SolverWindowLayout &volumeWindowLayout();

// Frustum of a cone: the messages of its own.
extern const QString FrustumErrorTitle;          // "ERROR!"
extern const QString FrustumRadiusMessage;       // "'R' must be larger than 'r' !"
extern const QString FrustumVolumeTooLarge;      // "Calculates to a volume that is too large!"
extern const QString FrustumNoRadius;            // no radius gives the volume

// The other radius of a frustum of height h and volume V when one radius is
// known: the non-negative root u of (π h / 3)(u² + u k + k²) = V. Empty when no
// real root exists (h = 0, a volume below what the known radius alone gives).
std::optional<Real> frustumOtherRadius(Real volume, Real knownRadius, Real height);
// Decimals the found radius is written with: 15 less the count of characters
// before the decimal separator in general(15, 0) of the volume (none below 0).
int frustumRadiusDecimals(Real volume, char separator);

} // namespace velmar::geometry
