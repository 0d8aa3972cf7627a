#pragma once
// Ring sizes of Canada, France, Germany, Japan, Switzerland, the U.K. and the
// U.S.A. with the inside diameter and circumference in inches and millimetres:
// eleven aligned boxes of 42 positions.

#include "calculators/household/size_tables.h"
#include "core/report.h"

namespace velmar::household {

// The eleven boxes in the order the alignment sets them is CA, FR, GE, GB, JP,
// SW, US, InchDia, mmDia, InchCir, mmCir; the table holds them in the order of
// the window (CA, FR, GE, JP, SW, GB, US, ...).
const SizeTable &ringTable();
inline constexpr int RingPositions = 42;

// What the boxes show when the window opens (the size of U.S.A. 2, partly with
// fraction characters), no item selected.
struct RingInitialText {
    const char *box;
    const char *text;
};
extern const RingInitialText RingInitialTexts[11];

// Copy and Print lines (the same twelve lines everywhere, no lead-in).
Report ringSizesReport(const FieldTexts &t);

// The window's design table.
const design::Design &ringSizesDesign();

} // namespace velmar::household
