#pragma once
// State that the Calculation window shares with the graph and table windows and
// keeps from one Calculation window to the next.

#include <QString>

#include <array>

namespace velmar {

// One point of the conversion graph: x in the From unit, y in the To unit.
struct GraphPoint {
    long double x = 0;
    long double y = 0;
};

inline constexpr int GraphPointCount = 101;   // points 0 to 100
using GraphPointArray = std::array<GraphPoint, GraphPointCount>;

// The graph's step divisor: point k of a linear conversion lies at k x value / PointsPerValue.
inline constexpr int DefaultPointsPerValue = 25;
inline int PointsPerValue = DefaultPointsPerValue;

// The From-side and To-side numbers of the last complete computation.
inline long double GraphFromValue = 0;
inline long double GraphToValue = 0;

// True when the last computation started from the From field.
inline bool LastEditFrom = false;

// The To list's chosen row at the previous From-list click (-1: none chosen).
inline int LastToRow = 0;

// The value text being read; emptied when the window closes.
inline QString InputText;

} // namespace velmar
