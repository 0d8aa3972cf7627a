#pragma once
// The size a reference picture is printed at: a share of the page extent E (the
// shorter side of the sheet: the page width in portrait, its height in
// landscape), keeping the picture's proportions, placed at the top-left corner.

#include <QSize>

namespace velmar::geometry {

// x = E / pictureWidth; W = round(x * pictureWidth * share), H = round(x *
// pictureHeight * share), each held to 0..65535 (16-bit unsigned).
QSize printedPictureSize(int pageExtent, int pictureWidth, int pictureHeight, double share);

inline constexpr double NotebookPrintShare = 0.95;
inline constexpr double SymbolChartPrintShare = 0.28;

} // namespace velmar::geometry
