#pragma once
// The plane-area solver: sixteen figures, the pages of the "Area Calculation"
// window. The curved figures are in plane_area.cpp, the straight-sided ones in
// plane_area_straight.cpp.

#include "calculators/geometry/solver.h"

namespace velmar::geometry {

const SolverWindowLayout &areaWindowLayout();

// Page indices of the pages with a type choice or a number of sides.
inline constexpr int PolygonPage = 8;
inline constexpr int SectorPage = 9;
inline constexpr int TrianglePage = 15;

// Sector types (SectorGroup) and triangle types (TriangleTypeGroup).
inline constexpr int SectorWithArc = 0;
inline constexpr int SectorWithAngle = 1;
inline constexpr int TriangleBaseHeight = 0;
inline constexpr int TriangleAllSides = 1;

// Number of sides of a regular polygon (PolygonSpinEdit).
inline constexpr int PolygonMinSides = 4;
inline constexpr int PolygonMaxSides = 50;

// The triangle page's explanation by type.
QStringList triangleExplanation(int type);

// A = x y / 2 (a sector from its radius and arc, a triangle from its base and
// height): the one of the three fields not known from the other two; a zero
// divisor is refused.
SolveResult solveHalfProduct(SolveContext &c, int area, int x, int y);

// The straight-sided pages, in window order: Equilateral, Parallelogram,
// Rectangle, Reg. Polygon, Square, Trapezium, Trapezoid, Triangle.
const PageLayout &equilateralPage();
const PageLayout &parallelogramPage();
const PageLayout &rectanglePage();
const PageLayout &polygonPage();
const PageLayout &squarePage();
const PageLayout &trapeziumPage();
const PageLayout &trapezoidPage();
const PageLayout &trianglePage();

} // namespace velmar::geometry
