#pragma once
// The points of the conversion graph, which the Calculation window fills on every
// complete computation and the graph window draws.

#include <array>

namespace velmar {

// One point of the conversion graph: x in the From unit, y in the To unit.
struct GraphPoint {
    long double x = 0;
    long double y = 0;
};

inline constexpr int GraphPointCount = 101;   // points 0 to 100
using GraphPointArray = std::array<GraphPoint, GraphPointCount>;

// The graph's step divisor: point k of a linear conversion lies at k x value /
// PointsPerValue. The Calculation window always fills its points with this one;
// the graph's Axis Limits change it only for the graph's own range while the graph
// is open.
inline constexpr int DefaultPointsPerValue = 25;

} // namespace velmar
