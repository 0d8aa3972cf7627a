#pragma once
// Shoe sizes: men's, women's, boys' and girls' sizes of ten countries and the
// foot length in inches, centimetres and Mondopoint, one tab of aligned boxes
// each.

#include "calculators/household/size_tables.h"
#include "core/report.h"

namespace velmar::household {

// The four tabs, in page order: Man, Women, Boy, Girl.
inline constexpr int ShoeTabs = 4;
const SizeTable &shoeTable(int tab);

// Copy and Print lines of the tab showing (ShoeTab) from the boxes' texts.
Report shoeSizesReport(const FieldTexts &t);

// The window's design table.
const design::Design &shoeSizesDesign();

} // namespace velmar::household
